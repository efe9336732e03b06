"""What the user sees, read back from the screen. The program runs under Xvfb, with or without a
window manager (MIRVALEN_WINDOW_MANAGER), and a mouse opens each of its windows and each kind of
message box; the screen's own pixels (the root window, read as a screenshot reads it) must show
every one drawn, its text and buttons where the program lays them out, and the window behind
drawn again once it is uncovered. Run by screen_reader_test.sh; exits 77 where the stack cannot
start."""

import datetime
import os
import sys
import time

import gi

from screen_reader_test import (WAIT, check, failures, find_application, has,  # noqa: E402
                                program_on_screen, pump, skip, walk, window_named)

try:
    gi.require_version("Gdk", "3.0")
    from gi.repository import Atspi, Gdk, GLib  # noqa: E402
except (ValueError, ImportError):
    skip("no GDK for Python to read the screen with (gir1.2-gtk-3.0)")

ESCAPE, RETURN = 0xFF1B, 0xFF0D
MAIN_TITLE = "Mirvalen"
WINDOWS = {
    "nisab": ("حساب النصاب", "Mirvalen - حساب النصاب"),
    "summary": ("ملخص الزكاة", "Mirvalen - ملخص الزكاة"),
    "book": ("سجل الزكاة", "Mirvalen - سجل الزكاة"),
    "concepts": ("بعض المفاهيم", "Mirvalen - مفاهيم أساسية"),
}
ABOUT_BUTTON = "حول البرنامج"
EXIT_BUTTON = "خروج"
NO = "لا"
SAVE_PDF = "حفظ PDF"
ADD_PAYMENT = "إضافة الدفعة"
BACK_FROM_CONCEPTS = "عودة للبرنامج"
# A pixel darker than this is ink: a letter, an icon's outline, a border.
INK = 110
# Two readings of one place on the screen differ where a channel moves by more than this.
CHANGED = 48


class Screen:
    """The X server's screen, read through GDK as a screenshot tool reads it."""

    def __init__(self):
        display = Gdk.Display.open(os.environ["DISPLAY"])
        if display is None:
            skip("GDK cannot open the display")
        self.root = display.get_default_screen().get_root_window()
        self.width = self.root.get_width()
        self.height = self.root.get_height()

    def grab(self, rect):
        x, y, w, h = self.clip(rect)
        if w <= 0 or h <= 0:
            return None
        shot = Gdk.pixbuf_get_from_window(self.root, x, y, w, h)
        return Shot(shot) if shot is not None else None

    def clip(self, rect):
        x, y, w, h = rect
        left, top = max(x, 0), max(y, 0)
        return left, top, min(x + w, self.width) - left, min(y + h, self.height) - top

    def save(self, path):
        shot = Gdk.pixbuf_get_from_window(self.root, 0, 0, self.width, self.height)
        if shot is not None:
            shot.savev(path, "png", [], [])


class Shot:
    def __init__(self, pixbuf):
        self.width, self.height = pixbuf.get_width(), pixbuf.get_height()
        self.stride, self.channels = pixbuf.get_rowstride(), pixbuf.get_n_channels()
        self.data = pixbuf.get_pixels()

    # Every other pixel of every other row: a letter is wider than that, and Python is slow.
    def pixels(self):
        for y in range(0, self.height, 2):
            row = y * self.stride
            for x in range(0, self.width, 2):
                at = row + x * self.channels
                yield self.data[at], self.data[at + 1], self.data[at + 2]

    def summary(self):
        """The commonest colour, its share, and the share of ink."""
        counts, ink, total = {}, 0, 0
        for r, g, b in self.pixels():
            counts[(r, g, b)] = counts.get((r, g, b), 0) + 1
            ink += (r * 299 + g * 587 + b * 114) // 1000 < INK
            total += 1
        colour, most = max(counts.items(), key=lambda item: item[1])
        return colour, most / total, ink / total

    def changed_share(self, other):
        if other is None or (self.width, self.height) != (other.width, other.height):
            return 1.0
        changed = total = 0
        for a, b in zip(self.pixels(), other.pixels()):
            changed += max(abs(a[i] - b[i]) for i in range(3)) > CHANGED
            total += 1
        return changed / total


def extents(node):
    box = node.get_extents(Atspi.CoordType.SCREEN)
    return box.x, box.y, box.width, box.height


def drawn(shot):
    """A window drawn shows mostly its light background with some ink on it; one never drawn is
    one flat colour, black on Xvfb."""
    if shot is None:
        return False
    colour, share, ink = shot.summary()
    light = sum(colour) / 3 > 128
    return light and share > 0.3 and 0.0005 < ink < 0.6


def shows_ink(screen, node):
    shot = screen.grab(extents(node))
    return shot is not None and shot.summary()[2] > 0


