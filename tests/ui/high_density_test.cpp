#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "app/form1.h"
#include "concepts/form2.h"
#include "nisab/form3.h"
#include "panels/catalogue.h"
#include "support/recording_platform.h"
#include "ui/form_window.h"
#include "ui/look.h"
#include "window_alone.h"

namespace mirvalen {

// The Parts' main window holds seven kinds; each beyond grows it and the selector by a pitch.
const int kGrown = 24 * std::max<int>(0, static_cast<int>(KindsOfWealth().kinds.size()) - 7);

// The windows on a screen of two device pixels to the pixel (QT_SCALE_FACTOR=2, set before the
// application starts): the layout stays in twips and the pictures are drawn from their
// double-resolution images, not enlarged.
class HighDensityTest : public QObject, private WindowAlone {
  Q_OBJECT

 private:
  // A picture as drawn into the source tree, which the build decodes into the program.
  static QImage Drawn(const QString& file) {
    return QImage(QStringLiteral(MIRVALEN_PICTURES_DIR "/") + file);
  }

  // How a drawn picture differs from the image it should come from; empty when it does not. Both
  // are compared premultiplied, as Qt keeps a pixmap, and a channel may differ by one step: how
  // Qt rounds while premultiplying depends on the routine the processor gets. An enlarged
  // single-resolution image differs by far more.
  static QString DifferenceBetween(const QImage& drawn, const QImage& expected) {
    if (drawn.size() != expected.size()) {
      return QString("drawn %1x%2, the image is %3x%4")
          .arg(drawn.width())
          .arg(drawn.height())
          .arg(expected.width())
          .arg(expected.height());
    }
    const QImage a = drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    constexpr int kStep = 1;
    int differing = 0;
    QString first;
    for (int y = 0; y < a.height(); ++y) {
      const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
      const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
      for (int x = 0; x < a.width(); ++x) {
        const QRgb p = lineA[x];
        const QRgb q = lineB[x];
        const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                   std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        if (most <= kStep) continue;
        if (differing++ == 0) {
          first = QString("(%1, %2) drawn %3, the image %4")
                      .arg(x)
                      .arg(y)
                      .arg(p, 8, 16, QChar('0'))
                      .arg(q, 8, 16, QChar('0'));
        }
      }
    }
    if (differing == 0) return {};
    return QString("%1 pixels differ by more than one step, first %2").arg(differing).arg(first);
  }

 private slots:
  void initTestCase() {
    SetUpApplication(*qobject_cast<QApplication*>(qApp));
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
  }

  void cleanup() { close(); }

  void windowsKeepTheirTwipLayout_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("main window") << "Form1"
                                 << "" << QRect(0, 0, 506, 361 + kGrown);
    QTest::newRow("silver weight") << "Form1"
                                   << "Text15" << QRect(256, 100, 65, 19);
    QTest::newRow("kind selector") << "Form1"
                                   << "selc" << QRect(392, 72, 105, 217 + kGrown);
    QTest::newRow("banner") << "Form1"
                            << "Image7" << QRect(128, -8, 250, 80);
    QTest::newRow("concepts window") << "Form2"
                                     << "" << QRect(0, 0, 535, 438);
    QTest::newRow("nisab window") << "Form3"
                                  << "" << QRect(0, 0, 361, 224);
    QTest::newRow("nisab close button") << "Form3"
                                        << "Command3" << QRect(144, 192, 73, 25);
  }

  void windowsKeepTheirTwipLayout() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    open(window);
    QWidget* widget =
        control.isEmpty() ? this->window->widget() : this->window->control(control.toStdString());
    QVERIFY(widget);
    QCOMPARE(QRect(control.isEmpty() ? QPoint() : widget->pos(), widget->size()), geometry);
  }

  void picturesAreDrawnFromTheirDoubleImages_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("image");
    QTest::newRow("banner") << "Image7"
                            << "banner@2x.png";
    for (const char* arrow : {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6"}) {
      QTest::newRow(arrow) << arrow << "arrow@2x.png";
    }
  }

  void picturesAreDrawnFromTheirDoubleImages() {
    QFETCH(QString, control);
    QFETCH(QString, image);
    open("Form1");
    auto* picture = qobject_cast<QLabel*>(window->control(control.toStdString()));
    QVERIFY(picture);
    const QPixmap pixmap = picture->pixmap();
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
    const QString difference = DifferenceBetween(pixmap.toImage(), Drawn(image));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }

  void windowIconHasItsDoubleImage_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << "Form1";
    QTest::newRow("concepts window") << "Form2";
  }

  void windowIconHasItsDoubleImage() {
    QFETCH(QString, window);
    open(window);
    const QPixmap icon = this->window->widget()->windowIcon().pixmap(QSize(32, 32), 2.0);
    const QString difference = DifferenceBetween(icon.toImage(), Drawn("icon@2x.png"));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }

  void aPictureOfTheWindowHasTwiceItsPixels() {
    open("Form1");
    const QPixmap shot = window->widget()->grab();
    QCOMPARE(shot.devicePixelRatio(), 2.0);
    QCOMPARE(shot.size(), QSize(1012, 2 * (361 + kGrown)));
  }
};

}  // namespace mirvalen

int main(int argc, char* argv[]) {
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  mirvalen::HighDensityTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "high_density_test.moc"
