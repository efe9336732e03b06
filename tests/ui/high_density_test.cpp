#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <memory>

#include "app/form1.h"
#include "concepts/form2.h"
#include "fields/recording_platform.h"
#include "nisab/form3.h"
#include "ui/form_window.h"
#include "ui/look.h"
#include "window_alone.h"

namespace mirvalen {

// The windows on a screen of two device pixels to the pixel (QT_SCALE_FACTOR=2, set before the
// application starts): the layout stays in twips and the pictures are drawn from their
// double-resolution images, not enlarged.
class HighDensityTest : public QObject {
  Q_OBJECT

 private:
  void open(const QString& name) { OpenAlone(name, sink, platform, form, window); }

  RecordingSink sink;
  RecordingPlatform platform;
  std::unique_ptr<Form> form;
  std::unique_ptr<FormWindow> window;

 private slots:
  void initTestCase() {
    SetUpApplication(*qobject_cast<QApplication*>(qApp));
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
  }

  void cleanup() {
    window.reset();
    form.reset();
  }

  void windowsKeepTheirTwipLayout_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("main window") << "Form1"
                                 << "" << QRect(0, 0, 506, 361);
    QTest::newRow("silver weight") << "Form1"
                                   << "Text15" << QRect(256, 100, 65, 19);
    QTest::newRow("kind selector") << "Form1"
                                   << "selc" << QRect(392, 72, 105, 217);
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
                            << ":/banner@2x.png";
    for (const char* arrow : {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6"}) {
      QTest::newRow(arrow) << arrow << ":/arrow@2x.png";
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
    QCOMPARE(pixmap.toImage().convertToFormat(QImage::Format_ARGB32),
             QImage(image).convertToFormat(QImage::Format_ARGB32));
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
    QCOMPARE(icon.toImage().convertToFormat(QImage::Format_ARGB32),
             QImage(":/icon@2x.png").convertToFormat(QImage::Format_ARGB32));
  }

  void aPictureOfTheWindowHasTwiceItsPixels() {
    open("Form1");
    const QPixmap shot = window->widget()->grab();
    QCOMPARE(shot.devicePixelRatio(), 2.0);
    QCOMPARE(shot.size(), QSize(1012, 722));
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
