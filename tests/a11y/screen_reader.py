#!/usr/bin/python3
"""The real program as a screen reader sees it, through AT-SPI.

    screen_reader.py keyboard TESK TESK_LAYOUT   (under X, keys by xdotool)
    screen_reader.py actions TESK TESK_LAYOUT    (any platform, AT-SPI actions only)

Runs inside a D-Bus session. Reads every control a reader is told about at
start, after a look-up of "Fe" and after "изчисти": its role, its name (for
a value, exactly its shown text, empty when empty), the caption that labels
it and its description; records what the reader is told after the look-up;
and, in "keyboard" mode, the About window's text boxes. Prints what it found
and exits non-zero on the first difference.
"""
import os
import signal
import subprocess
import sys
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError as missing:
    print(f"SKIP: needs {missing.name}: tools/setup --tests installs python3-pyatspi", file=sys.stderr)
    sys.exit(77)

HEADING = "Наименование или съкращение"
# Iron's row, in cell order: name, group, period, atomic mass, boiling and
# melting temperature, density, atomic number.
IRON = ["Iron", "VIII", "4", "55.847", "3300", "1808", "7874", "26"]

# control: role, name (None: the value shown), labelled by, description
MAIN = {
    "cmbel": ("combo box", HEADING, HEADING, ""),
    "lblname": ("label", None, None, "Елемент"),
    "lblno": ("label", None, None, "Атомен номер"),
    "lblgr": ("label", None, "Група", ""),
    "lblpe": ("label", None, "Период", ""),
    "lblam": ("label", None, "атомна маса", "г/мол"),
    "lbltk": ("label", None, "T кипене", "K"),
    "lbltt": ("label", None, "Т Топене", "K"),
    "lblpl": ("label", None, "Плътност", "кг/к.м."),
    "cmdok": ("push button", "потвърди", None, None),  # description: what is shown
}
ABOUT = {
    ("Text1", 0): ("text", "Автор:", "Автор:", ""),
    ("Text1", 1): ("text", "E-mail:", "E-mail:", ""),
    ("Text1", 2): ("text", "IRC Nick:", "IRC Nick:", ""),
    ("Text1", 3): ("text", "Версия:", "Версия:", ""),
}


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def exit_on_signal(number, _frame):
    """Ends by SystemExit, through the finally that ends the program."""
    sys.exit(128 + number)


def pump(seconds=0.05):
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        if not context.iteration(False):
            time.sleep(0.005)


