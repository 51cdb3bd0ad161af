#!/usr/bin/python3
"""The page in headless Chromium, driven as a user drives it; one scenario
per run:

    scenarios.py SCENARIO BUILD_DIR TESK_LAYOUT [SHOTS_DIR]

BUILD_DIR is the page's build (tools/web --tests): its page/ folder and the
test pages beside it. TESK_LAYOUT (the Linux build's tesk_layout) tells
where the windows' controls lie. looks_like_linux also takes the Linux
build's screenshots of both windows (tests/shots/linux-shots.sh).
"""
import sys

# The modules it takes from the source tree leave no compiled copy there.
sys.dont_write_bytecode = True

import base64
import gzip
import os
import subprocess
import tempfile

from browser import Browser, Failure, address, check, served, wait_for
import serve

HERE = os.path.dirname(os.path.abspath(__file__))
TITLES = {"Frmtesk": "Тескова таблица (Кирвалд®)", "frmabout": "frmabout"}
MAIN_TITLE = "Тескова таблица (Кирвалд®)"
VALUES = ["lblname", "lblgr", "lblpe", "lblam", "lbltk", "lbltt", "lblpl", "lblno"]
IRON = ["Iron", "VIII", "4", "55.847", "3300", "1808", "7874", "26"]
HYDROGEN = ["Hydrogen", "IA", "1", "1.00797", "20.4", "14", "0.08375", "1"]


class Layout:
    """Where the windows' controls lie, as tesk_layout prints it: logical
    pixels within each window's client area."""

    def __init__(self, program):
        shown = subprocess.run([program], capture_output=True, text=True, check=True,
                               env={**os.environ, "QT_QPA_PLATFORM": "offscreen"}).stdout
        self.path = os.path.join(tempfile.mkdtemp(prefix="tesk-layout-"), "layout")
        with open(self.path, "w", encoding="utf-8") as file:
            file.write(shown)
        self.clients, self.controls = {}, {}
        for line in shown.splitlines():
            fields = line.split()
            if fields[1] == "client":
                self.clients[fields[0]] = (int(fields[2]), int(fields[3]))
            elif len(fields) == 7:
                self.controls[(fields[0], fields[1], int(fields[2]))] = tuple(map(int, fields[3:]))


def client(browser, layout, window="Frmtesk"):
    """(x, y, scale): where the window's client area lies in the page, in
    CSS pixels, and the scale it is built at. The client area fills the
    window's width and its bottom, below the menu bar."""
    x, y, width, height = wait_for(f"window {window}", lambda: browser.window_rect(TITLES[window]))
    client_width, client_height = layout.clients[window]
    scale = width / client_width
    return x, y + height - client_height * scale, scale


def point(browser, layout, name, index=-1, window="Frmtesk"):
    """The centre of a control, in the page."""
    x, y, scale = client(browser, layout, window)
    left, top, width, height = layout.controls[(window, name, index)]
    return x + (left + width / 2) * scale, y + (top + height / 2) * scale


def started(browser, server, title=MAIN_TITLE):
    """Opens the page and waits for the main window; returns its client
    rectangle."""
    browser.open(address(server))
    return wait_for(f"window {title}", lambda: browser.window_rect(title))


def values(browser):
    """The eight value labels' texts, as the reader's tree holds them (Qt
    makes each label a read-only text area, whose value is its text)."""
    shown = browser.qt("""
        const found = {};
        for (const e of root.querySelectorAll('textarea[id]'))
            found[e.id.split('.').pop()] = e.value;
        return found;""") or {}
    return [shown.get(name) for name in VALUES]


def announced(browser):
    return browser.js("return [...document.querySelectorAll('#tesk-announcements p')]"
                      ".map(p => p.textContent);")


def count_announcements(browser):
    """From now on, counts every announcement the live region makes."""
    browser.js("""
        window.teskSaid = [];
        new MutationObserver(records => {
            for (const record of records)
                for (const node of record.addedNodes)
                    window.teskSaid.push(node.textContent);
        }).observe(document.getElementById('tesk-announcements'), {childList: true});""")


def said(browser):
    return browser.js("return window.teskSaid;")


def look_up(browser, layout, symbol):
    """Types SYMBOL into the chooser, as a keyboard does, and clicks
    "потвърди"."""
    browser.click(*point(browser, layout, "cmbel"))
    browser.type(symbol)
    browser.click(*point(browser, layout, "cmdok"))


