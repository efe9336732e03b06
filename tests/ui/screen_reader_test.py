"""The program as a screen reader meets it: under Xvfb, on a private AT-SPI bus, read and driven
through AT-SPI alone (what Orca uses). Run by screen_reader_test.sh inside a private D-Bus session
bus; exits 77 with one line where the stack cannot start. With MIRVALEN_WINDOW_MANAGER naming a
window manager (openbox, say) it runs under that window manager; by default under none."""

import contextlib
import os
import shutil
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

SKIPPED = 77
TAB, SPACE, F2, RETURN = 0xFF09, 0x20, 0xFFBF, 0xFF0D
WEIGHT_24 = "الوزن بالجرام - عيار 24 قيراط"
ZAKAT_DUE = "إجمالي الزكاة المستحقة"
NOT_NUMERIC = "القيمة المدخلة ليست عددية!"
CONCEPTS_BUTTON = "بعض المفاهيم"
CONCEPTS_TITLE = "Mirvalen - مفاهيم أساسية"
NISAB_BUTTON = "حساب النصاب"
NISAB_TITLE = "Mirvalen - حساب النصاب"
CLOSE_BUTTON = "إغلاق"
# The deadline of every wait, generous for a busy machine; a wait ends as soon as it is met.
WAIT = 30
# A new box swallows keys for 400 ms (kKeysIgnoredByANewBox), timed from before it shows.
KEYS_IGNORED_BY_A_NEW_BOX = 0.5

failures = []
events = []
focus = {"name": None, "node": None, "count": 0}
# The program's events, counted, and what each text insertion brought: how a key is answered.
answers = {"count": 0, "inserted": []}
followers = []
# Waits run before each key: a screen reader hearing keys must answer Qt about each within 100 ms.
before_keys = []

# A call to a busy program waits as long as the tests wait for anything, not libatspi's 0.8 s.
Atspi.set_timeout(WAIT * 1000, WAIT * 1000)


def skip(why):
    print(f"screen_reader_test: skipped: {why}")
    sys.exit(SKIPPED)


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def pump(seconds, until=None):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        if until and until():
            return True
        time.sleep(0.02)
    return bool(until and until())


# -noreset: by default Xvfb resets when its last client leaves and drops any client that connected
# in that moment; the AT-SPI bus launcher is such a client, leaving just as the program arrives.
def start_display():
    read_end, write_end = os.pipe()
    try:
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
             "-noreset"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    except OSError as error:
        skip(f"Xvfb cannot start ({error})")
    os.close(write_end)
    number = os.read(read_end, 16).decode().strip()
    if not number:
        skip("Xvfb found no display to serve")
    os.environ["DISPLAY"] = ":" + number
    return server


def start_accessibility_bus():
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def up():
        reply = session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus", "NameHasOwner",
                                  GLib.Variant("(s)", ("org.a11y.Bus",)), None,
                                  Gio.DBusCallFlags.NONE, -1, None)
        return reply.unpack()[0]

    if not pump(WAIT, up):
        skip("the AT-SPI bus did not start")
    return launcher


# An EWMH window manager names itself on the root window once it manages the screen.
def start_window_manager(command):
    if not command:
        return None
    if shutil.which("xprop") is None:
        skip("xprop is missing (scripts/install-deps installs it)")
    manager = subprocess.Popen([command], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def managing():
        root = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False,
                              capture_output=True, text=True).stdout
        return manager.poll() is not None or "window id" in root

    if not pump(WAIT, managing) or manager.poll() is not None:
        skip(f"{command} did not take the screen")
    return manager


def on_answer(event):
    answers["count"] += 1
    if event.type.startswith("object:text-changed:insert"):
        answers["inserted"].append((event.source, str(event.any_data or "")))


# Listens for the program's events of every kind a key can cause; once is enough.
def follow_program():
    if followers:
        return
    listener = Atspi.EventListener.new(on_answer)
    for kind in ("object:state-changed", "object:text-changed", "object:text-caret-moved",
                 "object:active-descendant-changed", "object:selection-changed", "window:"):
        listener.register(kind)
    followers.append(listener)


def press(keysym, until=None):
    """Sends a key and waits for what it does: until, or without it the program's first event
    after the key. Says whether that came."""
    follow_program()
    for wait in before_keys:
        wait()
    seen = answers["count"]
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)
    return pump(WAIT, until or (lambda: answers["count"] > seen))


def focus_moved(count):
    """A test for press: the focus has moved since focus_count() was count."""
    return lambda: focus["count"] > count


def focus_count():
    return focus["count"]


def focus_node():
    return focus["node"]


# Each character waits for the field it was typed in to take it; it may move the focus on.
def type_text(text):
    for ch in text:
        seen, node = len(answers["inserted"]), focus_node()

        def taken(ch=ch, seen=seen, node=node):
            return any(ch in inserted and (node is None or source == node)
                       for source, inserted in answers["inserted"][seen:])

        press(ord(ch), until=taken)


