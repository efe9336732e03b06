// Draws the program's pictures (window icon, banner, arrow) at 1x and 2x into a folder, and,
// given a second folder, the desktop icon at the other sizes of the icon theme.
// Usage: QT_QPA_PLATFORM=offscreen draw_pictures <output folder> [<icon theme folder>]

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QTextOption>
#include <QTransform>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace {

// One filled and outlined piece of a drawing, in the picture's 1x units.
struct Shape {
  QPainterPath path;
  QLinearGradient fill;
  QColor outline;
  qreal outlineWidth = 0;
};

using Drawing = std::function<void(QPainter&)>;

QLinearGradient verticalGradient(qreal top, qreal bottom,
                                 const std::vector<std::pair<qreal, QColor>>& stops) {
  QLinearGradient gradient(0, top, 0, bottom);
  for (const auto& [at, color] : stops) gradient.setColorAt(at, color);
  return gradient;
}

// Moves and scales a path so that its bounds are centred in box and fit it.
QPainterPath fitted(const QPainterPath& path, const QRectF& box) {
  const QRectF bounds = path.boundingRect();
  const qreal scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
  QTransform transform;
  transform.translate(box.center().x(), box.center().y());
  transform.scale(scale, scale);
  transform.translate(-bounds.center().x(), -bounds.center().y());
  return transform.map(path);
}

QPainterPath textPath(const QString& family, QFont::Weight weight, const QString& text) {
  QFont font(family);
  font.setPixelSize(200);
  font.setWeight(weight);
  QPainterPath path;
  // Glyphs such as "$" overlap their own strokes; even-odd filling would punch holes there.
  path.setFillRule(Qt::WindingFill);
  path.addText(0, 0, font, text);
  return path;
}

