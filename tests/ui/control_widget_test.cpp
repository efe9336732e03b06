#include "ui/control_widget.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRadioButton>
#include <QTest>
#include <QTextItem>
#include <algorithm>
#include <memory>
#include <vector>

#include "support/recording_platform.h"
#include "ui/form_window.h"
#include "ui/look.h"
#include "window_alone.h"

namespace mirvalen {

namespace {

constexpr int kSmallestLegiblePixels = 9;

// One run of text as a widget drew it, in the widget's own coordinates.
struct DrawnText {
  QString text;
  qreal left = 0;
  qreal right = 0;
  int pixels = 0;
};

// Keeps the texts drawn onto it, with where they went, and draws nothing.
class TextRecorder : public QPaintEngine {
 public:
  TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPath(const QPainterPath&) override {}
  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    const qreal left = painter()->transform().map(at).x();
    texts.push_back({item.text(), left, left + item.width(), item.font().pixelSize()});
  }
  Type type() const override { return QPaintEngine::User; }

  std::vector<DrawnText> texts;
};

// A surface of a widget's size on which the widget's drawing is recorded, not rendered.
class TextSurface : public QPaintDevice {
 public:
  explicit TextSurface(QSize size) : size_(size) {}

  QPaintEngine* paintEngine() const override { return &recorder_; }
  const std::vector<DrawnText>& texts() const { return recorder_.texts; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    constexpr int kDpi = 96;
    switch (metric) {
      case PdmWidth:
        return size_.width();
      case PdmHeight:
        return size_.height();
      case PdmWidthMM:
        return size_.width() * 254 / (10 * kDpi);
      case PdmHeightMM:
        return size_.height() * 254 / (10 * kDpi);
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return kDpi;
      case PdmDepth:
        return 32;
      case PdmNumColors:
        return 0;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  QSize size_;
  mutable TextRecorder recorder_;
};

// What the box draws, left to right, joined into one text, with the span and the smallest font.
DrawnText Drawn(QLineEdit* box) {
  TextSurface surface(box->size());
  box->render(&surface);
  std::vector<DrawnText> texts = surface.texts();
  std::sort(texts.begin(), texts.end(),
            [](const DrawnText& a, const DrawnText& b) { return a.left < b.left; });
  DrawnText drawn;
  if (texts.empty()) return drawn;
  drawn.left = texts.front().left;
  drawn.pixels = texts.front().pixels;
  for (const DrawnText& text : texts) {
    drawn.text += text.text;
    drawn.right = std::max(drawn.right, text.right);
    drawn.pixels = std::min(drawn.pixels, text.pixels);
  }
  return drawn;
}

// The whole text, or the text with a run of its digits replaced by an ellipsis that shows the
// cut, always keeping its first digit. Qt draws the ellipsis as three dots when the font has no
// ellipsis character.
bool ShowsItsStart(const QString& shown, const QString& whole) {
  if (shown == whole) return true;
  for (const QString& ellipsis : {QString(QChar(0x2026)), QString("...")}) {
    const qsizetype cut = shown.indexOf(ellipsis);
    if (cut >= 1 && whole.startsWith(shown.left(cut)) &&
        whole.endsWith(shown.mid(cut + ellipsis.size()))) {
      return true;
    }
  }
  return false;
}

// Whether a caption fits on one line of a label of that width at a size, with the few pixels to
// spare that a line needs beyond its advance.
bool FitsOnOneLine(const QString& caption, int width, int pixels) {
  QFont font = ProgramFont();
  font.setPixelSize(pixels);
  return QFontMetrics(font).horizontalAdvance(caption) + 4 <= width;
}

// The largest size, from the program font's down to the legible floor, at which it fits.
int LargestSizeThatFits(const QString& caption, int width) {
  int pixels = ProgramFont().pixelSize();
  while (pixels > kSmallestLegiblePixels && !FitsOnOneLine(caption, width, pixels)) --pixels;
  return pixels;
}

}  // namespace

namespace {

// A panel by its option, its first two amount fields and its new calculation button.
struct PanelFields {
  const char* option;
  const char* first;
  const char* second;
  const char* newCalculation;
};

// Cash has no tooltips on its fields; the crops panel's value and zakat fields have one.
const PanelFields& PanelFieldsOf(const QString& panel) {
  static constexpr PanelFields kCash{"Option3", "Text29", "Text21", "Command3"};
  static constexpr PanelFields kCrops{"Option4", "Text27", "Text34", "Command4"};
  return panel == "crops" ? kCrops : kCash;
}

}  // namespace

// Captions and text boxes too narrow for their text, on real widgets.
class ControlWidgetTest : public QObject, private WindowAlone {
  Q_OBJECT

 private:
  QLineEdit* box(const char* name) const { return qobject_cast<QLineEdit*>(window->control(name)); }

  const ControlSpec& row(const char* name) const {
    for (const ControlSpec* row : form->controls()) {
      if (row->name == name) return *row;
    }
    qFatal("no control %s", name);
  }

  // Opens the panel and types the amounts into its first two amount fields, then leaves.
  void typeAmounts(const QString& panel, const QString& first, const QString& second) {
    WindowAlone::open("Form1");
    const PanelFields& fields = PanelFieldsOf(panel);
    qobject_cast<QAbstractButton*>(window->control(fields.option))->click();
    for (const auto& [field, amount] :
         {std::pair{fields.first, first}, std::pair{fields.second, second}}) {
      box(field)->setFocus();
      box(field)->selectAll();
      QTest::keyClicks(box(field), amount);
      QTest::keyClick(box(field), Qt::Key_Tab);
    }
  }

