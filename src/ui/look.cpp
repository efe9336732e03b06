#include "ui/look.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// The pictures are linked in from a static library, so their registration is called by name.
static void RegisterPictures() {
  Q_INIT_RESOURCE(pictures);
}

namespace mirvalen {

namespace {

// The classic dark blue of an active title bar; white highlight text stays legible on it.
constexpr QRgb kActiveTitle = 0x0A246A;
constexpr int kFontPixels = 12;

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

QFont ProgramFont() {
  QFont font;
  font.setFamilies({"Noto Sans Arabic UI", "Noto Sans Arabic", "Noto Sans", "DejaVu Sans"});
  font.setPixelSize(kFontPixels);
  return font;
}

void SetUpApplication(QApplication& app) {
  RegisterPictures();
  QApplication::setApplicationName("Mirvalen");
  QApplication::setApplicationVersion(MIRVALEN_VERSION);
  QApplication::setLayoutDirection(Qt::RightToLeft);
  QApplication::setFont(ProgramFont());
  QApplication::setQuitOnLastWindowClosed(false);
  auto* translator = new QTranslator(&app);
  if (translator->load(QLocale(QLocale::Arabic), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
}

}  // namespace mirvalen