def walk(node, visit):
    visit(node)
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            walk(child, visit)


def has(node, state):
    return node.get_state_set().contains(state)


# A window that has gone may no longer answer at all.
def showing(window):
    try:
        return has(window, Atspi.StateType.SHOWING)
    except GLib.Error:
        return False


def focused_in(root):
    found = []
    walk(root, lambda n: found.append(n) if has(n, Atspi.StateType.FOCUSED) else None)
    return found


def arabic(text):
    return any("\u0621" <= ch <= "\u064a" for ch in text)


def find_application(name):
    found = []

    def look():
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name:
                found.append(app)
                return True
        return False

    follow_program()
    pump(WAIT, look)
    return found[0] if found else None


def window_named(app, title):
    for i in range(app.get_child_count()):
        window = app.get_child_at_index(i)
        if window is not None and window.get_name() == title and has(window, Atspi.StateType.SHOWING):
            return window
    return None


def focus_name():
    return focus["name"]


# Each Tab waits for the focus to move before the next; a Tab that moves nothing ends the search.
def tab_to(name_start):
    for _ in range(80):
        if (focus_name() or "").startswith(name_start):
            return True
        if not press(TAB, until=focus_moved(focus_count())):
            return False
    return False


def on_event(event):
    try:
        role = event.source.get_role()
        name = event.source.get_name()
    except GLib.Error:
        role, name = None, ""
    events.append((event.type, event.detail1, role, name))
    if event.type == "object:state-changed:focused" and event.detail1 == 1:
        focus["name"] = name
        focus["node"] = event.source
        focus["count"] += 1


def check_names(main):
    unnamed, untrimmed = [], []

    def visit(node):
        name = node.get_name() or ""
        if name != name.strip() or "\n" in name:
            untrimmed.append(repr(name))
        if has(node, Atspi.StateType.FOCUSABLE) and has(node, Atspi.StateType.SHOWING):
            if not arabic(name):
                unnamed.append(f"{node.get_role_name()} {name!r}")

    walk(main, visit)
    check(not unnamed, "every focusable control shown has an Arabic name " + ", ".join(unnamed))
    check(not untrimmed, "no name carries stray blanks or line breaks " + ", ".join(untrimmed))


def check_zakat_due_heard():
    press(SPACE, until=gold_chosen)  # selects the gold panel
    check(tab_to(WEIGHT_24), "Tab reaches the gold weight field")
    type_text("100")
    press(TAB, until=focus_moved(focus_count()))
    price = focus_name()
    events.clear()
    type_text("2")

    def heard():
        return any(e[0] == "object:state-changed:showing" and e[1] == 1
                   and e[2] == Atspi.Role.NOTIFICATION and ZAKAT_DUE in e[3] and "5" in e[3]
                   for e in events)

    check(pump(WAIT, heard), "after a price is typed the zakat due is announced with its value")
    spoken = [e[3] for e in events if e[2] == Atspi.Role.NOTIFICATION and e[1] == 1]
    print("     announced: " + " | ".join(spoken))
    check(focus_name() == price, "the announcement leaves the focus in the price field")
    press(F2, until=lambda: focus_name() == ZAKAT_DUE)
    check(focus_name() == ZAKAT_DUE, "F2 takes the focus to the zakat due")
    press(F2, until=lambda: focus_name() == price)
    check(focus_name() == price, "a second F2 takes it back to the price field")
    return price


# The gold panel's radio button, which has the focus as the window opens, is checked.
def gold_chosen():
    node = focus_node()
    try:
        return node is not None and has(node, Atspi.StateType.CHECKED)
    except GLib.Error:
        return False


def showing_alert(app):
    for i in range(app.get_child_count()):
        window = app.get_child_at_index(i)
        if (window is not None and window.get_role() == Atspi.Role.ALERT
                and has(window, Atspi.StateType.SHOWING)):
            return window
    return None


def check_box_reads_well(box):
    texts, icons = [], []
    walk(box, lambda n: texts.append(n.get_name() or ""))
    walk(box, lambda n: icons.append(n.get_name() or "")
         if n.get_role() in (Atspi.Role.IMAGE, Atspi.Role.ICON) else None)
    check(any(NOT_NUMERIC in text for text in texts), "the box's text is readable")
    check(bool(icons) and all(arabic(name) for name in icons), f"the box's icon is named {icons}")
    pump(WAIT, lambda: bool(focused_in(box)))
    focused = focused_in(box)
    check(len(focused) == 1 and focused[0].get_role() == Atspi.Role.PUSH_BUTTON,
          "only the box's button reports the focus " + str([f.get_role_name() for f in focused]))