def no_console_errors(browser):
    errors = browser.console_errors()
    check(not errors, f"console errors: {errors}")


def ended_text(browser):
    return browser.shown_text("ended-text") if browser.shown_text("ended") is not None else None


# The scenarios.

def loads_clean(build, layout):
    """The page loads with no console error; the page is named as the window;
    every control has its name in the accessibility tree."""
    with served(os.path.join(build, "page")) as server, Browser() as browser:
        started(browser, server)
        wait_for("the page's title", lambda: browser.driver.title == MAIN_TITLE)
        wait_for("the controls in the accessibility tree",
                 lambda: len(browser.ax_named("button")) >= 5)
        names = {}
        for role, name, _ in browser.ax_named():
            names.setdefault(role, set()).add(name)
        buttons = names.get("button", set())
        for caption in ("потвърди", "изчисти", "Изход", "За програмата:", "Смяна курсор"):
            check(caption in buttons, f"no button {caption} in the tree: {sorted(buttons)}")
        check("Help" in names.get("menuitem", set()), "no menu Help in the tree")
        fields = names.get("textbox", set())
        check("Наименование или съкращение" in fields,
              f"the chooser's field is not named by its caption: {sorted(fields)}")
        check(not any("Enable Screen Reader" in n for n in buttons),
              "Qt's screen reader button is still there")
        browser.click(*point(browser, layout, "cmdabout"))
        wait_for("the About window's boxes named by their captions", lambda: {
            "Автор:", "E-mail:", "IRC Nick:", "Версия:"} <= set(
            name for role, name, _ in browser.ax_named("textbox")))
        check("ok" in set(name for _, name, _ in browser.ax_named("button")), "no button ok")
        no_console_errors(browser)


def looks_up(build, layout):
    """Look-ups by clicks and by keys, read back from the accessibility tree
    and announced once each, the same element again too; "изчисти"; the
    sword pointer as the page's CSS cursor; the About window opens and
    closes."""
    with served(os.path.join(build, "page")) as server, Browser() as browser:
        started(browser, server)
        wait_for("the value labels", lambda: values(browser)[0] is not None)
        count_announcements(browser)
        look_up(browser, layout, "Fe")
        wait_for("iron's values", lambda: values(browser) == IRON)
        wait_for("iron announced", lambda: said(browser) == ["Iron, 26"])
        browser.click(*point(browser, layout, "cmdok"))
        wait_for("iron announced again", lambda: said(browser) == ["Iron, 26"] * 2)

        browser.click(*point(browser, layout, "cmdclear"))
        wait_for("the labels emptied", lambda: values(browser) == [""] * 8)
        check(said(browser) == ["Iron, 26"] * 2, f"clear said something: {said(browser)}")

        # By keys alone: the chooser's text chosen whole and typed over, Tab
        # to "потвърди", Space, then Return.
        browser.click(*point(browser, layout, "cmbel"))
        browser.key("SelectAll")
        browser.type("H")
        browser.key("Tab")
        browser.key("Space")
        wait_for("hydrogen's values", lambda: values(browser) == HYDROGEN)
        wait_for("hydrogen announced", lambda: said(browser)[-1:] == ["Hydrogen, 1"])
        browser.key("Enter")
        wait_for("hydrogen announced again",
                 lambda: said(browser) == ["Iron, 26"] * 2 + ["Hydrogen, 1"] * 2)

        # The sword: the page's CSS cursor over the client area, the 32 x 32
        # picture with its hot spot at its centre; the ordinary pointer again
        # after the second click.
        def cursor():
            return browser.qt("""
                const c = [...root.querySelectorAll('.qt-window-contents')]
                    .map(e => e.style.cursor).find(c => c.startsWith('url('));
                return c || '';""")
        x, y, scale = client(browser, layout)
        browser.click(*point(browser, layout, "cm"))
        browser.move(x + 5, y + 5)
        sword = wait_for("the sword pointer", cursor)
        check(sword.endswith(" 16 16, auto"), f"the sword's hot spot: {sword[-20:]}")
        png = base64.b64decode(sword[len("url(data:image/png;base64,"):sword.index(")")])
        check(png[16:24] == (32).to_bytes(4, "big") * 2, "the sword picture is not 32 x 32")
        browser.click(*point(browser, layout, "cm"))
        browser.move(x + 6, y + 6)
        wait_for("the ordinary pointer", lambda: not cursor())

        browser.click(*point(browser, layout, "cmdabout"))
        wait_for("the About window", lambda: browser.window_rect("frmabout"))
        browser.click(*point(browser, layout, "cmdok1", window="frmabout"))
        wait_for("the About window closed", lambda: not browser.window_rect("frmabout"))
        check(values(browser) == HYDROGEN, "closing About changed the values")
        no_console_errors(browser)