void paintShapes(QPainter& painter, const std::vector<Shape>& shapes) {
  for (const Shape& shape : shapes) {
    painter.setBrush(shape.fill);
    if (shape.outlineWidth > 0) {
      painter.setPen(
          QPen(shape.outline, shape.outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
      painter.setPen(Qt::NoPen);
    }
    painter.drawPath(shape.path);
  }
}

QImage render(QSize size, qreal scale, const Drawing& draw) {
  QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  painter.scale(scale, scale);
  draw(painter);
  return image;
}

constexpr int kIconSize = 32;

// A tan sack tied at the neck, with a green dollar sign on its belly.
std::vector<Shape> moneyBag() {
  const QColor brown(0x5c, 0x3a, 0x12);

  QPainterPath flaps;
  flaps.moveTo(13, 11);
  flaps.cubicTo(11.5, 8.5, 8.0, 5.5, 9.5, 3.0);
  flaps.cubicTo(11.0, 1.8, 12.5, 4.2, 14.0, 4.0);
  flaps.cubicTo(14.8, 2.6, 15.2, 1.5, 16.0, 1.5);
  flaps.cubicTo(16.8, 1.5, 17.2, 2.6, 18.0, 4.0);
  flaps.cubicTo(19.5, 4.2, 21.0, 1.8, 22.5, 3.0);
  flaps.cubicTo(24.0, 5.5, 20.5, 8.5, 19.0, 11);
  flaps.closeSubpath();

  QPainterPath body;
  body.moveTo(12.5, 11.5);
  body.cubicTo(6.5, 14.0, 2.5, 20.0, 3.8, 25.0);
  body.cubicTo(4.8, 29.0, 9.5, 30.5, 16.0, 30.5);
  body.cubicTo(22.5, 30.5, 27.2, 29.0, 28.2, 25.0);
  body.cubicTo(29.5, 20.0, 25.5, 14.0, 19.5, 11.5);
  body.closeSubpath();

  QPainterPath tie;
  tie.addRoundedRect(QRectF(10.5, 9.5, 11, 3.2), 1.6, 1.6);

  const QPainterPath dollar =
      fitted(textPath("DejaVu Sans", QFont::Bold, "$"), QRectF(10, 13.8, 12, 15));

  const QLinearGradient sack = verticalGradient(2, 30,
                                                {{0, QColor(0xf6, 0xdc, 0x9a)},
                                                 {0.55, QColor(0xdc, 0xac, 0x55)},
                                                 {1, QColor(0xa8, 0x74, 0x2a)}});
  return {
      {flaps, sack, brown, 1.1},
      {body, sack, brown, 1.1},
      {tie, verticalGradient(9.5, 12.7, {{0, QColor(0x9a, 0x62, 0x22)}, {1, brown}}), brown, 0.6},
      {dollar,
       verticalGradient(14.5, 29, {{0, QColor(0x1f, 0x8a, 0x3c)}, {1, QColor(0x0e, 0x52, 0x22)}}),
       QColor(), 0},
  };
}

QString number(qreal value) {
  return QString::number(value, 'f', 3).remove(QRegularExpression("\\.?0+$"));
}

// Closes a subpath whose last point is back at its start, so its outline joins there.
QString closing(const QPointF& current, const QPointF& subpathStart) {
  return current == subpathStart ? QString("Z") : QString();
}

QString svgPathData(const QPainterPath& path) {
  QString data;
  QPointF subpathStart;
  QPointF current;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element element = path.elementAt(i);
    const QString point = number(element.x) + ' ' + number(element.y);
    if (element.isMoveTo()) {
      if (i > 0) data += closing(current, subpathStart);
      subpathStart = element;
      data += 'M' + point;
    } else if (element.isLineTo()) {
      data += 'L' + point;
    } else if (element.isCurveTo()) {
      const QPainterPath::Element second = path.elementAt(i + 1);
      const QPainterPath::Element end = path.elementAt(i + 2);
      data += 'C' + point + ' ' + number(second.x) + ' ' + number(second.y) + ' ' + number(end.x) +
              ' ' + number(end.y);
      i += 2;
    }
    current = path.elementAt(i);
  }
  return data + closing(current, subpathStart);
}

QString svgGradient(const QLinearGradient& gradient, const QString& id) {
  QString text = QString(R"(<linearGradient id="%1" gradientUnits="userSpaceOnUse" )"
                         R"(x1="%2" y1="%3" x2="%4" y2="%5">)")
                     .arg(id, number(gradient.start().x()), number(gradient.start().y()),
                          number(gradient.finalStop().x()), number(gradient.finalStop().y()));
  for (const auto& [at, color] : gradient.stops()) {
    text += QString(R"(<stop offset="%1" stop-color="%2"/>)").arg(number(at), color.name());
  }
  return text + "</linearGradient>";
}

QString svgDocument(const std::vector<Shape>& shapes, int size) {
  QString defs;
  QString body;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const Shape& shape = shapes[i];
    const QString id = QString("fill%1").arg(i);
    defs += "  " + svgGradient(shape.fill, id) + '\n';
    const QString rule = shape.path.fillRule() == Qt::OddEvenFill ? "evenodd" : "nonzero";
    QString stroke = R"(stroke="none")";
    if (shape.outlineWidth > 0) {
      stroke =
          QString(R"(stroke="%1" stroke-width="%2" stroke-linejoin="round" stroke-linecap="round")")
              .arg(shape.outline.name(), number(shape.outlineWidth));
    }
    body += QString(R"svg(  <path fill="url(#%1)" fill-rule="%2" %3 d="%4"/>)svg")
                .arg(id, rule, stroke, svgPathData(shape.path)) +
            '\n';
  }
  return QString(R"(<?xml version="1.0" encoding="UTF-8"?>)") + '\n' +
         QString(
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%1" viewBox="0 0 %1 %1">)")
             .arg(size) +
         "\n <defs>\n" + defs + " </defs>\n" + body + "</svg>\n";
}

constexpr int kBannerWidth = 250;
constexpr int kBannerHeight = 80;

// The title in gold serif letters with a dark outline and a soft shadow.
void drawBanner(QPainter& painter) {
  const QRectF box(8, 7, kBannerWidth - 16, kBannerHeight - 14);
  const QPainterPath title =
      fitted(textPath("DejaVu Serif Condensed", QFont::Bold, "Mirvalen"), box);
  const QRectF bounds = title.boundingRect();

  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 70));
  painter.drawPath(title.translated(2.0, 2.0));

  const QLinearGradient gold = verticalGradient(bounds.top(), bounds.bottom(),
                                                {{0, QColor(0xff, 0xf4, 0xb8)},
                                                 {0.45, QColor(0xf2, 0xc2, 0x3a)},
                                                 {0.5, QColor(0xd9, 0x9e, 0x1c)},
                                                 {1, QColor(0x9c, 0x62, 0x08)}});
  paintShapes(painter, {{title, gold, QColor(0x3d, 0x24, 0x04), 1.6}});
}

constexpr int kArrowWidth = 146;
constexpr int kArrowHeight = 49;

