#include "ui/control_widget.h"

#include <QGroupBox>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/look.h"

namespace mirvalen {

namespace {

// A push button answers Enter as it answers Space, in a window as in a dialog. None stands by as
// a dialog's default button, so Enter in a field presses nothing.
class Button : public QPushButton {
 public:
  Button(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setAutoDefault(false);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
      QPushButton::keyPressEvent(event);
      return;
    }
    if (!event->isAutoRepeat()) click();
  }
};

Qt::Alignment AlignmentOf(Align align) {
  switch (align) {
    case Align::Left:
      return Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop;
    case Align::Center:
      return Qt::AlignHCenter | Qt::AlignTop;
    case Align::Right:
    case Align::Default:
      break;
  }
  return Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop;
}

void Paint(QWidget* widget, const ControlSpec& row, QPalette::ColorRole back,
           QPalette::ColorRole fore) {
  QPalette palette = widget->palette();
  const QColor background = ColourOf(row.background, palette);
  const QColor foreground = ColourOf(row.foreground, palette);
  if (background.isValid()) {
    palette.setColor(back, background);
    widget->setAutoFillBackground(background.alpha() > 0);
  }
  if (foreground.isValid()) palette.setColor(fore, foreground);
  widget->setPalette(palette);
}

// Buttons do not wrap their captions; a caption wider than its button is broken at blanks
// into lines that fit, when the button is tall enough to hold them.
QString Wrapped(const QString& caption, const QFontMetrics& metrics, const QRect& box) {
  constexpr int kPadding = 8;
  const int width = box.width() - kPadding;
  if (metrics.horizontalAdvance(caption) <= width) return caption;
  QStringList lines;
  for (const QString& word : caption.split(' ', Qt::SkipEmptyParts)) {
    if (!lines.isEmpty() && metrics.horizontalAdvance(lines.back() + ' ' + word) <= width) {
      lines.back() += ' ' + word;
    } else {
      lines.append(word);
    }
  }
  if (lines.size() * metrics.lineSpacing() > box.height()) return caption;
  return lines.join('\n');
}

bool HoldsOneLine(const QLabel* label) {
  return label->height() < 2 * label->fontMetrics().lineSpacing();
}

bool CaptionFits(const QLabel* label) {
  constexpr int kSlack = 4;  // the few pixels a line needs beyond its advance
  if (!label->wordWrap()) {
    return label->fontMetrics().horizontalAdvance(label->text()) + kSlack <= label->width();
  }
  return label->heightForWidth(label->width()) <= label->height();
}

// Reads a picture as PNG straight away: asking Qt to guess the format would load every image
// plugin at start-up first.
QImage ReadPng(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

}  // namespace

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A caption that does not fit its label at the program font is drawn a little smaller, down to
// a floor that stays legible, rather than losing its last words. A label one line high keeps
// its caption on that line, centred, so that letters reaching below the line are not cut off.
void FitCaption(QLabel* label) {
  constexpr int kSmallestPixels = 9;
  const bool oneLine = HoldsOneLine(label);
  label->setWordWrap(!oneLine);
  if (oneLine) label->setAlignment((label->alignment() & ~Qt::AlignTop) | Qt::AlignVCenter);
  QFont font = label->font();
  while (font.pixelSize() > kSmallestPixels && !CaptionFits(label)) {
    font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
  }
}

QPixmap Picture(std::string_view name, qreal scale) {
  const QString base = ":/" + Q(name);
  QPixmap pixmap = QPixmap::fromImage(ReadPng(scale > 1 ? base + "@2x.png" : base + ".png"));
  if (scale > 1) pixmap.setDevicePixelRatio(2);
  return pixmap;
}

QIcon ProgramIcon() {
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(ReadPng(":/icon.png")));
  QPixmap sharp = QPixmap::fromImage(ReadPng(":/icon@2x.png"));
  sharp.setDevicePixelRatio(2);
  icon.addPixmap(sharp);
  return icon;
}

QWidget* MakeControlWidget(const ControlSpec& row, const QString& text, bool selected,
                           QWidget* parent) {
  QWidget* widget = nullptr;
  switch (row.kind) {
    case ControlKind::Frame:
      widget = new QGroupBox(text, parent);
      break;
    case ControlKind::Label: {
      auto* label = new QLabel(text, parent);
      label->setWordWrap(true);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(AlignmentOf(row.align));
      Paint(label, row, QPalette::Window, QPalette::WindowText);
      widget = label;
      break;
    }
    case ControlKind::TextBox: {
      auto* box = new QLineEdit(text, parent);
      box->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
      box->setReadOnly(row.locked);
      Paint(box, row, QPalette::Base, QPalette::Text);
      widget = box;
      break;
    }
    case ControlKind::Button:
      widget = new Button(Wrapped(text, parent->fontMetrics(), PixelRect(row.geometry)), parent);
      break;
    case ControlKind::Option: {
      auto* option = new QRadioButton(text, parent);
      option->setChecked(selected);
      widget = option;
      break;
    }
    case ControlKind::Picture: {
      auto* picture = new QLabel(parent);
      picture->setPixmap(Picture(row.picture, parent->devicePixelRatioF()));
      picture->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop);
      widget = picture;
      break;
    }
  }
  widget->setObjectName(Q(row.name));
  widget->setGeometry(PixelRect(row.geometry));
  if (!row.tooltip.empty()) widget->setToolTip(Q(row.tooltip));
  // Without a name of its own, Qt names a button, an option or a frame by its current caption.
  if (!row.accessibleName.empty()) widget->setAccessibleName(Q(row.accessibleName));
  if (auto* label = qobject_cast<QLabel*>(widget); label && row.picture.empty()) {
    FitCaption(label);
  }
  return widget;
}

}  // namespace mirvalen
