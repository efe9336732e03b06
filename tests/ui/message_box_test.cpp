/*
 * Checks the message boxes that MakeMessageBox builds and MessageBoxSink shows, by putting them on
 * screen and measuring them. Data-driven slots cover each message kind and the about text. They
 * check that captions and text fit inside the box's margins, and that a question of choices
 * returns the index pressed or nothing on Escape. They also check that screen readers get the
 * kind's name and one focused button, and that focus returns to the form control that held it.
 * Boxes run modally are driven from zero-delay timers inside their loops.
 */
#include "ui/message_box.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>

#include "app/form1.h"
#include "panels/panel_style.h"
#include "support/recording_platform.h"
#include "support/recording_sink.h"
#include "ui/form_window.h"
#include "ui/look.h"

namespace mirvalen {

namespace {

QString Q(std::string_view text) {
  // The length comes from the view, so the text need not end in a null character.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The room a caption needs on its button: its letters, and an icon beside them if it has one.
int CaptionWidth(const QPushButton* button) {
  QString caption = button->text();
  // Ampersands mark mnemonics and are not drawn, so they are left out of the measured width.
  caption.remove('&');
  int width = button->fontMetrics().horizontalAdvance(caption);
  if (!button->icon().isNull()) width += button->iconSize().width() + 4;
  return width;
}

QRect ContentsOf(const QPushButton* button) {
  QStyleOptionButton option;
  // initFrom copies the button's rectangle, direction and state, so the style returns the contents
  // area it would draw this caption in.
  option.initFrom(button);
  return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

}  // namespace

// Every kind of box as it is drawn: captions and text whole, and read sensibly by a screen
// reader. The suite runs it at scale 1, at scale 2 and with a 144 dpi font as well.
class MessageBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(qApp)); }

