#include "ui/control_widget.h"

#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionFrame>
#include <QTextOption>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <vector>

#include "ui/accessible_controls.h"
#include "ui/long_text.h"
#include "ui/look.h"
#include "ui/picture_pixels.h"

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

}  // namespace

namespace {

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

// Every character a number text may hold, but for digits of other scripts.
constexpr QStringView kNumberCharacters = u"0123456789.,-+eE ";

// The start of a text, cut to the width with an ellipsis. A number's exponent is kept whole, so
// that the digits cut are still the least significant ones.
QString CutToWidth(const QString& text, const QFontMetrics& metrics, int width) {
  const qsizetype mark = text.indexOf('E', 0, Qt::CaseInsensitive);
  if (mark > 0 && text[mark - 1].isDigit()) {
    const QString exponent = text.mid(mark);
    const QString mantissa = metrics.elidedText(text.left(mark), Qt::ElideRight,
                                                width - metrics.horizontalAdvance(exponent));
    if (mantissa.size() > 1) return mantissa + exponent;
  }
  return metrics.elidedText(text, Qt::ElideRight, width);
}

// Measures number texts by the advances of their characters, each measured once per font size:
// shaping the text would cost most of a write into a field.
class NumberMeasure {
 public:
  NumberMeasure(const QFont& font, int smallestPixels, int fullPixels)
      : font_(font), smallestPixels_(smallestPixels) {
    sizes_.resize(static_cast<std::size_t>(std::max(fullPixels - smallestPixels + 1, 1)));
  }

  // Nothing for a text that holds any character but those of numbers.
  std::optional<qreal> width(const QString& text, int pixels) {
    Size& size = sizeOf(pixels);
    qreal width = 0;
    for (const QChar c : text) {
      const qsizetype at = kNumberCharacters.indexOf(c);
      if (at < 0) return std::nullopt;
      qreal& advance = size.advances[static_cast<std::size_t>(at)];
      if (advance < 0) advance = size.metrics.horizontalAdvance(c);
      width += advance;
    }
    return width;
  }

 private:
  struct Size {
    QFontMetricsF metrics;
    std::array<qreal, kNumberCharacters.size()> advances;
  };

  Size& sizeOf(int pixels) {
    std::optional<Size>& size = sizes_[static_cast<std::size_t>(pixels - smallestPixels_)];
    if (!size) {
      QFont font = font_;
      font.setPixelSize(pixels);
      size.emplace(Size{QFontMetricsF(font), {}});
      size->advances.fill(-1);
    }
    return *size;
  }

  QFont font_;
  int smallestPixels_;
  std::vector<std::optional<Size>> sizes_;  // from the smallest size up
};

// A text box never hides the start of its text, where a number has its leading digits: a text
// too wide for the box is drawn smaller, down to the legible floor, and beyond that its start is
// shown with an ellipsis where it is cut, except while the user edits it. While the text does not
// fit at the box's own size, the tooltip holds the whole text above the box's own tooltip.
class TextBox : public QLineEdit {
 public:
  // Marked as a field before it holds a text: a screen reader running meanwhile asks for the
  // box's accessible interface at its first text, and Qt keeps the one it was given then.
  TextBox(const QString& text, const QString& tooltip, QWidget* parent)
      : QLineEdit(parent),
        tooltip_(tooltip),
        fullPixels_(QFontInfo(font()).pixelSize()),
        smallestPixels_(std::min(kSmallestPixels, fullPixels_)),
        numbers_(font(), smallestPixels_, fullPixels_),
        room_(textArea().width()) {
    MarkAsField(this);
    setText(text);
    connect(this, &QLineEdit::textChanged, this, &TextBox::fit);
    fit();
  }

  void fit() {
    const QString whole = text();
    int pixels = fullPixels_;
    qreal width = widthAt(whole, pixels);
    const bool fitsAtFullSize = std::ceil(width) <= room_;
    while (pixels > smallestPixels_ && std::ceil(width) > room_) width = widthAt(whole, --pixels);
    if (pixels != font().pixelSize()) {
      QFont smaller = font();
      smaller.setPixelSize(pixels);
      setFont(smaller);
    }
    const bool cut = std::ceil(width) > room_;
    if (cut != cut_) update();
    cut_ = cut;
    QString tooltip = tooltip_;
    if (!fitsAtFullSize) tooltip = tooltip_.isEmpty() ? whole : whole + '\n' + tooltip_;
    if (tooltip != toolTip()) setToolTip(tooltip);
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLineEdit::resizeEvent(event);
    room_ = textArea().width();
    fit();
  }