def ends_and_starts_again(build, layout):
    """Escape ends the program; the page says so and offers to start it
    again, which does; "Изход" ends it too."""
    with served(os.path.join(build, "page")) as server, Browser() as browser:
        started(browser, server)
        browser.click(*point(browser, layout, "cmbel"))
        browser.key("Escape")
        text = wait_for("the page's word that the program ended", lambda: ended_text(browser))
        check(text == "Програмата приключи.", f"the page says: {text}")
        check(browser.js("return document.getElementById('screen').hidden"),
              "Qt's screen still shows")
        browser.click(*browser.js("""const r = document.getElementById('restart')
            .getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2];"""))
        wait_for("the main window again", lambda: browser.window_rect(MAIN_TITLE))
        browser.click(*point(browser, layout, "cmdexit"))
        wait_for("the end again", lambda: ended_text(browser) == "Програмата приключи.")
        no_console_errors(browser)


def offline(build, layout):
    """The page can be installed as an app; visited once, it starts again
    with the server gone."""
    with Browser() as browser:
        with served(os.path.join(build, "page")) as server:
            started(browser, server)
            wait_for("the service worker in charge", lambda: browser.js(
                "return !!navigator.serviceWorker && !!navigator.serviceWorker.controller"))
            errors = browser.cdp("Page.getInstallabilityErrors")["installabilityErrors"]
            check(not errors, f"the page cannot be installed: {errors}")
            url = address(server)
        browser.open(url)
        wait_for("the main window with no server", lambda: browser.window_rect(MAIN_TITLE))
        look_up(browser, layout, "Fe")
        wait_for("iron's values offline", lambda: values(browser) == IRON)


def phone(build, layout):
    """On a phone's 360 x 640 page the whole window shows, centred; a tap is
    a click, and text comes from the phone's keyboard."""
    with served(os.path.join(build, "page")) as server, Browser(360, 640) as browser:
        browser.cdp("Emulation.setDeviceMetricsOverride", width=360, height=640,
                    deviceScaleFactor=2, mobile=True)
        browser.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        browser.open(address(server))
        frame = wait_for("the main window's frame", lambda: browser.qt("""
            for (const w of root.querySelectorAll('.qt-window')) {
                if (w.querySelector('.window-name')?.innerText !== arguments[0]) continue;
                const r = w.getBoundingClientRect();
                return [r.left, r.top, r.right, r.bottom];
            }
            return null;""", MAIN_TITLE))
        check(frame[0] >= 0 and frame[1] >= 0 and frame[2] <= 360 and frame[3] <= 640,
              f"the window, frame included, lies at {frame}, beyond the 360 x 640 page")
        check(abs((frame[0] + frame[2]) / 2 - 180) <= 2, f"not centred across: {frame}")
        x, y, scale = client(browser, layout)
        check(scale < 0.6, f"built at scale {scale}, too large for the page")
        browser.tap(*point(browser, layout, "cmbel"))
        browser.insert("Fe")
        browser.tap(*point(browser, layout, "cmdok"))
        wait_for("iron's values", lambda: values(browser) == IRON)
        no_console_errors(browser)


def bad_input(build, layout):
    """Any text in the chooser is handled without an error: a megabyte,
    control characters, emoji, pasted or typed."""
    with served(os.path.join(build, "page")) as server, Browser() as browser:
        started(browser, server)
        look_up(browser, layout, "Fe")
        wait_for("iron's values", lambda: values(browser) == IRON)
        for text in ["x" * (1 << 20), "\u0001\u0007\t\u001b[31mH", "🧪⚗️Fe👩‍🔬", "\u202eeF",
                     "H\u0000"]:
            browser.click(*point(browser, layout, "cmbel"))
            browser.key("SelectAll")
            browser.insert(text)
            browser.click(*point(browser, layout, "cmdok"))
        browser.click(*point(browser, layout, "cmbel"))
        browser.type("🧪")
        browser.click(*point(browser, layout, "cmdok"))
        check(values(browser) == IRON, f"the values changed: {values(browser)}")
        check(browser.window_rect(MAIN_TITLE), "the window is gone")
        no_console_errors(browser)