 private slots:
  void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(qApp)); }

  void cleanup() { close(); }

  // A one-line label of every width around its caption's: the caption is drawn at the largest
  // size at which it fits, however many sizes are passed over to get there.
  void captionIsDrawnAtTheLargestSizeThatFits_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("width");
    for (const char* caption : {" القيمة الفعلية", "السعر/جرام", "إجمالي الزكاة المستحقة"}) {
      const int full = QFontMetrics(ProgramFont()).horizontalAdvance(caption);
      for (int width = full * 2 / 3; width <= full + 6; ++width) {
        QTest::addRow("%s in %d px", caption, width) << QString(caption) << width;
      }
    }
  }

  void captionIsDrawnAtTheLargestSizeThatFits() {
    QFETCH(QString, caption);
    QFETCH(int, width);
    QWidget parent;
    parent.setFont(ProgramFont());
    QLabel label(caption, &parent);
    label.setGeometry(0, 0, width, 17);
    FitCaption(&label);
    QCOMPARE(label.font().pixelSize(), LargestSizeThatFits(caption, width));
  }

  // Every panel's captions, each in the largest size at which it fits its label.
  void everyPanelCaptionFitsAtTheLargestSizeItCan() {
    WindowAlone::open("Form1");
    for (QRadioButton* option : window->widget()->findChildren<QRadioButton*>()) {
      if (option->objectName().startsWith("Option")) option->click();
    }
    int oneLine = 0;
    for (const QLabel* label : window->widget()->findChildren<QLabel*>()) {
      if (label->text().isEmpty() || label->wordWrap()) continue;
      ++oneLine;
      const int pixels = label->font().pixelSize();
      QVERIFY2(pixels == LargestSizeThatFits(label->text(), label->width()),
               qPrintable(label->objectName() + " is drawn at " + QString::number(pixels)));
    }
    QVERIFY(oneLine > 10);
  }

  void longNumberShowsItsLeadingDigits_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("whole");
    const QString inHand = "1234567890";
    const QString savings = "250000000.75";
    QTest::newRow("amount typed") << "cash" << inHand << savings << "Text29" << inHand;
    QTest::newRow("row zakat") << "cash" << inHand << savings << "Text28"
                               << "30864197.25";
    QTest::newRow("row zakat with fraction digits") << "cash" << inHand << savings << "Text22"
                                                    << "6250000.01875";
    QTest::newRow("total") << "cash" << inHand << savings << "Text19"
                           << "1484567890.75";
    QTest::newRow("zakat due") << "cash" << inHand << savings << "Text20"
                               << "37114197.26875";
    const QString huge = "123456789012345678901234567890";
    QTest::newRow("huge amount typed") << "cash" << huge << "0"
                                       << "Text29" << huge;
    QTest::newRow("row zakat with an exponent") << "cash" << huge << "0"
                                                << "Text28"
                                                << "3.08641972530864E+27";
    QTest::newRow("row zakat with a tooltip") << "crops"
                                              << "123456789012340"
                                              << "0"
                                              << "Text30"
                                              << "12345678901234";
  }

  void longNumberShowsItsLeadingDigits() {
    QFETCH(QString, panel);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, control);
    QFETCH(QString, whole);
    typeAmounts(panel, first, second);
    const QByteArray name = control.toLatin1();
    QLineEdit* field = box(name.constData());
    QCOMPARE(field->text(), whole);
    const DrawnText drawn = Drawn(field);
    QVERIFY2(ShowsItsStart(drawn.text, whole), qPrintable("drawn: " + drawn.text));
    QVERIFY2(drawn.left >= 0 && drawn.right <= field->width(),
             qPrintable(QString("drawn from %1 to %2 in a box %3 wide")
                            .arg(drawn.left)
                            .arg(drawn.right)
                            .arg(field->width())));
    QVERIFY(drawn.pixels >= kSmallestLegiblePixels);
    QVERIFY2(field->toolTip().contains(whole), qPrintable(field->toolTip()));
    QVERIFY(field->toolTip().contains(Q(row(name.constData()).tooltip)));
    QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Value), whole);
  }

  void numberThatFitsAgainKeepsItsSizeAndOwnTooltip_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("control");
    QTest::newRow("row zakat") << "cash"
                               << "Text28";
    QTest::newRow("row zakat with a tooltip") << "crops"
                                              << "Text30";
    QTest::newRow("zakat due") << "cash"
                               << "Text20";
  }

  void numberThatFitsAgainKeepsItsSizeAndOwnTooltip() {
    QFETCH(QString, panel);
    QFETCH(QString, control);
    typeAmounts(panel, "123456789012340", "250000000.75");
    qobject_cast<QAbstractButton*>(window->control(PanelFieldsOf(panel).newCalculation))->click();
    const QByteArray name = control.toLatin1();
    QLineEdit* field = box(name.constData());
    const DrawnText drawn = Drawn(field);
    QCOMPARE(drawn.text, field->text());
    QCOMPARE(drawn.pixels, ProgramFont().pixelSize());
    QCOMPARE(field->toolTip(), Q(row(name.constData()).tooltip));
  }
};

}  // namespace mirvalen

QTEST_MAIN(mirvalen::ControlWidgetTest)
#include "control_widget_test.moc"