  void boxesAreDrawnWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("buttons");
    // The kind goes in as an int and is cast back to MessageKind. The buttons column is how many
    // push buttons the box must hold, two only for the question.
    QTest::newRow("information") << Q(kNoMoneyMessage) << int(MessageKind::Information)
                                 << Q(kProgramTitle) << 1;
    QTest::newRow("error") << Q(kSecondCopyMessage) << int(MessageKind::Error) << Q(kProgramTitle)
                           << 1;
    QTest::newRow("question") << Q(kExitQuestion) << int(MessageKind::Question) << " " << 2;
    QTest::newRow("about") << QString::fromStdString(Form1::AboutText())
                           << int(MessageKind::Information) << Q(kAboutTitle) << 1;
  }

  // On a desktop whose buttons carry icons, an icon pushed the Arabic caption off the button's
  // left edge; the boxes' buttons carry their captions alone.
  void boxesAreDrawnWhole() {
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(int, buttons);
    const Message message{text.toStdString(), MessageKind(kind), title.toStdString()};
    const auto box = MakeMessageBox(message, nullptr);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    // Zero means the style tells this box that dialog buttons carry no icons.
    QCOMPARE(
        box->style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons, nullptr, box.get()),
        0);

    // inside is the box less its layout margins. Every button and the label, mapped into box
    // coordinates, must lie wholly within it.
    const QMargins margins = box->layout()->contentsMargins();
    const QRect inside = box->rect().marginsRemoved(margins);
    const auto captions = box->findChildren<QPushButton*>();
    QCOMPARE(captions.size(), buttons);
    for (const QPushButton* button : captions) {
      QVERIFY2(CaptionWidth(button) <= ContentsOf(button).width(), qPrintable(button->text()));
      QVERIFY2(button->text().size() > 1, qPrintable(button->text()));
      const QRect place(button->mapTo(box.get(), QPoint()), button->size());
      QVERIFY2(inside.contains(place), qPrintable(button->text()));
    }

    const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    QVERIFY(label);
    const QRect room = label->contentsRect();
    // The label's own alignment, plus the wrap flag when it wraps, is passed, so needed is the
    // room the text takes as the label lays it out.
    const int wrap = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
    const QRect needed =
        label->fontMetrics().boundingRect(room, int(label->alignment()) | wrap, label->text());
    QVERIFY(room.contains(needed));
    // The text keeps some space from the edge away from the icon as well.
    QVERIFY(room.left() > 0);
    const QRect place(label->mapTo(box.get(), QPoint()), label->size());
    QVERIFY(inside.contains(place));
  }

  void aQuestionOfChoicesGivesTheOnePickedOrNothing_data() {
    QTest::addColumn<int>("pick");  // -1: Escape
    QTest::newRow("the first") << 0;
    QTest::newRow("the third") << 2;
    QTest::newRow("the last") << 3;
    QTest::newRow("none") << -1;
  }

  // A button a choice, each caption whole inside the box, and Cancel, which Escape presses.
  void aQuestionOfChoicesGivesTheOnePickedOrNothing() {
    QFETCH(int, pick);
    // Four choices make five buttons with Cancel. The lambda finds them under the active modal box
    // while choose() is blocked in it.
    const Message message{"على قول أي مذهب يُحفظ مستحق العام؟",
                          MessageKind::Question,
                          "سجل الزكاة",
                          {"الحنفية", "المالكية", "الشافعية", "الحنابلة"}};
    bool drawnWhole = false;
    QTimer::singleShot(0, this, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // If no box is up or it never shows, drawnWhole stays false and the test fails once choose
      // returns.
      if (!box || !QTest::qWaitForWindowExposed(box)) return;
      const QRect inside = box->rect().marginsRemoved(box->layout()->contentsMargins());
      const auto buttons = box->findChildren<QPushButton*>();
      drawnWhole = buttons.size() == 5;
      for (const QPushButton* button : buttons) {
        const QRect place(button->mapTo(box, QPoint()), button->size());
        drawnWhole = drawnWhole && CaptionWidth(button) <= ContentsOf(button).width() &&
                     inside.contains(place);
      }
      if (pick < 0) {
        QTest::keyClick(box, Qt::Key_Escape);
        return;
      }
      // The button whose text equals the picked choice is clicked, and choose must return that
      // same index: pick 2 gives 2.
      for (QPushButton* button : buttons) {
        if (button->text() == QString::fromStdString(message.choices[std::size_t(pick)])) {
          button->click();
        }
      }
    });
    MessageBoxSink sink{std::chrono::milliseconds(0)};
    const std::optional<std::size_t> chosen = sink.choose(message);
    QVERIFY(drawnWhole);
    // Escape gives an empty optional; every other row gives the index.
    QCOMPARE(chosen.has_value(), pick >= 0);
    if (pick >= 0) QCOMPARE(*chosen, std::size_t(pick));
  }

  void screenReadersHearTheKindAndOneFocusedButton_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("information") << int(MessageKind::Information);
    QTest::newRow("error") << int(MessageKind::Error);
    QTest::newRow("question") << int(MessageKind::Question);
  }

  void screenReadersHearTheKindAndOneFocusedButton() {
    QFETCH(int, kind);
    // The icon label's accessible name must be the kind's non-empty name, so a screen reader
    // announces the kind.
    const auto box = MakeMessageBox({"نص", MessageKind(kind), "Mirvalen"}, nullptr);
    box->show();
    QVERIFY(QTest::qWaitForWindowActive(box.get()));
    auto* icon = box->findChild<QLabel*>("qt_msgboxex_icon_label");
    QVERIFY(icon);
    QCOMPARE(QAccessible::queryAccessibleInterface(icon)->text(QAccessible::Name),
             Q(KindName(MessageKind(kind))));
    QVERIFY(!KindName(MessageKind(kind)).empty());
    // QTRY waits until focus settles on a push button. The button row must not report focus as
    // well, which leaves one focused item.
    QTRY_VERIFY(qobject_cast<QPushButton*>(QApplication::focusWidget()));
    auto* row = box->findChild<QDialogButtonBox*>();
    QVERIFY(row);
    QVERIFY(!QAccessible::queryAccessibleInterface(row)->state().focused);
  }

  void theKeyboardComesBackToTheControlThatHadIt_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::newRow("a field, Return") << "Text15" << int(Qt::Key_Return);
    QTest::newRow("a field, Escape") << "Text15" << int(Qt::Key_Escape);
    QTest::newRow("a button, Return") << "Command9" << int(Qt::Key_Return);
  }

  void theKeyboardComesBackToTheControlThatHadIt() {
    QFETCH(QString, control);
    QFETCH(int, key);
    // A real Form1 in a FormWindow, with recording sink and platform and an empty callback, holds
    // the control whose focus is tested.
    RecordingSink recording;
    RecordingPlatform platform;
    Form1 form(recording, platform);
    FormWindow window(form, nullptr, [] {});
    window.showCentred(nullptr);
    QVERIFY(QTest::qWaitForWindowActive(window.widget()));
    QWidget* had = window.control(control.toStdString());
    // TabFocusReason gives focus as tabbing in would.
    had->setFocus(Qt::TabFocusReason);
    // Fires inside show()'s modal loop. It waits until the box is the active window, so the key
    // reaches the box's focused widget and not the form.
    QTimer::singleShot(0, this, [key] {
      QWidget* box = QApplication::activeModalWidget();
      if (!box) return;
      if (!QTest::qWaitFor([box] { return QApplication::activeWindow() == box; })) return;
      QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    });
    MessageBoxSink sink{std::chrono::milliseconds(0)};  // the keys here are pressed deliberately
    sink.show({std::string(kNoMoneyMessage), MessageKind::Information, "Mirvalen"});
    // After show returns, the box is gone, the form window is active again, and the control that
    // had focus has it back, for a field or a button, with Return or Escape.
    QVERIFY(!QApplication::activeModalWidget());
    QTRY_COMPARE(QApplication::activeWindow(), window.widget());
    QCOMPARE(QApplication::focusWidget(), had);
  }
};

}  // namespace mirvalen

// Runs each test slot under the one QApplication.
QTEST_MAIN(mirvalen::MessageBoxTest)
#include "message_box_test.moc"