class WithoutWasmType(serve.Handler):
    extensions_map = {**serve.TYPES, ".wasm": "application/octet-stream"}


def served_badly(build, layout):
    """Served without the .wasm type, the page says so and the program
    runs; with the .wasm file missing, the page says which file."""
    page = os.path.join(build, "page")
    with served(page, WithoutWasmType) as server, Browser() as browser:
        started(browser, server)
        note = wait_for("the page's note", lambda: browser.shown_text("note"))
        check("application/wasm" in note and "tesk.wasm" in note, f"the note says: {note}")
        look_up(browser, layout, "Fe")
        wait_for("iron's values", lambda: values(browser) == IRON)
    with tempfile.TemporaryDirectory() as partial:
        for name in os.listdir(page):
            if name != "tesk.wasm":
                os.symlink(os.path.join(page, name), os.path.join(partial, name))
        with served(partial) as server, Browser() as browser:
            browser.open(address(server))
            text = wait_for("the page's word", lambda: ended_text(browser))
            check("tesk.wasm" in text and "404" in text, f"the page says: {text}")


def error_path(build, layout):
    """A failed step: one message box in the page, with the error's number,
    then the program ends, and the page says so."""
    del layout
    with served(os.path.join(build, "page-tesk_without_pictures")) as server, \
            Browser() as browser:
        browser.open(address(server))
        wait_for("the message box", lambda: browser.window_rect("Тескова таблица"))
        wait_for("the error's number in the box", lambda: any(
            "481" in name + value for _, name, value in browser.ax_named()))
        check(not browser.window_rect(MAIN_TITLE), "the main window opened after the failure")
        browser.key("Enter")
        text = wait_for("the page's word", lambda: ended_text(browser))
        check(text == "Програмата приключи поради грешка (код 1).", f"the page says: {text}")
        no_console_errors(browser)


def looks_like_linux(build, layout, shots):
    """Both windows as the Linux build shows them: the pictures pixel for
    pixel, every text in the same place, at the same size, as dark."""
    with served(os.path.join(build, "page")) as server, Browser() as browser:
        started(browser, server)
        look_up(browser, layout, "Fe")
        wait_for("iron's values", lambda: values(browser) == IRON)
        browser.move(0, 0)
        unlike = []
        for window in ("Frmtesk", "frmabout"):
            if window == "frmabout":
                browser.click(*point(browser, layout, "cmdabout"))
                browser.move(0, 0)
            x, y, _ = client(browser, layout, window)
            width, height = layout.clients[window]
            shot = os.path.join(shots, f"web-{window}.png")
            browser.screenshot((x, y, width, height), shot)
            compare = subprocess.run(
                ["/usr/bin/python3", os.path.join(HERE, "..", "shots", "compare_shots.py"),
                 "alike", window, os.path.join(shots, f"linux-{window}.png"), shot,
                 layout.path])
            if compare.returncode:
                unlike.append(window)
        check(not unlike, f"the page does not look like the Linux build: {unlike}")


def small_download(build, layout):
    """The page's files, as a server sends them compressed, take at most
    4 MB."""
    del layout
    page = os.path.join(build, "page")
    sizes = {}
    for name in sorted(os.listdir(page)):
        with open(os.path.join(page, name), "rb") as file:
            sizes[name] = len(gzip.compress(file.read(), 9))
    total = sum(sizes.values())
    print(f"gzip: {total} bytes; " + ", ".join(f"{n} {s}" for n, s in sizes.items()))
    check(total <= 4_000_000, f"{total} bytes as gzip, more than 4 MB")


SCENARIOS = {f.__name__: f for f in (loads_clean, looks_up, ends_and_starts_again, offline, phone,
                                     bad_input, served_badly, error_path, looks_like_linux,
                                     small_download)}

if __name__ == "__main__":
    name, build, layout_program, *more = sys.argv[1:]
    try:
        SCENARIOS[name](build, Layout(layout_program), *more)
    except Failure as failure:
        print(f"FAIL: {name}: {failure}", file=sys.stderr)
        sys.exit(1)
    print(f"PASS: {name}")
