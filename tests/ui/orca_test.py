"""What Orca itself says: the program under Xvfb on a private AT-SPI bus, with Orca running on it
and speaking through speech-dispatcher and espeak-ng into a null audio device, driven by the
keyboard. What Orca spoke is read from its debug log. Run by orca_test.sh inside a private D-Bus
session bus; exits 77 with one line where Orca cannot start."""

import os
import re
import subprocess
import sys
import time
import warnings

from screen_reader_test import (  # noqa: E402  (run beside it)
    Atspi, F2, GLib, SPACE, TAB, WAIT, before_keys, check, failures, focus_count, focus_moved,
    focus_name, focus_node, find_application, gold_chosen, on_event, open_by_keyboard, press, pump,
    showing, skip, start_accessibility_bus, start_display, tab_to, type_text, walk, window_named,
    WEIGHT_24, ZAKAT_DUE, CONCEPTS_BUTTON, CONCEPTS_TITLE, NISAB_BUTTON, NISAB_TITLE)

DOWN, HOME, ESCAPE, LEFT = 0xFF54, 0xFF50, 0xFF1B, 0xFF51
SHIFT_MASK, CONTROL_MASK = 1 << 0, 1 << 2
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(\{.*\})?$")
NUMBER = re.compile(r"[0-9][0-9.,]*")
NOTIFICATION = "notification"
# Orca logs as it works: its log quiet this long, once the expected was said, means it is done.
QUIET = 1.5
# Quiet this long, Orca answers Qt's question about the next key within the 100 ms Qt allows.
FREE = 0.3
# Qt's bridge answers the older question for a line of text, not the newer one.
warnings.filterwarnings("ignore", category=DeprecationWarning)
SUMMARY_BUTTON, SUMMARY_TITLE = "ملخص الزكاة", "Mirvalen - ملخص الزكاة"
KINDS_TABLE, VERDICT, GRAND_TOTAL = "أنواع المال", "الحكم", "إجمالي الزكاة المستحقة"
GOLD, AMOUNT_HEAD, AMOUNT, TOTAL = "الذهب", "المبلغ", "13,700.00", "342.50"  # as the summary shows
WEIGHT, PRICE, ZAKAT = "100", "137", "342.5"  # 100 g at 137 a gram: 13700, a fortieth of it
MAJORITY, COMPARISON, HANAFI = "الجمهور", "مقارنة المذاهب", "الحنفية"
BOOK_BUTTON, BOOK_TITLE, PAYMENTS_TABLE = "سجل الزكاة", "Mirvalen - سجل الزكاة", "دفعات عام"
PAYMENT_AMOUNT, ADD_PAYMENT, PAYMENT = "مبلغ الدفعة", "إضافة الدفعة", "75"
PAID = "75.00"  # as the payments table shows it
here = os.path.dirname(os.path.abspath(__file__))