# A box ignores the keys of its first moment, which were meant for the field the user typed in.
def answer_box(app, box):
    pump(KEYS_IGNORED_BY_A_NEW_BOX)
    press(RETURN, until=lambda: not showing(box))


# A letter in the price shows the not-a-number box; the price goes back to "0" and asks for the
# focus. Leaving the field then finds the panel empty and shows the no-money box.
def check_focus_after_boxes(app, main, field):
    type_text("x")
    check(pump(WAIT, lambda: showing_alert(app) is not None),
          "a letter in an amount field shows an alert")
    box = showing_alert(app)
    if box is None:
        return
    check_box_reads_well(box)
    answer_box(app, box)
    check(showing_alert(app) is None, "Return closes the box")
    pump(WAIT, lambda: focus_name() == field)
    focused = focused_in(main)
    check(bool(focused), "after the box closes a control of the main window has the focus")
    if focused:
        check(focused[0].get_name() == field, f"it is the field of the entry ({focused[0].get_name()})")
    check(press(TAB, until=lambda: showing_alert(app) is not None),
          "leaving the emptied panel shows an alert")
    box = showing_alert(app)
    if box is not None:
        answer_box(app, box)
    check(showing_alert(app) is None, "Return closes that box too")


# Tabs to a button, presses it and waits for the window it opens to take the keyboard; None when
# the window does not open.
def open_by_keyboard(app, button, title, what):
    check(tab_to(button), f"Tab reaches the {what} button")
    check(press(SPACE, until=lambda: window_named(app, title) is not None),
          f"the {what} window opens")
    window = window_named(app, title)
    if window is not None:
        pump(WAIT, lambda: bool(focused_in(window)))
    return window


# The nisab window, opened and closed from the keyboard, gives the focus back to the button that
# opened it, also where no window manager hands the focus from window to window.
def check_focus_after_nisab(app):
    nisab = open_by_keyboard(app, NISAB_BUTTON, NISAB_TITLE, "nisab")
    if nisab is None:
        return
    check(tab_to(CLOSE_BUTTON), "Tab reaches the nisab window's close button")
    press(SPACE, until=lambda: not showing(nisab))
    check(not showing(nisab), "the close button closes the nisab window")
    pump(WAIT, lambda: focus_name() == NISAB_BUTTON)
    check(focus_name() == NISAB_BUTTON,
          f"the focus goes back to the nisab button ({focus_name()})")


# A topic chosen by key takes the focus to its text, which a screen reader reads as text, whole.
def check_concepts_text_is_read(app):
    concepts = open_by_keyboard(app, CONCEPTS_BUTTON, CONCEPTS_TITLE, "concepts")
    if concepts is None:
        return
    # The first topic button has the focus as the window opens.
    press(SPACE, until=lambda: any("Text" in n.get_interfaces() for n in focused_in(concepts)))
    texts = [n for n in focused_in(concepts) if "Text" in n.get_interfaces()]
    check(bool(texts), "choosing a topic takes the focus to its text")
    if not texts:
        return
    length = Atspi.Text.get_character_count(texts[0])
    whole = Atspi.Text.get_text(texts[0], 0, length)
    check(length > 200 and arabic(whole) and "الزكاة" in whole,
          f"the topic's text is read through the Text interface, whole ({length} characters)")


@contextlib.contextmanager
def program_on_screen(program):
    """The program on a display of its own with an AT-SPI bus, under the window manager
    MIRVALEN_WINDOW_MANAGER names if any; everything started is ended on leaving."""
    display = start_display()
    launcher = start_accessibility_bus()
    manager = start_window_manager(os.environ.get("MIRVALEN_WINDOW_MANAGER"))
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       QT_ACCESSIBILITY="1")
    process = subprocess.Popen([program], env=environment)
    try:
        yield process
    finally:
        process.terminate()
        process.wait(WAIT)
        launcher.terminate()
        if manager:
            manager.terminate()
        display.terminate()


def main():
    with program_on_screen(sys.argv[1]):
        Atspi.init()
        listener = Atspi.EventListener.new(on_event)
        listener.register("object:state-changed:focused")
        listener.register("object:state-changed:showing")
        app = find_application("Mirvalen")
        check(app is not None, "the program is on the AT-SPI bus")
        if app is None:
            return 1
        pump(WAIT, lambda: window_named(app, "Mirvalen") is not None and focus_name() is not None)
        main_window = window_named(app, "Mirvalen")
        check(main_window is not None and bool(focused_in(main_window)),
              "the main window is up with a focused control")
        check(main_window is not None and main_window.get_role() == Atspi.Role.FRAME,
              "the main window is a frame named by its title")
        check_names(main_window)
        price = check_zakat_due_heard()
        check_focus_after_boxes(app, main_window, price)
        check_focus_after_nisab(app)
        check_concepts_text_is_read(app)
    print(f"screen_reader_test: {len(failures)} failed" if failures else "screen_reader_test: passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
