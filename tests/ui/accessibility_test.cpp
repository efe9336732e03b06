#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <functional>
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

namespace {

using Visit = std::function<void(QAccessibleInterface*)>;

void Walk(QAccessibleInterface* node, const Visit& visit) {
  visit(node);
  for (int i = 0; i < node->childCount(); ++i) Walk(node->child(i), visit);
}

QString NameOf(QAccessibleInterface* node) {
  return node->text(QAccessible::Name);
}

// Qt names a control that has no name of its own after the frame around it, which tells the
// listener nothing about the control.
bool HasOwnName(QAccessibleInterface* node) {
  QAccessibleInterface* parent = node->parent();
  return !(parent && parent->role() == QAccessible::Grouping && NameOf(parent) == NameOf(node));
}

bool IsControl(QAccessible::Role role) {
  switch (role) {
    case QAccessible::EditableText:
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::PageTab:
    case QAccessible::RadioButton:
    case QAccessible::Grouping:
    case QAccessible::Graphic:
      return true;
    default:
      return false;
  }
}

// What the user can reach with the keyboard: fields, texts, buttons, page tabs and options.
bool TakesFocus(QAccessible::Role role) {
  return role == QAccessible::EditableText || role == QAccessible::PushButton ||
         role == QAccessible::CheckBox || role == QAccessible::PageTab ||
         role == QAccessible::RadioButton;
}

bool HasArabicLetter(const QString& text) {
  for (const QChar ch : text) {
    if (ch.unicode() >= 0x0621 && ch.unicode() <= 0x064A) return true;
  }
  return false;
}

QString ControlOf(QAccessibleInterface* node) {
  return node->object() ? node->object()->objectName() : QString();
}

}  // namespace

// The three windows as a screen reader meets them, through Qt's accessibility interfaces.
class AccessibilityTest : public QObject, private WindowAlone {
  Q_OBJECT

 private:
  QAccessibleInterface* tree() const {
    return QAccessible::queryAccessibleInterface(window->widget());
  }

  static void addWindowRows() {
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << "Form1";
    QTest::newRow("concepts window") << "Form2";
    QTest::newRow("nisab window") << "Form3";
  }

 private slots:
  void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(qApp)); }

  void cleanup() { close(); }

  void everyControlHasAnArabicName_data() { addWindowRows(); }

  // Hidden panels and frames are walked too: they are named before they are shown.
  void everyControlHasAnArabicName() {
    QFETCH(QString, window);
    open(window);
    QStringList unnamed;
    int controls = 0;
    Walk(tree(), [&](QAccessibleInterface* node) {
      if (!IsControl(node->role())) return;
      ++controls;
      if (!HasArabicLetter(NameOf(node)) || !HasOwnName(node)) {
        unnamed << ControlOf(node) + " \"" + NameOf(node) + '"';
      }
    });
    QVERIFY(controls > 10);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
  }

  void namesCarryNoStrayBlanksOrLineBreaks_data() { addWindowRows(); }

  // A caption's own blanks and a wrapped caption's line breaks are not part of what is said.
  void namesCarryNoStrayBlanksOrLineBreaks() {
    QFETCH(QString, window);
    open(window);
    QStringList untidy;
    Walk(tree(), [&](QAccessibleInterface* node) {
      if (NameOf(node) != NameOf(node).simplified())
        untidy << ControlOf(node) + " \"" + NameOf(node) + '"';
    });
    QVERIFY2(untidy.isEmpty(), qPrintable(untidy.join(", ")));
  }

  void windowsAreWindowsNamedByTheirTitle_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("role");
    QTest::newRow("main window") << "Form1" << int(QAccessible::Window);
    QTest::newRow("concepts window") << "Form2" << int(QAccessible::Window);
    QTest::newRow("nisab window") << "Form3" << int(QAccessible::Dialog);
  }

  // A screen reader says a window's title as it comes up; a plain panel it passes over.
  void windowsAreWindowsNamedByTheirTitle() {
    QFETCH(QString, window);
    QFETCH(int, role);
    open(window);
    QCOMPARE(int(tree()->role()), role);
    QCOMPARE(NameOf(tree()), this->window->widget()->windowTitle());
  }

  void controlsShownTogetherHaveDistinctNames_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("option");
    for (const PanelDescription* kind : KindsOfWealth().kinds) {
      const QString option = QString::fromUtf8(kind->option.name);
      QTest::addRow("main window, %s", qPrintable(option)) << "Form1" << option;
    }
    QTest::newRow("concepts window") << "Form2"
                                     << "";
    for (const char* option : {"Option1", "Option2", "Option3"}) {
      QTest::addRow("nisab window, %s", option) << "Form3" << option;
    }
  }

  // A name copied from the row above would leave two fields that sound the same.
  void controlsShownTogetherHaveDistinctNames() {
    QFETCH(QString, window);
    QFETCH(QString, option);
    open(window);
    if (!option.isEmpty()) form->click(option.toStdString());
    QSet<QString> names;
    QStringList repeated;
    Walk(tree(), [&](QAccessibleInterface* node) {
      if (!TakesFocus(node->role()) || node->state().invisible) return;
      if (names.contains(NameOf(node))) repeated << ControlOf(node) + " \"" + NameOf(node) + '"';
      names.insert(NameOf(node));
    });
    QVERIFY(names.size() > 5);
    QVERIFY2(repeated.isEmpty(), qPrintable(repeated.join(", ")));
  }

  void namesSayWhatTheControlIs_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // clang-format off
    QTest::newRow("gold weight, 24 carat") << "Form1" << "Text1" << "الوزن بالجرام - عيار 24 قيراط";
    QTest::newRow("gold price, 18 carat") << "Form1" << "Text10" << "سعر الجرام - عيار 18 قيراط";
    QTest::newRow("cash total") << "Form1" << "Text19" << "إجمالي المبالغ";
    QTest::newRow("crops zakat due") << "Form1" << "Text35" << "إجمالي الزكاة المستحقة";
    QTest::newRow("arrow") << "Form1" << "Image3" << "الزكاة المستحقة";
    QTest::newRow("kind selector") << "Form1" << "selc" << "نوع الزكاة";
    QTest::newRow("button by its caption") << "Form1" << "Command8" << "حساب النصاب";
    QTest::newRow("option by its caption") << "Form1" << "Option5" << "زكاة الاستثمار";
    QTest::newRow("frame by its caption") << "Form1" << "Frame4" << "زكاة الزروع والثمار :";
    QTest::newRow("nisab gold price") << "Form3" << "Text7" << "سعر غرام الذهب";
    QTest::newRow("concepts back button") << "Form2" << "Command20" << "عودة للبرنامج";
    QTest::newRow("concepts topic text") << "Form2" << "Label1" << "نص الموضوع";
    QTest::newRow("column head without its caption's leading blank") << "Form1" << "Label10" << "القيمة الفعلية";
    QTest::newRow("wrapped button without its line break") << "Form2" << "Command6" << "حلي الذهب والفضة";
    // clang-format on
  }

  void namesSayWhatTheControlIs() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    open(window);
    QString found;
    Walk(tree(), [&](QAccessibleInterface* node) {
      if (ControlOf(node) == control) found = NameOf(node);
    });
    QCOMPARE(found, name);
  }
};

}  // namespace mirvalen

QTEST_MAIN(mirvalen::AccessibilityTest)
#include "accessibility_test.moc"