  // The cut view gives way to the editing view while the user edits the box, and comes back.
  // Qt selects a box's text as the keyboard reaches it, before it tells a screen reader that the
  // focus has moved, and the screen reader then reads the selection out before the box itself:
  // the value twice. A field selects its text just after, for the next key to replace; a result
  // is not selected at all.
  void focusInEvent(QFocusEvent* event) override {
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::ShortcutFocusReason) {
      QFocusEvent unselected(event->type(), Qt::OtherFocusReason);
      QLineEdit::focusInEvent(&unselected);
      if (!isReadOnly() && !hasSelectedText()) {
        selectPending_ = true;
        QMetaObject::invokeMethod(this, &TextBox::selectPending, Qt::QueuedConnection);
      }
    } else {
      QLineEdit::focusInEvent(event);
    }
    update();
  }

  void focusOutEvent(QFocusEvent* event) override {
    selectPending_ = false;
    QLineEdit::focusOutEvent(event);
    update();
  }

  // A key or a click that comes before the selection finds the text selected as Qt would have.
  void keyPressEvent(QKeyEvent* event) override {
    selectPending();
    QLineEdit::keyPressEvent(event);
  }

  void inputMethodEvent(QInputMethodEvent* event) override {
    selectPending();
    QLineEdit::inputMethodEvent(event);
  }

  void mousePressEvent(QMouseEvent* event) override {
    selectPending_ = false;
    QLineEdit::mousePressEvent(event);
  }

