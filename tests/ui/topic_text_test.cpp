#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLineEdit>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QWheelEvent>
#include <memory>
#include <string>

#include "app/form1.h"
#include "app/session.h"
#include "concepts/form2.h"
#include "concepts/topic_texts.h"
#include "support/recording_platform.h"
#include "support/recording_sink.h"
#include "ui/desktop.h"
#include "ui/form_window.h"
#include "ui/look.h"
#include "window_alone.h"

namespace mirvalen {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

std::string CommandName(int number) {
  return "Command" + std::to_string(number);
}

int VisibleWindows() {
  int count = 0;
  for (const QWidget* widget : QApplication::topLevelWidgets()) count += widget->isVisible();
  return count;
}

}  // namespace

// The concepts window on real widgets: every topic at the window's font, its whole text reached
// by scrolling, selectable, read as text, and the real buttons swap the texts and the windows.
class TopicTextTest : public QObject, private WindowAlone {
  Q_OBJECT

 private:
  template <class Widget>
  static Widget* find(QWidget* window, const std::string& name) {
    auto* widget = window->findChild<Widget*>(Q(name));
    if (!widget) qFatal("no widget %s", name.c_str());
    return widget;
  }

  QAbstractButton* button(int topic) const {
    return find<QAbstractButton>(window->widget(), CommandName(topic));
  }

  // Picks a topic with the mouse and returns the text that shows it.
  QPlainTextEdit* pick(int topic) const {
    QTest::mouseClick(button(topic), Qt::LeftButton);
    QCoreApplication::processEvents();  // lays out the scroll bar the new text needs
    return find<QPlainTextEdit>(window->widget(), topic == kTopicCount ? "Label2" : "Label1");
  }

  static void addTopicRows() {
    QTest::addColumn<int>("topic");
    for (int topic = 1; topic <= kTopicCount; ++topic) QTest::addRow("topic %d", topic) << topic;
  }

 private slots:
  void initTestCase() {
    SetUpApplication(*qobject_cast<QApplication*>(qApp));
    WindowAlone::open("Form2");
    QVERIFY(QTest::qWaitForWindowActive(window->widget()));
  }

  void cleanupTestCase() { close(); }

  void everyTopicShowsAtTheWindowFontAndScrollsToItsLastLine_data() { addTopicRows(); }

  // PageDown from the top until the text moves no more: its last line is then in sight.
  void everyTopicShowsAtTheWindowFontAndScrollsToItsLastLine() {
    QFETCH(int, topic);
    QPlainTextEdit* text = pick(topic);
    QCOMPARE(text->toPlainText(), Q(JoinedTopicText(topic)));
    QVERIFY(text->isVisible());
    QCOMPARE(QFontInfo(text->font()).pixelSize(), QFontInfo(button(topic)->font()).pixelSize());
    QCOMPARE(QFontInfo(text->font()).pixelSize(), QFontInfo(ProgramFont()).pixelSize());

    QScrollBar* bar = text->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    QTextCursor end(text->document());
    end.movePosition(QTextCursor::End);
    const bool longer = bar->maximum() > 0;
    QCOMPARE(bar->isVisible(), longer);
    QCOMPARE(text->viewport()->rect().contains(text->cursorRect(end)), !longer);
    constexpr int kMostPages = 20;
    for (int page = 0, last = -1; page < kMostPages && bar->value() != last; ++page) {
      last = bar->value();
      QTest::keyClick(text, Qt::Key_PageDown);
    }
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(text->viewport()->rect().contains(text->cursorRect(end)));
    qInfo("topic %d: %d characters, %d lines, %d scroll steps in a %d px high text", topic,
          int(text->toPlainText().size()), text->document()->lineCount(), bar->maximum(),
          text->height());
  }

  void pickedTopicTakesTheFocusAndItsButtonStaysPressed_data() { addTopicRows(); }