def wait_drawn(screen, node, what, opened):
    """Waits for the window to show drawn on the screen; says how long after the click it was."""
    ok = pump(WAIT, lambda: drawn(screen.grab(extents(node))))
    seconds = time.monotonic() - opened
    check(ok, f"{what} is drawn on the screen ({seconds:.2f} s after the click)")
    if not ok:
        screen.save(os.path.join(os.environ.get("MIRVALEN_SHOTS", "."), f"undrawn-{what}.png"))
    return ok


def check_whole_on_screen(screen, window, what):
    """A window taller than the screen would hide its lowest controls past the screen's edge."""
    x, y, w, h = extents(window)
    check(x >= 0 and y >= 0 and x + w <= screen.width and y + h <= screen.height,
          f"{what} lies whole on the {screen.width}x{screen.height} screen ({w}x{h} at {x},{y})")


def named(root, name, role=None):
    found = []

    def visit(node):
        if not found and node.get_name() == name and (role is None or node.get_role() == role):
            if has(node, Atspi.StateType.SHOWING):
                found.append(node)

    walk(root, visit)
    return found[0] if found else None


def click(node):
    x, y, w, h = extents(node)
    Atspi.generate_mouse_event(x + w // 2, y + h // 2, "b1c")


def press(node):
    """A button the screen may not show whole is pressed through its action."""
    node.do_action(0)


def key(keysym):
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)


def shown_names(app):
    """The role and title of each window on show; a window that went meanwhile is left out."""
    found = []
    for i in range(app.get_child_count()):
        try:
            window = app.get_child_at_index(i)
            if window is not None and has(window, Atspi.StateType.SHOWING):
                found.append(((window.get_role(), window.get_name()), window))
        except GLib.Error:
            continue
    return found


def new_window(app, known):
    """The window the last action brought up: one on show that was not before."""
    for name, window in shown_names(app):
        if name not in known:
            return window
    return None


def check_box(screen, app, box, what, opened):
    """A message box: drawn, its text and each of its buttons showing ink where they are laid
    out."""
    if not wait_drawn(screen, box, what, opened):
        return
    texts, buttons = [], []
    walk(box, lambda n: texts.append(n) if n.get_role() == Atspi.Role.LABEL
         and n.get_name() else None)
    walk(box, lambda n: buttons.append(n) if n.get_role() == Atspi.Role.PUSH_BUTTON else None)
    check(bool(texts) and all(shows_ink(screen, t) for t in texts),
          f"{what}: its text is drawn where it is laid out")
    check(bool(buttons) and all(shows_ink(screen, b) for b in buttons),
          f"{what}: its buttons are drawn where they are laid out")


def check_uncovered(screen, window, before, what):
    """The window behind a box or dialog is drawn again as it was once the box has gone."""
    rect = extents(window)
    ok = pump(WAIT, lambda: (screen.grab(rect) or before).changed_share(before) < 0.03)
    check(ok, f"the main window is drawn again where {what} uncovered it")
    if not ok:
        screen.save(os.path.join(os.environ.get("MIRVALEN_SHOTS", "."), f"uncovered-{what}.png"))


def open_with(app, button, what):
    """Clicks the button and waits for the window or box it brings up."""
    before = [name for name, _ in shown_names(app)]
    opened = time.monotonic()
    click(button)
    pump(WAIT, lambda: new_window(app, before) is not None)
    window = new_window(app, before)
    check(window is not None, f"{what} comes up")
    return window, opened


def gone(node):
    try:
        return not has(node, Atspi.StateType.SHOWING)
    except GLib.Error:
        return True


def check_message_boxes(screen, app, main):
    baseline = screen.grab(extents(main))
    box, opened = open_with(app, named(main, ABOUT_BUTTON, Atspi.Role.PUSH_BUTTON), "the about box")
    if box is not None:
        check_box(screen, app, box, "the about box", opened)
        answer(box)
        check(pump(WAIT, lambda: gone(box)), "a click on its button closes the about box")
        check_uncovered(screen, main, baseline, "the about box")
    box, opened = open_with(app, named(main, EXIT_BUTTON, Atspi.Role.PUSH_BUTTON),
                            "the exit question")
    if box is not None:
        check_box(screen, app, box, "the exit question", opened)
        no = named(box, NO, Atspi.Role.PUSH_BUTTON)
        check(no is not None, "the exit question has its No button")
        if no is not None:
            click(no)
        check(pump(WAIT, lambda: gone(box)), "No closes the exit question")
        check_uncovered(screen, main, baseline, "the exit question")


def close_dialog(dialog, what):
    key(ESCAPE)
    check(pump(WAIT, lambda: gone(dialog)), f"Escape closes {what}")


def answer(box):
    """Closes a box with a click on its first button: a key in its first moment is not taken."""
    buttons = []
    walk(box, lambda n: buttons.append(n) if n.get_role() == Atspi.Role.PUSH_BUTTON else None)
    if buttons:
        click(buttons[0])