// A left-pointing block arrow; the label sits in its shaft.
QPainterPath arrowOutline() {
  const qreal tipX = 2;
  const qreal headBaseX = 34;
  const qreal shaftTop = 9;
  const qreal shaftBottom = kArrowHeight - 9;
  const qreal right = kArrowWidth - 2;
  const qreal midY = kArrowHeight / 2.0;
  QPainterPath path;
  path.moveTo(tipX, midY);
  path.lineTo(headBaseX, 1.5);
  path.lineTo(headBaseX, shaftTop);
  path.lineTo(right - 3, shaftTop);
  path.quadTo(right, shaftTop, right, shaftTop + 3);
  path.lineTo(right, shaftBottom - 3);
  path.quadTo(right, shaftBottom, right - 3, shaftBottom);
  path.lineTo(headBaseX, shaftBottom);
  path.lineTo(headBaseX, kArrowHeight - 1.5);
  path.closeSubpath();
  return path;
}

// The largest size whose inked letters leave a margin of room inside box.
QFont labelFont(const QString& text, const QRectF& box, qreal margin) {
  QFont font("Noto Sans Arabic UI");
  font.setWeight(QFont::Bold);
  for (int pixels = 24; pixels > 6; --pixels) {
    font.setPixelSize(pixels);
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
    if (ink.width() <= box.width() - 2 * margin && ink.height() <= box.height() - 2 * margin) break;
  }
  return font;
}

void drawArrow(QPainter& painter) {
  const QPainterPath outline = arrowOutline();
  const QLinearGradient teal = verticalGradient(1.5, kArrowHeight - 1.5,
                                                {{0, QColor(0x1f, 0x8c, 0x8c)},
                                                 {0.5, QColor(0x0f, 0x63, 0x66)},
                                                 {1, QColor(0x0a, 0x47, 0x4a)}});
  paintShapes(painter, {{outline, teal, QColor(0xc8, 0xee, 0xea), 1.5}});

  const QString label = QString::fromUtf8("الزكاة المستحقة");
  const QRectF box(22, 9, kArrowWidth - 24, kArrowHeight - 18);
  QTextOption option(Qt::AlignCenter);
  option.setTextDirection(Qt::RightToLeft);
  option.setWrapMode(QTextOption::NoWrap);
  painter.setFont(labelFont(label, box, 4));
  painter.setPen(Qt::white);
  painter.drawText(box, label, option);
}

bool writePicture(const QDir& folder, const QString& name, QSize size, const Drawing& draw) {
  const bool plain = render(size, 1, draw).save(folder.filePath(name + ".png"));
  const bool doubled = render(size, 2, draw).save(folder.filePath(name + "@2x.png"));
  return plain && doubled;
}

// The icon theme's sizes besides 32 and 64, which are the window icon's own 1x and 2x pictures.
constexpr int kThemeIconSizes[] = {16, 24, 48, 128, 256};

bool writeThemeIcons(const QDir& folder, const Drawing& icon) {
  for (const int size : kThemeIconSizes) {
    const qreal scale = qreal(size) / kIconSize;
    const QString name = QString("mirvalen-%1.png").arg(size);
    if (!render({kIconSize, kIconSize}, scale, icon).save(folder.filePath(name))) return false;
  }
  return true;
}

bool writeIconSvg(const QDir& folder) {
  QFile file(folder.filePath("icon.svg"));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const QByteArray text = svgDocument(moneyBag(), kIconSize).toUtf8();
  return file.write(text) == text.size();
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: draw_pictures <output folder> [<icon theme folder>]\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.exists()) {
    std::fprintf(stderr, "draw_pictures: no such folder: %s\n", argv[1]);
    return 1;
  }
  const Drawing icon = [](QPainter& painter) { paintShapes(painter, moneyBag()); };
  const bool written = writePicture(folder, "icon", {kIconSize, kIconSize}, icon) &&
                       writePicture(folder, "banner", {kBannerWidth, kBannerHeight}, drawBanner) &&
                       writePicture(folder, "arrow", {kArrowWidth, kArrowHeight}, drawArrow) &&
                       writeIconSvg(folder);
  if (!written) {
    std::fprintf(stderr, "draw_pictures: could not write the pictures into %s\n", argv[1]);
    return 1;
  }
  if (argc == 3 && !writeThemeIcons(QDir(QString::fromLocal8Bit(argv[2])), icon)) {
    std::fprintf(stderr, "draw_pictures: could not write the theme icons into %s\n", argv[2]);
    return 1;
  }
  return 0;
}