  void pickedTopicTakesTheFocusAndItsButtonStaysPressed() {
    QFETCH(int, topic);
    QPlainTextEdit* text = pick(topic);
    QCOMPARE(QApplication::focusWidget(), text);
    for (int other = 1; other <= kTopicCount; ++other) {
      QCOMPARE(button(other)->isChecked(), other == topic);
    }
    QVERIFY(!button(20)->isCheckable());
    QTest::keyClick(text, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), topic < kTopicCount ? button(topic + 1) : button(20));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), text);
    QTest::keyClick(text, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), button(topic));
  }

  void screenReaderReadsTheWholeTopicAsText_data() { addTopicRows(); }

  void screenReaderReadsTheWholeTopicAsText() {
    QFETCH(int, topic);
    QPlainTextEdit* text = pick(topic);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(text);
    QVERIFY(node);
    QAccessibleTextInterface* reading = node->textInterface();
    QVERIFY(reading);
    QString whole = reading->text(0, reading->characterCount());
    whole.replace(QChar::ParagraphSeparator, '\n');
    QCOMPARE(whole, Q(JoinedTopicText(topic)));
    QVERIFY(node->state().readOnly);
    QVERIFY(node->state().focusable);
    QVERIFY(node->state().focused);
    QVERIFY(!node->text(QAccessible::Name).isEmpty());
  }

  void topicTextCanBeSelectedAndCopied_data() { addTopicRows(); }

  void topicTextCanBeSelectedAndCopied() {
    QFETCH(int, topic);
    QPlainTextEdit* text = pick(topic);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), Q(JoinedTopicText(topic)));
    QVERIFY(text->isReadOnly());
    QTest::keyClicks(text, "abc");
    QTest::keyClick(text, Qt::Key_Backspace);
    QCOMPARE(text->toPlainText(), Q(JoinedTopicText(topic)));
  }

  // The longest topic runs past its area, so every way of scrolling has somewhere to go; the
  // keys move the caret, and the text scrolls to keep it in view.
  void longestTopicScrollsByWheelCaretAndPageKeys() {
    QPlainTextEdit* text = pick(LongestTopic());
    QScrollBar* bar = text->verticalScrollBar();
    QVERIFY(bar->isVisible());
    QVERIFY(bar->maximum() > 0);

    const QPoint middle = text->viewport()->rect().center();
    QWheelEvent wheel(middle, text->viewport()->mapToGlobal(middle), {}, {0, -120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(text->viewport(), &wheel);
    QCOMPARE(bar->value(), QApplication::wheelScrollLines());
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(bar->value(), bar->maximum());
    QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(bar->value(), 0);
    QTest::keyClick(text, Qt::Key_PageDown);
    QVERIFY(bar->value() > 0);
    for (int line = 0; line < 200 && bar->value() < bar->maximum(); ++line) {
      QTest::keyClick(text, Qt::Key_Down);
    }
    QCOMPARE(bar->value(), bar->maximum());
    QTest::keyClick(text, Qt::Key_PageUp);
    QVERIFY(bar->value() < bar->maximum());
    for (int line = 0; line < 200 && bar->value() > 0; ++line) QTest::keyClick(text, Qt::Key_Up);
    QCOMPARE(bar->value(), 0);
  }

  void downAndUpTakeTheCaretFromLineToLine_data() { addTopicRows(); }

  // Qt 6.4 alone skipped every other line of wrapped right-to-left text going down and stuck
  // going up; a screen reader reads the line the caret comes to.
  void downAndUpTakeTheCaretFromLineToLine() {
    QFETCH(int, topic);
    QPlainTextEdit* text = pick(topic);
    QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
    QStringList lines;  // every line on screen, top to bottom
    auto* layouts = qobject_cast<QPlainTextDocumentLayout*>(text->document()->documentLayout());
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
      layouts->ensureBlockLayout(block);
      const QTextLayout* layout = block.layout();
      for (int i = 0; i < layout->lineCount(); ++i) {
        lines << block.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
      }
    }
    QVERIFY(lines.size() > 1);
    const auto lineAtCaret = [text] {
      QTextCursor cursor = text->textCursor();
      const QTextLine line = cursor.block().layout()->lineForTextPosition(cursor.positionInBlock());
      return cursor.block().text().mid(line.textStart(), line.textLength());
    };
    const auto atLineStart = [text] {
      QTextCursor cursor = text->textCursor();
      const QTextLine line = cursor.block().layout()->lineForTextPosition(cursor.positionInBlock());
      return cursor.positionInBlock() == line.textStart();
    };
    for (int i = 0; i < lines.size(); ++i) {
      QCOMPARE(lineAtCaret(), lines[i]);
      QVERIFY(atLineStart());
      QTest::keyClick(text, Qt::Key_Down);
    }
    QCOMPARE(lineAtCaret(), lines.back());
    for (int i = int(lines.size()) - 1; i >= 0; --i) {
      QCOMPARE(lineAtCaret(), lines[i]);
      QTest::keyClick(text, Qt::Key_Up);
    }
    QCOMPARE(text->textCursor().position(), 0);
    QTest::keyClick(text, Qt::Key_Down);
    QTest::keyClick(text, Qt::Key_Down);
    QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(text->textCursor().position(), 0);
    QCOMPARE(text->toPlainText(), Q(JoinedTopicText(topic)));
  }

  void sourceAddressStandsWholeOnALineOfItsOwn() {
    QPlainTextEdit* text = pick(kTopicCount);
    const QTextBlock address = text->document()->lastBlock();
    QVERIFY(address.text().startsWith("https://"));
    QCOMPARE(address.layout()->lineCount(), 1);
    QVERIFY(address.layout()->lineAt(0).naturalTextWidth() <= text->viewport()->width());
  }

  void textsKeepTheLabelsPlaceAndColours() {
    auto* text = find<QPlainTextEdit>(window->widget(), "Label1");
    auto* source = find<QPlainTextEdit>(window->widget(), "Label2");
    QCOMPARE(text->geometry(), QRect(3, 8, 337, 281));
    QCOMPARE(source->geometry(), QRect(32, 104, 281, 81));
    QCOMPARE(source->palette().color(QPalette::Text), QColor(0x00, 0x80, 0x00));
    QCOMPARE(text->palette().color(QPalette::Text),
             window->widget()->palette().color(QPalette::WindowText));
    for (QPlainTextEdit* each : {text, source}) {
      QCOMPARE(each->palette().color(QPalette::Base).alpha(), 0);
      QCOMPARE(each->frameShape(), QFrame::NoFrame);
    }
  }

  // Ten visits on the real desktop, every click a real one; the windows take turns, and the
  // concepts window closes by its back button and by Escape in turn.
  void realButtonsSwitchWindowsAndSwapTheLabels() {
    window->widget()->hide();
    RecordingSink deskSink;
    Desktop desktop(deskSink, false);
    Session& session = desktop.session();
    session.start();
    for (int visit = 0; visit < 10; ++visit) {
      QPointer<QWidget> main = desktop.windowOf(*session.main())->widget();
      auto* weight = find<QLineEdit>(main, "Text15");
      weight->selectAll();
      QTest::keyClicks(weight, "100");
      QCOMPARE(session.main()->text("Text15"), std::string("100"));
      QTest::mouseClick(find<QPushButton>(main, "Command7"), Qt::LeftButton);
      QCoreApplication::processEvents();
      QVERIFY(session.concepts() != nullptr);
      QWidget* concepts = desktop.windowOf(*session.concepts())->widget();
      QVERIFY(concepts->isVisible());
      QCOMPARE(VisibleWindows(), 1);
      QCOMPARE(concepts->focusWidget(), find<QPushButton>(concepts, "Command1"));

      auto* text = find<QPlainTextEdit>(concepts, "Label1");
      auto* source = find<QPlainTextEdit>(concepts, "Label2");
      QCOMPARE(text->toPlainText(), Q(JoinedTopicText(1)));
      QTest::mouseClick(find<QPushButton>(concepts, "Command19"), Qt::LeftButton);
      QVERIFY(source->isVisible());
      QVERIFY(!text->isVisible());
      QCOMPARE(source->toPlainText(), Q(JoinedTopicText(19)));
      QTest::mouseClick(find<QPushButton>(concepts, "Command5"), Qt::LeftButton);
      QVERIFY(!source->isVisible());
      QVERIFY(text->isVisible());
      QCOMPARE(text->toPlainText(), Q(JoinedTopicText(5)));

      // Escape goes back as the back button does, every other visit.
      if (visit % 2 == 0) {
        QTest::mouseClick(find<QPushButton>(concepts, "Command20"), Qt::LeftButton);
      } else {
        QTest::keyClick(text, Qt::Key_Escape);
      }
      QCoreApplication::processEvents();
      QVERIFY(session.main() != nullptr);
      QCOMPARE(desktop.windowOf(*session.main())->widget(), main.data());
      QVERIFY(main->isVisible());
      QCOMPARE(VisibleWindows(), 1);
      QCOMPARE(find<QLineEdit>(main, "Text15")->text(), QString("100"));
    }
    QVERIFY(deskSink.messages().empty());
    session.quit();
    QCoreApplication::processEvents();
  }
};

}  // namespace mirvalen

QTEST_MAIN(mirvalen::TopicTextTest)
#include "topic_text_test.moc"