  void paintEvent(QPaintEvent* event) override {
    if (!cut_ || (hasFocus() && !isReadOnly())) {
      QLineEdit::paintEvent(event);
      return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QString whole = text();
    QTextOption option(Qt::AlignLeading | Qt::AlignVCenter);
    option.setTextDirection(whole.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    const QRect area = textArea();
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(area, CutToWidth(whole, fontMetrics(), area.width()), option);
  }

 private:
  // Where QLineEdit lays out its text: inside the frame, less its margins on either side.
  QRect textArea() const {
    constexpr int kTextMargin = 2;
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    return contents.marginsRemoved(textMargins()).adjusted(kTextMargin, 0, -kTextMargin, 0);
  }

  void selectPending() {
    if (selectPending_ && hasFocus()) selectAll();
    selectPending_ = false;
  }

  qreal widthAt(const QString& text, int pixels) {
    if (const std::optional<qreal> width = numbers_.width(text, pixels)) return *width;
    QFont font = this->font();
    font.setPixelSize(pixels);
    return QFontMetricsF(font).horizontalAdvance(text);
  }

  QString tooltip_;
  int fullPixels_;
  int smallestPixels_;
  NumberMeasure numbers_;
  int room_;
  bool cut_ = false;
  bool selectPending_ = false;  // reached by the keyboard, its text not selected yet
};

bool HoldsOneLine(const QLabel* label) {
  return label->height() < 2 * label->fontMetrics().lineSpacing();
}

bool CaptionFits(const QLabel* label) {
  if (!label->wordWrap()) {
    return label->fontMetrics().horizontalAdvance(label->text()) + kSlack <= label->width();
  }
  return label->heightForWidth(label->width()) <= label->height();
}

// Whether a one-line caption cannot fit its label at a smaller size, known from its width at a
// larger one without loading the font at that size, which is most of what measuring it there
// costs. Advances scale with the size and are rounded to a 64th of a pixel a glyph, so the line
// is at least its scaled width less a 64th a character; CaptionFits rounds to whole pixels.
// Where a font's advances are hinted to whole pixels the bound can pass over a size at which the
// caption would just have fitted, and it is drawn one size smaller, still whole.
bool CannotFit(const QLabel* label, qreal scaledWidth) {
  const qreal least = scaledWidth - static_cast<qreal>(label->text().size()) / 64;
  return least >= label->width() - kSlack + 0.5;
}

// A picture's pixels as the build decoded them, wrapped without a copy; a null image for a
// picture the program does not have.
QImage EmbeddedImage(std::string_view name, int scale) {
  for (const PicturePixels& picture : EmbeddedPictures()) {
    if (picture.name != name || picture.scale != scale) continue;
    QImage image(reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height,
                 picture.width * static_cast<int>(sizeof(std::uint32_t)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    return image;
  }
  return {};
}

}  // namespace

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A label keeps whether it is emphasised, so that a new caption starts again from its own font.
constexpr char kEmphasised[] = "emphasised";
constexpr int kEmphasisedPixels = 22;

void SetCaptionFont(QLabel* label, const QFont& font) {
  QFont own = font;
  if (label->property(kEmphasised).toBool()) {
    own.setPixelSize(kEmphasisedPixels);
    own.setBold(true);
  }
  label->setFont(own);
}

// A caption that does not fit its label at the program font is drawn a little smaller, down to
// a floor that stays legible, rather than losing its last words. A label one line high keeps
// its caption on that line, centred, so that letters reaching below the line are not cut off.
void FitCaption(QLabel* label) {
  const bool oneLine = HoldsOneLine(label);
  label->setWordWrap(!oneLine);
  if (oneLine) label->setAlignment((label->alignment() & ~Qt::AlignTop) | Qt::AlignVCenter);
  QFont font = label->font();
  std::optional<qreal> measured;  // the line's width at the size it was first measured at
  const int measuredPixels = font.pixelSize();
  while (font.pixelSize() > kSmallestPixels && !CaptionFits(label)) {
    if (oneLine && !measured) measured = QFontMetricsF(font).horizontalAdvance(label->text());
    int pixels = font.pixelSize() - 1;
    while (measured && pixels > kSmallestPixels &&
           CannotFit(label, *measured * pixels / measuredPixels)) {
      --pixels;
    }
    font.setPixelSize(pixels);
    label->setFont(font);
  }
}

void FitText(QLineEdit* box) {
  if (auto* fitting = dynamic_cast<TextBox*>(box)) fitting->fit();
}

QPixmap Picture(std::string_view name, qreal scale) {
  return QPixmap::fromImage(EmbeddedImage(name, scale > 1 ? 2 : 1));
}

QIcon ProgramIcon() {
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(EmbeddedImage("icon", 1)));
  icon.addPixmap(QPixmap::fromImage(EmbeddedImage("icon", 2)));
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
      if (row.longText) {
        widget = MakeLongText(row, text, parent);
        break;
      }
      // A result is marked before it holds a text, for the same reason as a field.
      auto* label = new QLabel(parent);
      if (row.announced) MarkAsResult(label);
      label->setText(text);
      label->setWordWrap(true);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(AlignmentOf(row.align));
      label->setProperty(kEmphasised, row.emphasised);
      if (row.emphasised) SetCaptionFont(label, label->font());
      Paint(label, row, QPalette::Window, QPalette::WindowText);
      widget = label;
      break;
    }
    case ControlKind::TextBox: {
      auto* box = new TextBox(text, Q(row.tooltip), parent);
      box->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
      box->setReadOnly(row.locked);
      Paint(box, row, QPalette::Base, QPalette::Text);
      widget = box;
      break;
    }
    case ControlKind::Button: {
      // Marked before its caption is set, for the same reason as a field.
      auto* button = new Button({}, parent);
      if (row.pick != Pick::None) MarkAsPageTab(button);
      button->setText(Wrapped(text, parent->fontMetrics(), PixelRect(row.geometry)));
      widget = button;
      break;
    }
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
    case ControlKind::Table:
      throw std::logic_error("a table is built by its window, over its form's rows");
  }
  widget->setObjectName(Q(row.name));
  widget->setGeometry(PixelRect(row.geometry));
  if (!row.tooltip.empty() && row.kind != ControlKind::TextBox) widget->setToolTip(Q(row.tooltip));
  // Without a name of its own, Qt names a button, an option or a frame by its current caption.
  if (!row.accessibleName.empty()) widget->setAccessibleName(Q(row.accessibleName));
  if (auto* label = qobject_cast<QLabel*>(widget); label && row.picture.empty()) {
    FitCaption(label);
  }
  return widget;
}

}  // namespace mirvalen
