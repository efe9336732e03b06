#include "ui/accessible_controls.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "support/recording_platform.h"
#include "ui/look.h"
#include "window_alone.h"

namespace mirvalen {

// The program's fields and topic buttons as a screen reader questions them.
class AccessibleControlsTest : public QObject, private WindowAlone {
  Q_OBJECT

 private:
  QLineEdit* field(const char* name) const {
    return qobject_cast<QLineEdit*>(window->control(name));
  }

  static QAccessibleInterface* nodeOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
  }

 private slots:
  void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(qApp)); }

  void cleanup() { close(); }

  void attributeRunAtEveryOffsetIsTheWholeText_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("before");  // "name=text", entered beforehand
    QTest::addColumn<QString>("typedInto");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("value");
    // clang-format off
    QTest::newRow("gold zakat due") << "Option1" << QStringList{"Text1=100"} << "Text2" << "137" << "Text13" << "342.5";
    QTest::newRow("gold weight typed") << "Option1" << QStringList{} << "Text1" << "100" << "Text1" << "100";
    QTest::newRow("cash amount with a separator") << "Option3" << QStringList{} << "Text29" << "1,000" << "Text29" << "1,000";
    QTest::newRow("cash zakat with a fraction") << "Option3" << QStringList{} << "Text29" << "545700" << "Text20" << "13642.5";
    QTest::newRow("empty amount") << "Option3" << QStringList{} << "Text29" << "" << "Text29" << "";
    // clang-format on
  }

  // Orca builds the line it speaks from these runs; Qt 6.4's own answer, the empty run at the
  // offset, made it say "13642.5" and then "13642.".
  void attributeRunAtEveryOffsetIsTheWholeText() {
    QFETCH(QString, option);
    QFETCH(QStringList, before);
    QFETCH(QString, typedInto);
    QFETCH(QString, typed);
    QFETCH(QString, control);
    QFETCH(QString, value);
    open("Form1");
    form->click(option.toStdString());
    for (const QString& entry : before) {
      form->edit(entry.section('=', 0, 0).toStdString(), entry.section('=', 1).toStdString());
    }
    QLineEdit* box = field(typedInto.toLatin1().constData());
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    if (typed.isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, typed);
    QLineEdit* read = field(control.toLatin1().constData());
    QCOMPARE(read->text(), value);
    QAccessibleInterface* node = nodeOf(read);
    QCOMPARE(node->role(), QAccessible::EditableText);
    QCOMPARE(node->text(QAccessible::Value), value);
    QAccessibleTextInterface* text = node->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), value.size());
    QCOMPARE(text->text(0, text->characterCount()), value);
    for (int offset = 0; offset <= value.size(); ++offset) {
      int start = -1;
      int end = -1;
      QCOMPARE(text->attributes(offset, &start, &end), QString());
      QCOMPARE(start, 0);
      QCOMPARE(end, value.size());
    }
  }

  void resultsAreReadOnlyAndTypedFieldsEditable_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("editable");
    QTest::newRow("gold price") << "Text2" << true;
    QTest::newRow("gold zakat due") << "Text13" << false;
  }

  void resultsAreReadOnlyAndTypedFieldsEditable() {
    QFETCH(QString, control);
    QFETCH(bool, editable);
    open("Form1");
    form->click("Option1");
    QAccessibleInterface* node = nodeOf(field(control.toLatin1().constData()));
    QCOMPARE(bool(node->state().editable), editable);
    QCOMPARE(bool(node->state().readOnly), !editable);
    QCOMPARE(node->editableTextInterface() != nullptr, editable);
  }

  // An edit through a screen reader reaches the program as the user's typing does.
  void textInsertedThroughTheScreenReaderRunsTheCalculation() {
    open("Form1");
    form->click("Option1");
    form->edit("Text1", "100");
    QLineEdit* price = field("Text2");
    price->setFocus(Qt::TabFocusReason);
    price->selectAll();
    nodeOf(price)->editableTextInterface()->replaceText(0, 1, "137");
    QCOMPARE(QString::fromStdString(form->text("Text2")), QString("137"));
    QCOMPARE(field("Text13")->text(), QString("342.5"));
  }

  void keyboardSelectsAFieldOnlyAfterItsFocusIsTold_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Tab") << int(Qt::Key_Tab);
    QTest::newRow("F2 back") << int(Qt::Key_F2);
  }

  // Qt selects a field's text as the keyboard reaches it, before it tells a screen reader that
  // the focus moved, and Orca read the selection and then the field: the value twice. The
  // selection now follows the focus, and a key typed at once still replaces the text.
  void keyboardSelectsAFieldOnlyAfterItsFocusIsTold() {
    QFETCH(int, key);
    open("Form1");
    QVERIFY(QTest::qWaitForWindowActive(window->widget()));
    form->click("Option1");
    form->edit("Text1", "100");
    form->edit("Text2", "137");
    QLineEdit* weight = field("Text1");
    QLineEdit* price = field("Text2");
    weight->setFocus(Qt::TabFocusReason);
    if (key == Qt::Key_F2) {
      price->setFocus(Qt::TabFocusReason);
      QTest::keyClick(price, Qt::Key_F2);
    }
    QCoreApplication::processEvents();
    // Qt tells a screen reader of the focus before setFocus returns, within the key's handling.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), price);
    QVERIFY(!price->hasSelectedText());
    QCoreApplication::processEvents();
    QCOMPARE(price->selectedText(), QString("137"));

    weight->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(weight, Qt::Key_Tab);
    QTest::keyClicks(price, "25");
    QCOMPARE(price->text(), QString("25"));
  }

  // Orca's Arabic has no word for "checked": the topics are page tabs, the one shown selected.
  void topicButtonsArePageTabsWithTheShownOneSelected() {
    open("Form2");
    auto* first = qobject_cast<QAbstractButton*>(window->control("Command1"));
    auto* third = qobject_cast<QAbstractButton*>(window->control("Command3"));
    auto* back = qobject_cast<QAbstractButton*>(window->control("Command20"));
    QCOMPARE(nodeOf(first)->role(), QAccessible::PageTab);
    QVERIFY(nodeOf(first)->state().selected);
    QVERIFY(!nodeOf(third)->state().selected);
    QVERIFY(!nodeOf(first)->state().checkable);
    QCOMPARE(nodeOf(back)->role(), QAccessible::Button);
    QVERIFY(!nodeOf(first)->text(QAccessible::Name).isEmpty());

    QTest::mouseClick(third, Qt::LeftButton);
    QVERIFY(nodeOf(third)->state().selected);
    QVERIFY(!nodeOf(first)->state().selected);

    nodeOf(first)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(first->isChecked());
    QVERIFY(nodeOf(first)->state().selected);
  }
};

}  // namespace mirvalen

QTEST_MAIN(mirvalen::AccessibleControlsTest)
#include "accessible_controls_test.moc"