def wait_until(condition, what, seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        pump()
        try:
            if condition():
                return
        except Exception:  # the tree may be changing under us
            pass
    fail("timed out waiting for " + what)


def find(root, role, name):
    for child in root:
        if child is not None and child.getRoleName() == role and child.name == name:
            return child
    return None


def controls(container, window, layout):
    """The container's children by control (name, index), in the order the
    program creates them, which tesk_layout prints."""
    names = [(f[1], int(f[2])) for f in layout if f[0] == window and f[1] not in ("client", "cells")]
    children = [container.getChildAtIndex(i) for i in range(container.childCount)]
    if len(children) != len(names):
        fail(f"{window}: {len(children)} accessible children, {len(names)} controls")
    return dict(zip(names, children))


def labelled_by(accessible):
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return relation.getTarget(0).name
    return None


def check(table, found, shown, moment):
    for key, (role, name, label, description) in table.items():
        accessible = found[key if isinstance(key, tuple) else (key, -1)]
        if name is None:
            name = shown.get(key, "")
        if key == "cmdok":
            description = shown.get("described", "")
        # at-spi2-core 2.56 names a push button's role "button".
        role_name = {"button": "push button"}.get(accessible.getRoleName(), accessible.getRoleName())
        seen = (role_name, accessible.name, labelled_by(accessible), accessible.description)
        if seen != (role, name, label, description):
            fail(f"{moment}: {key} is {seen}, not {(role, name, label, description)}")
        print(f"  {moment}: {key}: {seen}")


def main():
    for number in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(number, exit_on_signal)
    mode, tesk, layout_tool = sys.argv[1:4]
    layout = [line.split() for line in subprocess.run(
        [layout_tool], capture_output=True, text=True, check=True).stdout.splitlines()]
    # Which label shows which cell.
    cells = next(f[2:] for f in layout if f[:2] == ["Frmtesk", "cells"])
    iron = dict(zip(cells, IRON, strict=True))
    told = []

    def listen(event):
        source = event.source
        told.append((event.type, source.getRoleName() if source else "", source.name if source else "",
                     event.any_data if isinstance(event.any_data, str) else type(event.any_data).__name__))

    for kind in ("focus:", "object:state-changed:focused", "object:property-change:accessible-name",
                 "object:property-change:accessible-description", "object:announcement"):
        pyatspi.Registry.registerEventListener(listen, kind)

    program = subprocess.Popen([tesk], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        app = None

        def started():
            nonlocal app
            app = find(desktop, "application", "tesk")
            return app is not None and find(app, "frame", "Тескова таблица (Кирвалд®)") is not None
        wait_until(started, "the main window")
        frame = find(app, "frame", "Тескова таблица (Кирвалд®)")
        client = next(c for c in frame if c.getRoleName() == "filler")
        main_window = controls(client, "Frmtesk", layout)

        check(MAIN, main_window, {}, "at start")

        cmdok = main_window[("cmdok", -1)]
        if mode == "keyboard":
            # As a user who cannot see the screen: type into the chooser,
            # which has the focus, then Tab to "потвърди" and press Space.
            chooser = main_window[("cmbel", -1)]
            wait_until(lambda: chooser.getChildAtIndex(1).getState().contains(pyatspi.STATE_FOCUSED),
                       "focus in the chooser")
            subprocess.run(["xdotool", "type", "--delay", "30", "Fe"], check=True)
            wait_until(lambda: chooser.getChildAtIndex(1).queryText().getText(0, -1) == "Fe", "typing")
            subprocess.run(["xdotool", "key", "Tab"], check=True)
            wait_until(lambda: cmdok.getState().contains(pyatspi.STATE_FOCUSED), "focus on потвърди")
            del told[:]
            subprocess.run(["xdotool", "key", "space"], check=True)
        else:
            edit = main_window[("cmbel", -1)].getChildAtIndex(1)
            edit.queryEditableText().setTextContents("Fe")
            del told[:]
            cmdok.queryAction().doAction(0)
        # Where Qt's bridge announces (6.8 and later), the result is an
        # announcement from the focused button; before, the button's new
        # description, whose event carries the text a reader says.
        announces = [int(n) for n in app.get_toolkit_version().split(".")[:2]] >= [6, 8]
        told_result = "object:announcement" if announces else "accessible-description"
        wait_until(lambda: any(e[0].endswith(told_result) and e[2] == "потвърди"
                               and e[3] == "Iron, 26" for e in told), "the look-up of Fe")
        pump(0.5)  # what else arrives
        print(f"  told after the look-up (Qt {app.get_toolkit_version()}):")
        for event in told:
            print("    " + repr(event))
        if sum(e[0].endswith(("announcement", "accessible-description")) and e[3] == "Iron, 26"
               for e in told) != 1:
            fail("the reader was told the look-up's result other than once")
        check(MAIN, main_window, dict(iron, described="" if announces else "Iron, 26"), "after Fe")

        cmdclear = main_window[("cmdclear", -1)]
        if mode == "keyboard":
            subprocess.run(["xdotool", "key", "Tab"], check=True)
            wait_until(lambda: cmdclear.getState().contains(pyatspi.STATE_FOCUSED), "focus on изчисти")
            subprocess.run(["xdotool", "key", "space"], check=True)
        else:
            cmdclear.queryAction().doAction(0)
        wait_until(lambda: main_window[("lblname", -1)].name == "", "the clear")
        check(MAIN, main_window, {}, "after изчисти")

        main_window[("cmdabout", -1)].queryAction().doAction(0)
        wait_until(lambda: find(app, "frame", "frmabout") is not None, "the About window")
        about = find(app, "frame", "frmabout")
        check(ABOUT, controls(about, "frmabout", layout), {}, "About")
    finally:
        program.terminate()
        program.wait()
    print("PASS: screen reader (" + mode + ")")


if __name__ == "__main__":
    main()