def check_nisab(screen, app, main):
    baseline = screen.grab(extents(main))
    button, title = WINDOWS["nisab"]
    window, opened = open_with(app, named(main, button, Atspi.Role.PUSH_BUTTON), "the nisab window")
    if window is None:
        return
    check(window.get_name() == title, f"the nisab window is titled {title}")
    wait_drawn(screen, window, "the nisab window", opened)
    close_dialog(window, "the nisab window")
    check_uncovered(screen, main, baseline, "the nisab window")


# The summary: drawn; its save dialog, and over it Qt's own question when the file is there.
def check_summary(screen, app, main):
    baseline = screen.grab(extents(main))
    button, title = WINDOWS["summary"]
    window, opened = open_with(app, named(main, button, Atspi.Role.PUSH_BUTTON), "the summary")
    if window is None:
        return
    wait_drawn(screen, window, "the summary", opened)
    check_whole_on_screen(screen, window, "the summary")
    documents = os.path.join(os.environ["HOME"], "Documents")
    os.makedirs(documents, exist_ok=True)
    today = datetime.date.today().isoformat()
    for day in {today, (datetime.date.today() - datetime.timedelta(days=1)).isoformat()}:
        with open(os.path.join(documents, f"ملخص الزكاة {day}.pdf"), "wb") as existing:
            existing.write(b"%PDF-1.4\n")
    before = [name for name, _ in shown_names(app)]
    opened = time.monotonic()
    press(named(window, SAVE_PDF, Atspi.Role.PUSH_BUTTON))
    pump(WAIT, lambda: new_window(app, before) is not None)
    dialog = new_window(app, before)
    check(dialog is not None, "the save dialog comes up")
    if dialog is not None:
        wait_drawn(screen, dialog, "the save dialog", opened)
        before = [name for name, _ in shown_names(app)]
        opened = time.monotonic()
        key(RETURN)
        pump(WAIT, lambda: new_window(app, before) is not None)
        box = new_window(app, before)
        check(box is not None, "saving over a file there asks first")
        if box is not None:
            check_box(screen, app, box, "the file-exists question", opened)
            no = named(box, NO, Atspi.Role.PUSH_BUTTON) or named(box, "&" + NO)
            if no is not None:
                click(no)
            else:
                key(ESCAPE)
            check(pump(WAIT, lambda: gone(box)), "the file-exists question closes")
        key(ESCAPE)
        check(pump(WAIT, lambda: gone(dialog)), "Escape closes the save dialog")
    close_dialog(window, "the summary")
    check_uncovered(screen, main, baseline, "the summary")


# The book: drawn; a payment of nothing brings up an error box over it.
def check_book(screen, app, main):
    baseline = screen.grab(extents(main))
    button, title = WINDOWS["book"]
    window, opened = open_with(app, named(main, button, Atspi.Role.PUSH_BUTTON), "the book")
    if window is None:
        return
    wait_drawn(screen, window, "the book", opened)
    check_whole_on_screen(screen, window, "the book")
    box, opened = open_with(app, named(window, ADD_PAYMENT, Atspi.Role.PUSH_BUTTON),
                            "an error box")
    if box is not None:
        check_box(screen, app, box, "the error box", opened)
        answer(box)
        check(pump(WAIT, lambda: gone(box)), "a click on its button closes the error box")
    close_dialog(window, "the book")
    check_uncovered(screen, main, baseline, "the book")


# The concepts window takes the main window's place, and its back button brings that back.
def check_concepts(screen, app, main):
    button, title = WINDOWS["concepts"]
    window, opened = open_with(app, named(main, button, Atspi.Role.PUSH_BUTTON),
                               "the concepts window")
    if window is None:
        return main
    wait_drawn(screen, window, "the concepts window", opened)
    back, opened = open_with(app, named(window, BACK_FROM_CONCEPTS, Atspi.Role.PUSH_BUTTON),
                             "the main window again")
    if back is not None:
        wait_drawn(screen, back, "the main window again", opened)
    return back or main


def main():
    with program_on_screen(sys.argv[1]):
        Atspi.init()
        screen = Screen()
        started = time.monotonic()
        app = find_application("Mirvalen")
        check(app is not None, "the program is on the AT-SPI bus")
        if app is None:
            return 1
        pump(WAIT, lambda: window_named(app, MAIN_TITLE) is not None)
        main_window = window_named(app, MAIN_TITLE)
        check(main_window is not None, "the main window comes up")
        if main_window is None:
            return 1
        wait_drawn(screen, main_window, "the main window", started)
        check_message_boxes(screen, app, main_window)
        check_nisab(screen, app, main_window)
        check_summary(screen, app, main_window)
        check_book(screen, app, main_window)
        check_concepts(screen, app, main_window)
    print(f"paint_test: {len(failures)} failed" if failures else "paint_test: passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
