"""What Orca itself says: the program under Xvfb on a private AT-SPI bus, with Orca running on it
and speaking through speech-dispatcher and espeak-ng into a null audio device, driven by the
keyboard. What Orca spoke is read from its debug log. Run by orca_test.sh inside a private D-Bus
session bus; exits 77 with one line where Orca cannot start."""

import os
import re
import subprocess
import sys
import warnings

from screen_reader_test import (  # noqa: E402  (run beside it)
    Atspi, F2, GLib, SPACE, TAB, check, failures, focus_name, find_application, on_event,
    open_by_keyboard, press, pump, skip, start_accessibility_bus, start_display, tab_to,
    type_text, window_named, WEIGHT_24, ZAKAT_DUE, CONCEPTS_BUTTON, CONCEPTS_TITLE, NISAB_BUTTON,
    NISAB_TITLE)

DOWN, HOME, ESCAPE, LEFT = 0xFF54, 0xFF50, 0xFF1B, 0xFF51
CONTROL_MASK = 1 << 2
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(\{.*\})?$")
NUMBER = re.compile(r"[0-9][0-9.,]*")
NOTIFICATION = "notification"
# Qt's bridge answers the older question for a line of text, not the newer one.
warnings.filterwarnings("ignore", category=DeprecationWarning)
SUMMARY_BUTTON, SUMMARY_TITLE = "ملخص الزكاة", "Mirvalen - ملخص الزكاة"
KINDS_TABLE, VERDICT, GRAND_TOTAL = "أنواع المال", "الحكم", "إجمالي الزكاة المستحقة"
GOLD, AMOUNT_HEAD, AMOUNT, TOTAL = "الذهب", "المبلغ", "13,700.00", "342.50"  # as the summary shows
WEIGHT, PRICE, ZAKAT = "100", "137", "342.5"  # 100 g at 137 a gram: 13700, a fortieth of it
here = os.path.dirname(os.path.abspath(__file__))


