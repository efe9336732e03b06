#include "ui/look.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionGroupBox>
#include <QTranslator>
#include <QWidget>

namespace mirvalen {

namespace {

// The classic dark blue of an active title bar; white highlight text stays legible on it.
constexpr QRgb kActiveTitle = 0x0A246A;
constexpr int kFontPixels = 12;

// Frames draw their caption on the top border, at the side where reading starts, as classic
// frames do; the toolkit's own style puts it above the border, over the controls placed just
// below a frame's top edge.
class ProgramStyle : public QProxyStyle {
 public:
  // An icon beside a box's button caption pushes a right-to-left caption off the button's
  // left edge; captions alone are drawn whole.
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box) {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
      return;
    }
    constexpr int kInset = 8;
    constexpr int kGap = 3;
    const QFontMetrics& metrics = option->fontMetrics;
    const QRect border = option->rect.adjusted(0, metrics.height() / 2, -1, -1);
    QRect caption;
    if (!box->text.isEmpty()) {
      caption = QRect(0, 0, metrics.horizontalAdvance(box->text) + 2 * kGap, metrics.height());
      const bool fromRight = option->direction == Qt::RightToLeft;
      caption.moveLeft(fromRight ? option->rect.right() - kInset - caption.width()
                                 : option->rect.left() + kInset);
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setClipRegion(QRegion(option->rect).subtracted(caption));
    painter->setPen(option->palette.color(QPalette::Mid));
    painter->drawRoundedRect(QRectF(border).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter->restore();
    if (!caption.isNull()) {
      painter->setPen(option->palette.color(QPalette::WindowText));
      painter->drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, box->text);
    }
  }
};

}  // namespace

QColor ColourOf(const Colour& colour, const QPalette& palette) {
  switch (colour.role) {
    case ColourRole::Default:
      return {};
    case ColourRole::Rgb:
      return QColor::fromRgb(colour.rgb);
    case ColourRole::Transparent:
      return Qt::transparent;
    case ColourRole::TooltipBase:
      return palette.color(QPalette::ToolTipBase);
    case ColourRole::TooltipText:
      return palette.color(QPalette::ToolTipText);
    case ColourRole::ActiveTitle:
      return QColor::fromRgb(kActiveTitle);
    case ColourRole::Highlight:
      return palette.color(QPalette::Highlight);
    case ColourRole::HighlightText:
      return palette.color(QPalette::HighlightedText);
    case ColourRole::Light3D:
      return palette.color(QPalette::Light);
  }
  return {};
}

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

QFont ProgramFont() {
  QFont font;
  font.setFamilies({"Noto Sans Arabic UI", "Noto Sans Arabic", "Noto Sans", "DejaVu Sans"});
  font.setPixelSize(kFontPixels);
  return font;
}

namespace {

// The fonts shipped in a "fonts" folder beside the program, as on Windows, where the user's
// system may have no Arabic font that reads well; elsewhere the system's fonts serve.
void AddShippedFonts() {
  const QDir folder(QDir(QCoreApplication::applicationDirPath()).filePath("fonts"));
  for (const QString& name : folder.entryList({"*.ttf"}, QDir::Files)) {
    QFontDatabase::addApplicationFont(folder.filePath(name));
  }
}

}  // namespace

void SetUpApplication(QApplication& app) {
  AddShippedFonts();
  QApplication::setApplicationName("Mirvalen");
  QApplication::setApplicationVersion(MIRVALEN_VERSION);
  QApplication::setLayoutDirection(Qt::RightToLeft);
  QApplication::setFont(ProgramFont());
  QApplication::setStyle(new ProgramStyle);
  QApplication::setQuitOnLastWindowClosed(false);
  auto* translator = new QTranslator(&app);
  if (translator->load(QLocale(QLocale::Arabic), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
}

}  // namespace mirvalen