class Orca:
    """Orca on the test's buses, and what it said."""

    def __init__(self, folder):
        self.log = os.path.join(folder, "orca-debug.log")
        self.read = 0
        self.offset = 0
        self.rest = b""
        self.said = []
        self.grew = time.monotonic()
        self.process = subprocess.Popen(
            ["/usr/bin/python3", os.path.join(here, "run_orca.py"), self.log,
             os.path.join(folder, "orca-preferences")],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def spoken(self):
        """Everything Orca has said, its log read on from where the last reading stopped."""
        try:
            with open(self.log, "rb") as log:
                log.seek(self.offset)
                added = log.read()
        except OSError:
            return self.said
        if added:
            self.offset += len(added)
            self.grew = time.monotonic()
            *lines, self.rest = (self.rest + added).split(b"\n")
            for line in lines:
                match = SPOKEN.search(line.decode("utf-8", errors="replace"))
                if match:
                    self.said.append(match.group(1).strip())
        return self.said

    def quiet(self, seconds=QUIET):
        self.spoken()
        return time.monotonic() - self.grew >= seconds

    def mark(self):
        self.read = len(self.spoken())

    def settle(self, quiet=QUIET):
        """Waits until Orca is done with what it was given, whatever it said."""
        pump(WAIT, lambda: self.quiet(quiet))

    def free(self):
        """Waits until Orca is free to hear the next key."""
        self.settle(FREE)

    def hear(self, what, key, until=None, expect=None):
        """What Orca says to one key, shown under the check's name."""
        self.mark()
        press(key, until)
        said = self.since(expect)
        show(what, said)
        return said

    def since(self, expect=None, quiet=QUIET):
        """What Orca said since the last mark, once it has said what is expected (anything by
        default) and then nothing for a while."""

        def done():
            said = self.spoken()[self.read:]
            return (expect(said) if expect else bool(said)) and self.quiet(quiet)

        pump(WAIT, done)
        return self.spoken()[self.read:]


def start_speech():
    """speech-dispatcher of the test's own, on the runtime folder's socket, where Orca finds it."""
    speech = subprocess.Popen(["speech-dispatcher", "--run-single", "--timeout", "0"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
    if not pump(WAIT, lambda: speech.poll() is not None or os.path.exists(socket)):
        stop(speech)
        skip("speech-dispatcher did not open its socket")
    if speech.poll() is not None:
        skip(f"speech-dispatcher could not start (status {speech.returncode})")
    return speech


def stop(process):
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def show(what, said):
    print(f"     {what}: " + " | ".join(said))


def bare(said):
    return [s for s in said if s.rstrip(".").strip() == NOTIFICATION]


def numbers(said):
    return [n.rstrip(".,") for s in said for n in NUMBER.findall(s)]


def line_at(text, offset):
    """The line of the text at the offset, asked as Orca asks (Qt answers no other way)."""
    return Atspi.Text.get_text_at_offset(text, offset, Atspi.TextBoundaryType.LINE_START).content.strip()


# The key goes with the modifiers held; they are let go once the key has done what it does.
def press_with(modifiers, keysym, until=None):
    for wait in before_keys:
        wait()
    Atspi.generate_keyboard_event(modifiers, None, Atspi.KeySynthType.LOCKMODIFIERS)
    done = press(keysym, until)
    Atspi.generate_keyboard_event(modifiers, None, Atspi.KeySynthType.UNLOCKMODIFIERS)
    return done


def back_tab_to(name_start):
    """Shift+Tab until the focus is on the control whose name starts so."""
    for _ in range(40):
        if (focus_name() or "").startswith(name_start):
            return True
        if not press_with(SHIFT_MASK, TAB, until=focus_moved(focus_count())):
            return False
    return False


def said_with(*parts):
    """A test for Orca.since: one utterance holds every part."""
    return lambda said: any(all(part in s for part in parts) for s in said)


def number_said(number):
    return lambda said: number in numbers(said)


def last_said(line):
    return lambda said: bool(said) and said[-1].rstrip(".") == line.rstrip(".")


def tab_to_table(backwards=False):
    """Tab (Shift+Tab backwards) until the focus is in a table: on the table itself, or on the
    cell it tells of."""
    for _ in range(40):
        node = focus_node()
        try:
            role = node.get_role() if node is not None else None
        except GLib.Error:
            role = None
        if role in (Atspi.Role.TABLE, Atspi.Role.TABLE_CELL):
            return True
        moved = focus_moved(focus_count())
        if not (press_with(SHIFT_MASK, TAB, moved) if backwards else press(TAB, moved)):
            return False
    return False


def table_named(window, name_start):
    found = []
    walk(window, lambda n: found.append(n) if n.get_role() == Atspi.Role.TABLE
         and (n.get_name() or "").startswith(name_start) else None)
    return found[0] if found else None


def table_rows(table):
    return Atspi.Table.get_n_rows(table) if table is not None else 0


def cell_text(table, row, column):
    cell = Atspi.Table.get_accessible_at(table, row, column)
    return (cell.get_name() or "").strip() if cell is not None else None


def row_read(said, first):
    """The cells Orca read of a row, from the one that is first."""
    cells = [s.rstrip(".") for s in said]
    return cells[len(cells) - 1 - cells[::-1].index(first):] if first in cells else []


def check_window_opening(orca):
    said = orca.since(lambda said: focus_name() is not None and said_with(focus_name())(said))
    show("the main window opens", said)
    check(not bare(said), "no bare notification as the main window opens")


def check_zakat_due(orca):
    press(SPACE, until=gold_chosen)  # selects the gold panel
    check(tab_to(WEIGHT_24), "Tab reaches the gold weight field")
    type_text(WEIGHT)
    press(TAB, until=focus_moved(focus_count()))
    price = focus_name()
    orca.settle()
    orca.mark()
    type_text(PRICE)
    said = orca.since(lambda said: any(ZAKAT_DUE in s and ZAKAT in numbers([s]) for s in said))
    show("typing the price", said)
    check(any(ZAKAT_DUE in s and ZAKAT in numbers([s]) for s in said),
          f"the zakat due is announced with its value, {ZAKAT}")
    said = orca.hear("F2", F2, until=lambda: focus_name() == ZAKAT_DUE, expect=number_said(ZAKAT))
    check(focus_name() == ZAKAT_DUE, "F2 takes the focus to the zakat due")
    check(numbers(said) == [ZAKAT], f"F2 on it speaks the whole number once ({numbers(said)})")
    said = orca.hear("F2 again", F2, until=lambda: focus_name() == price,
                     expect=number_said(PRICE))
    heard = numbers(said)
    check(heard.count(PRICE) == 1 and not any(PRICE.startswith(n) and n != PRICE for n in heard),
          f"a second F2 goes back to the price, read whole and once ({heard})")


def open_window(app, orca, button, title, what, expect):
    """Tabs to the main window's button and presses it; the window, and what Orca said as it came
    up, once that holds what is expected."""
    tab_to(button)
    orca.settle()
    orca.mark()
    window = open_by_keyboard(app, button, title, what)
    said = orca.since(expect)
    show(f"the {what} window opens", said)
    return window, said


def check_nisab_window(app, orca):
    nisab, said = open_window(app, orca, NISAB_BUTTON, NISAB_TITLE, "nisab", said_with(NISAB_TITLE))
    check(not bare(said), "no bare notification as the nisab window opens")
    check(sum(NISAB_TITLE in s for s in said) == 1, "the nisab window's title is spoken once")
    check(not any("not selected" in s for s in said),
          "the focus enters the methods at the one selected")
    if nisab is None:
        return
    orca.mark()
    press(ESCAPE, until=lambda: not showing(nisab))
    said = orca.since(said_with(NISAB_BUTTON))
    show("Escape", said)
    check(not showing(nisab), "Escape closes the nisab window")
    check(ZAKAT not in numbers(said), "the zakat due is not announced again")


def check_concepts_window(app, orca):
    concepts, said = open_window(app, orca, CONCEPTS_BUTTON, CONCEPTS_TITLE, "concepts", said_with("page tab"))
    check(not bare(said), "no bare notification as the concepts window opens")
    check(not any("check box" in s or "checked" in s for s in said),
          "the topic is no check box")
    check(any("page tab" in s for s in said), "the topic is a page tab")
    if concepts is None:
        return
    orca.settle()
    orca.mark()
    press(TAB, until=lambda: focus_node() is not None and "Text" in focus_node().get_interfaces())
    node = focus_node()
    texts = [node] if node is not None and "Text" in node.get_interfaces() else []
    first = line_at(texts[0], 0) if texts else None
    said = orca.since(last_said(first) if texts else None)
    show("Tab to the topic's text", said)
    check(bool(texts), "Tab takes the focus to the topic's text")
    if not texts:
        return
    check(last_said(first)(said), "its first line is read")
    caret = Atspi.Text.get_caret_offset
    said = orca.hear("Down", DOWN, until=lambda: caret(texts[0]) > 0,
                     expect=lambda said: last_said(line_at(texts[0], caret(texts[0])))(said))
    line = line_at(texts[0], caret(texts[0]))
    check(caret(texts[0]) > 0 and line and line != first, "Down takes the caret to the second line")
    check(last_said(line)(said), f"Down reads the second line ({line})")
    orca.mark()
    press_with(CONTROL_MASK, HOME, until=lambda: caret(texts[0]) == 0)
    said = orca.since(last_said(first))
    show("Control+Home", said)
    check(caret(texts[0]) == 0, "Control+Home goes to the start")
    check(last_said(first)(said), "the first line is read again")
    orca.mark()
    check(press(ESCAPE, until=lambda: not showing(concepts)
                and window_named(app, "Mirvalen") is not None),
          "Escape goes back to the main window")
    said = orca.since(said_with(CONCEPTS_BUTTON), quiet=3)
    show("back in the main window", said)
    check(not bare(said), "no bare notification as the main window comes back")
    check(ZAKAT not in numbers(said), "the last zakat due is not announced again")


def check_summary_window(app, orca):
    summary, said = open_window(app, orca, SUMMARY_BUTTON, SUMMARY_TITLE, "summary", said_with(SUMMARY_TITLE))
    check(not bare(said), "no bare notification as the summary window opens")
    check(sum(SUMMARY_TITLE in s for s in said) == 1, "the summary window's title is spoken once")
    if summary is None:
        return
    orca.settle()
    orca.mark()
    check(tab_to_table(), "Tab reaches the table of kinds")
    said = orca.since(lambda said: GOLD in [s.rstrip(".") for s in said])
    show("Tab to the table of kinds", said)
    row = [s.rstrip(".") for s in said[-5:]]
    check(row[:2] == [GOLD, AMOUNT], "the table's first row is read whole, starting with its kind")
    said = orca.hear("Left", LEFT, expect=said_with(AMOUNT))
    heard = " ".join(said)
    check(AMOUNT_HEAD in heard and AMOUNT in heard and
          heard.index(AMOUNT_HEAD) < heard.index(AMOUNT) and numbers(said) == [AMOUNT],
          "the next cell is read alone, after its column's head")
    orca.settle()
    orca.mark()
    check(tab_to(VERDICT), "Tab reaches the verdict")
    said = orca.since(number_said(TOTAL))
    show("Tab to the verdict", said)
    check(any(TOTAL in numbers([s]) for s in said), "the verdict is read, with the zakat due")
    said = orca.hear("Tab to the grand total", TAB, until=lambda: focus_name() == GRAND_TOTAL,
                     expect=number_said(TOTAL))
    check(focus_name() == GRAND_TOTAL, "the grand total follows the verdict")
    check(any(GRAND_TOTAL in s for s in said) and numbers(said) == [TOTAL],
          f"the grand total is read by its caption and its whole figure, once ({numbers(said)})")
    press(F2, until=lambda: focus_name() != GRAND_TOTAL)
    orca.settle()
    said = orca.hear("F2", F2, until=lambda: focus_name() == GRAND_TOTAL,
                     expect=number_said(TOTAL))
    check(focus_name() == GRAND_TOTAL, "F2 goes to the grand total")
    check(numbers(said) == [TOTAL], f"F2 on it speaks the whole figure once ({numbers(said)})")
    check_comparison(orca)
    orca.mark()
    press(ESCAPE, until=lambda: not showing(summary))
    said = orca.since(said_with(SUMMARY_BUTTON))
    show("Escape", said)
    check(not showing(summary), "Escape closes the summary window")
    check(ZAKAT not in numbers(said), "the zakat due is not announced again")


# The view is chosen among its options with the arrows, from the one chosen to the comparison,
# which stands last; the comparison takes the kinds table's place.
def check_comparison(orca):
    check(back_tab_to(MAJORITY), "Shift+Tab goes back to the view chosen")
    orca.settle()
    orca.mark()
    for _ in range(5):
        if focus_name() == COMPARISON:
            break
        press(LEFT, until=focus_moved(focus_count()))
    said = orca.since(said_with(COMPARISON))
    show("Left to the comparison", said)
    check(focus_name() == COMPARISON, "Left goes through the views to the comparison")
    orca.settle()
    orca.mark()
    check(tab_to_table(), "Tab reaches the comparison")
    said = orca.since(lambda said: GOLD in [s.rstrip(".") for s in said])
    show("Tab to the comparison", said)
    row = row_read(said, GOLD)
    check(row == [GOLD] + [TOTAL] * 4,
          f"the comparison's first row is read whole, starting with its kind ({' | '.join(row)})")
    said = orca.hear("Left", LEFT, expect=said_with(TOTAL))
    heard = " ".join(said)
    check(HANAFI in heard and TOTAL in heard and heard.index(HANAFI) < heard.index(TOTAL)
          and numbers(said) == [TOTAL], "a school's cell is read alone, after the school's name")


def check_book_window(app, orca):
    book, said = open_window(app, orca, BOOK_BUTTON, BOOK_TITLE, "book", said_with(BOOK_TITLE))
    if book is None:
        return
    check(tab_to(PAYMENT_AMOUNT), "Tab reaches the payment's amount")
    type_text(PAYMENT)
    check(tab_to(ADD_PAYMENT), "Tab reaches the button that adds the payment")
    payments = table_named(book, PAYMENTS_TABLE)
    check(payments is not None and table_rows(payments) == 0, "the payments table is empty")
    orca.settle()
    orca.mark()
    check(press(SPACE, until=lambda: table_rows(payments) == 1),
          "the payment is added to the payments table")
    said = orca.since(said_with(PAID))
    show("the payment is added", said)
    check(any(PAID in s for s in said), "the payment added is announced with its amount")
    check(focus_name() == ADD_PAYMENT and not any("table" in s for s in said),
          f"the focus stays on the button, the table written is not read ({focus_name()})")
    date = cell_text(payments, 0, 0)
    orca.settle()
    orca.mark()
    check(tab_to_table(backwards=True), "Shift+Tab goes back to the payments table")
    said = orca.since(lambda said: PAID in [s.rstrip(".") for s in said])
    show("Shift+Tab to the payments table", said)
    row = row_read(said, date)
    check(row[:2] == [date, PAID],
          f"the payment's row is read from its date, then its amount ({' | '.join(row)})")
    said = orca.hear("Left", LEFT, expect=said_with(PAID))
    heard = " ".join(said)
    check(AMOUNT_HEAD in heard and PAID in heard and heard.index(AMOUNT_HEAD) < heard.index(PAID)
          and numbers(said) == [PAID], "the amount is read alone, after its column's head")
    orca.mark()
    press(ESCAPE, until=lambda: not showing(book))
    said = orca.since(said_with(BOOK_BUTTON))
    show("Escape", said)
    check(not showing(book), "Escape closes the book")
    check(said_with(BOOK_BUTTON)(said), "the focus goes back to the book's button")


def main():
    program = sys.argv[1]
    folder = os.environ["HOME"]
    display = start_display()
    launcher = start_accessibility_bus()
    speech = start_speech()
    orca = Orca(folder)
    process = None
    try:
        if not pump(2 * WAIT, lambda: orca.process.poll() is not None or bool(orca.spoken())):
            skip(f"Orca said nothing within {2 * WAIT} s of starting")
        if orca.process.poll() is not None:
            skip(f"Orca could not start (status {orca.process.returncode})")
        orca.mark()
        before_keys.append(orca.free)
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_ACCESSIBILITY="1")
        process = subprocess.Popen([program], env=environment)
        Atspi.init()
        listener = Atspi.EventListener.new(on_event)
        listener.register("object:state-changed:focused")
        app = find_application("Mirvalen")
        check(app is not None, "the program is on the AT-SPI bus")
        if app is None:
            return 1
        pump(WAIT, lambda: focus_name() is not None)
        check_window_opening(orca)
        check_zakat_due(orca)
        check_nisab_window(app, orca)
        check_summary_window(app, orca)
        check_concepts_window(app, orca)
        check_book_window(app, orca)
    finally:
        stop(process)
        stop(orca.process)
        stop(speech)
        if os.environ.get("ORCA_TEST_LOG"):
            subprocess.run(["cp", orca.log, os.environ["ORCA_TEST_LOG"]], check=False)
        launcher.terminate()
        display.terminate()
    print(f"orca_test: {len(failures)} failed" if failures else "orca_test: passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