class Orca:
    """Orca on the test's buses, and what it said."""

    def __init__(self, folder):
        self.log = os.path.join(folder, "orca-debug.log")
        self.read = 0
        self.process = subprocess.Popen(
            ["/usr/bin/python3", os.path.join(here, "run_orca.py"), self.log,
             os.path.join(folder, "orca-preferences")],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def spoken(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                lines = log.read().splitlines()
        except OSError:
            return []
        return [m.group(1).strip() for m in map(SPOKEN.search, lines) if m]

    def mark(self):
        self.read = len(self.spoken())

    def hear(self, what, key):
        """What Orca says to one key, shown under the check's name."""
        self.mark()
        press(key)
        said = self.since()
        show(what, said)
        return said

    def since(self, settle=2.0):
        """What Orca said since the last mark, once it has said nothing for a while."""
        said = []

        def quiet():
            now = self.spoken()[self.read:]
            changed = now != said
            said[:] = now
            return not changed

        pump(settle)
        while not quiet():
            pump(settle)
        return said


def start_speech():
    """speech-dispatcher of the test's own, on the runtime folder's socket, where Orca finds it."""
    speech = subprocess.Popen(["speech-dispatcher", "--run-single", "--timeout", "0"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
    if not pump(10, lambda: speech.poll() is not None or os.path.exists(socket)):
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


focused = {"node": None}


def on_focus(event):
    if event.type == "object:state-changed:focused" and event.detail1 == 1:
        focused["node"] = event.source


def show(what, said):
    print(f"     {what}: " + " | ".join(said))


def bare(said):
    return [s for s in said if s.rstrip(".").strip() == NOTIFICATION]


def numbers(said):
    return [n.rstrip(".,") for s in said for n in NUMBER.findall(s)]


def line_at(text, offset):
    """The line of the text at the offset, asked as Orca asks (Qt answers no other way)."""
    return Atspi.Text.get_text_at_offset(text, offset, Atspi.TextBoundaryType.LINE_START).content.strip()


def press_with_control(keysym):
    Atspi.generate_keyboard_event(CONTROL_MASK, None, Atspi.KeySynthType.LOCKMODIFIERS)
    press(keysym)
    Atspi.generate_keyboard_event(CONTROL_MASK, None, Atspi.KeySynthType.UNLOCKMODIFIERS)
    pump(0.15)


def tab_to_table():
    """Tab until the focus is in a table: on the table itself, or on the cell it tells of."""
    for _ in range(40):
        node = focused["node"]
        try:
            role = node.get_role() if node is not None else None
        except GLib.Error:
            role = None
        if role in (Atspi.Role.TABLE, Atspi.Role.TABLE_CELL):
            return True
        press(TAB)
        pump(0.3)
    return False


def check_window_opening(orca):
    said = orca.since()
    show("the main window opens", said)
    check(not bare(said), "no bare notification as the main window opens")


def check_zakat_due(orca):
    press(SPACE)  # selects the gold panel
    check(tab_to(WEIGHT_24), "Tab reaches the gold weight field")
    type_text(WEIGHT)
    press(TAB)
    orca.mark()
    type_text(PRICE)
    said = orca.since()
    show("typing the price", said)
    check(any(ZAKAT_DUE in s and ZAKAT in numbers([s]) for s in said),
          f"the zakat due is announced with its value, {ZAKAT}")
    said = orca.hear("F2", F2)
    check(focus_name() == ZAKAT_DUE, "F2 takes the focus to the zakat due")
    check(numbers(said) == [ZAKAT], f"F2 on it speaks the whole number once ({numbers(said)})")
    said = orca.hear("F2 again", F2)
    heard = numbers(said)
    check(heard.count(PRICE) == 1 and not any(PRICE.startswith(n) and n != PRICE for n in heard),
          f"a second F2 goes back to the price, read whole and once ({heard})")


def check_nisab_window(app, orca):
    tab_to(NISAB_BUTTON)
    orca.since()
    orca.mark()
    nisab = open_by_keyboard(app, NISAB_BUTTON, NISAB_TITLE, "nisab")
    said = orca.since()
    show("the nisab window opens", said)
    check(not bare(said), "no bare notification as the nisab window opens")
    check(sum(NISAB_TITLE in s for s in said) == 1, "the nisab window's title is spoken once")
    check(not any("not selected" in s for s in said),
          "the focus enters the methods at the one selected")
    if nisab is None:
        return
    orca.mark()
    press(ESCAPE)
    pump(3, lambda: not nisab.get_state_set().contains(Atspi.StateType.SHOWING))
    said = orca.since()
    show("Escape", said)
    check(not nisab.get_state_set().contains(Atspi.StateType.SHOWING),
          "Escape closes the nisab window")
    check(ZAKAT not in numbers(said), "the zakat due is not announced again")


def check_concepts_window(app, orca):
    tab_to(CONCEPTS_BUTTON)
    orca.since()
    orca.mark()
    concepts = open_by_keyboard(app, CONCEPTS_BUTTON, CONCEPTS_TITLE, "concepts")
    said = orca.since()
    show("the concepts window opens", said)
    check(not bare(said), "no bare notification as the concepts window opens")
    check(not any("check box" in s or "checked" in s for s in said),
          "the topic is no check box")
    check(any("page tab" in s for s in said), "the topic is a page tab")
    if concepts is None:
        return
    said = orca.hear("Tab to the topic's text", TAB)
    pump(1)
    node = focused["node"]
    texts = [node] if node is not None and "Text" in node.get_interfaces() else []
    check(bool(texts), "Tab takes the focus to the topic's text")
    if not texts:
        return
    first = line_at(texts[0], 0)
    check(bool(said) and said[-1].rstrip(".") == first.rstrip("."), "its first line is read")
    said = orca.hear("Down", DOWN)
    caret = Atspi.Text.get_caret_offset(texts[0])
    line = line_at(texts[0], caret)
    check(caret > 0 and line and line != first, "Down takes the caret to the second line")
    check(bool(said) and said[-1].rstrip(".") == line.rstrip("."),
          f"Down reads the second line ({line})")
    orca.mark()
    press_with_control(HOME)
    said = orca.since()
    show("Control+Home", said)
    check(Atspi.Text.get_caret_offset(texts[0]) == 0, "Control+Home goes to the start")
    check(bool(said) and said[-1].rstrip(".") == first.rstrip("."), "the first line is read again")
    orca.mark()
    press(ESCAPE)
    check(pump(5, lambda: window_named(app, "Mirvalen") is not None),
          "Escape goes back to the main window")
    said = orca.since(3)
    show("back in the main window", said)
    check(not bare(said), "no bare notification as the main window comes back")
    check(ZAKAT not in numbers(said), "the last zakat due is not announced again")


def check_summary_window(app, orca):
    tab_to(SUMMARY_BUTTON)
    orca.since()
    orca.mark()
    summary = open_by_keyboard(app, SUMMARY_BUTTON, SUMMARY_TITLE, "summary")
    said = orca.since()
    show("the summary window opens", said)
    check(not bare(said), "no bare notification as the summary window opens")
    check(sum(SUMMARY_TITLE in s for s in said) == 1, "the summary window's title is spoken once")
    if summary is None:
        return
    orca.mark()
    check(tab_to_table(), "Tab reaches the table of kinds")
    said = orca.since()
    show("Tab to the table of kinds", said)
    row = [s.rstrip(".") for s in said[-5:]]
    check(row[:2] == [GOLD, AMOUNT], "the table's first row is read whole, starting with its kind")
    said = orca.hear("Left", LEFT)
    heard = " ".join(said)
    check(AMOUNT_HEAD in heard and AMOUNT in heard and
          heard.index(AMOUNT_HEAD) < heard.index(AMOUNT) and numbers(said) == [AMOUNT],
          "the next cell is read alone, after its column's head")
    orca.mark()
    check(tab_to(VERDICT), "Tab reaches the verdict")
    said = orca.since()
    show("Tab to the verdict", said)
    check(any(TOTAL in numbers([s]) for s in said), "the verdict is read, with the zakat due")
    said = orca.hear("Tab to the grand total", TAB)
    check(focus_name() == GRAND_TOTAL, "the grand total follows the verdict")
    check(any(GRAND_TOTAL in s for s in said) and numbers(said) == [TOTAL],
          f"the grand total is read by its caption and its whole figure, once ({numbers(said)})")
    press(F2)
    orca.since()
    said = orca.hear("F2", F2)
    check(focus_name() == GRAND_TOTAL, "F2 goes to the grand total")
    check(numbers(said) == [TOTAL], f"F2 on it speaks the whole figure once ({numbers(said)})")
    orca.mark()
    press(ESCAPE)
    pump(3, lambda: not summary.get_state_set().contains(Atspi.StateType.SHOWING))
    said = orca.since()
    show("Escape", said)
    check(not summary.get_state_set().contains(Atspi.StateType.SHOWING),
          "Escape closes the summary window")
    check(ZAKAT not in numbers(said), "the zakat due is not announced again")


def main():
    program = sys.argv[1]
    folder = os.environ["HOME"]
    display = start_display()
    launcher = start_accessibility_bus()
    speech = start_speech()
    orca = Orca(folder)
    process = None
    try:
        if not pump(30, lambda: orca.process.poll() is not None or bool(orca.spoken())):
            skip("Orca said nothing within 30 s of starting")
        if orca.process.poll() is not None:
            skip(f"Orca could not start (status {orca.process.returncode})")
        orca.mark()
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_ACCESSIBILITY="1")
        process = subprocess.Popen([program], env=environment)
        Atspi.init()
        listener = Atspi.EventListener.new(on_event)
        listener.register("object:state-changed:focused")
        focus_listener = Atspi.EventListener.new(on_focus)
        focus_listener.register("object:state-changed:focused")
        app = find_application("Mirvalen")
        check(app is not None, "the program is on the AT-SPI bus")
        if app is None:
            return 1
        pump(5, lambda: focus_name() is not None)
        check_window_opening(orca)
        check_zakat_due(orca)
        check_nisab_window(app, orca)
        check_summary_window(app, orca)
        check_concepts_window(app, orca)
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
