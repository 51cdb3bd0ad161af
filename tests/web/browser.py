"""Drives the page in headless Chromium as a user does, through its public
interfaces: WebDriver (chromium-driver) for the browser, and the DevTools
protocol for real mouse, touch and key events, the accessibility tree, the
screen and emulated devices. Imported by the browser tests."""
import base64
import contextlib
import json
import os
import shutil
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "dist", "web"))
import serve  # noqa: E402  (the page's own server: dist/web/serve.py)


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, condition, seconds=60):
    """Polls `condition` until it returns something true, and returns that;
    fails saying `what` once `seconds` have passed."""
    deadline = time.monotonic() + seconds
    while True:
        found = condition()
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure(f"no {what} within {seconds} s")
        time.sleep(0.05)


@contextlib.contextmanager
def served(folder, handler=serve.Handler):
    """The folder served on 127.0.0.1 as long as the block runs; yields the
    server, whose address is http://127.0.0.1:PORT/."""
    server = serve.server(folder, 0, handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield server
    finally:
        server.shutdown()
        server.server_close()


def address(server):
    return f"http://127.0.0.1:{server.server_address[1]}/"


class Browser:
    """One headless Chromium with a profile of its own, thrown away at the
    end. Its window is `width` x `height` CSS pixels."""

    def __init__(self, width=1280, height=1024):
        self.profile = tempfile.mkdtemp(prefix="tesk-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic",
                         "--no-first-run", "--disable-background-networking",
                         "--disable-component-update", "--disable-sync",
                         "--disable-dev-shm-usage", f"--user-data-dir={self.profile}",
                         f"--window-size={width},{height}", "--force-device-scale-factor=1"):
            options.add_argument(argument)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.cdp("Emulation.setDeviceMetricsOverride",
                 width=width, height=height, deviceScaleFactor=1, mobile=False)
        self.console = []

    def close(self):
        with contextlib.suppress(Exception):
            self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()

    def cdp(self, command, **parameters):
        return self.driver.execute_cdp_cmd(command, parameters)

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def open(self, url):
        self.driver.get(url)

    # What the console was told since the last call, each entry kept.
    def console_messages(self):
        self.console += self.driver.get_log("browser")
        return self.console

    def console_errors(self):
        return [entry["message"] for entry in self.console_messages()
                if entry["level"] == "SEVERE"]

    # The page's own elements.
    def shown_text(self, element_id):
        return self.js(f"const e = document.getElementById({json.dumps(element_id)});"
                       "return e && !e.hidden ? e.textContent : null;")

    # Qt's elements, in the open shadow root of its screen.
    def qt(self, script, *arguments):
        return self.js("const root = document.querySelector('#qt-shadow-container')?.shadowRoot;"
                       "if (!root) return null;" + script, *arguments)

    def window_rect(self, title):
        """The client rectangle (x, y, width, height) in CSS pixels of Qt's
        window with that title, below its title bar, or None."""
        return self.qt("""
            for (const w of root.querySelectorAll('.qt-window')) {
                const name = w.querySelector('.window-name');
                if (!name || name.innerText !== arguments[0] || w.style.display === 'none')
                    continue;
                const r = w.querySelector('.qt-window-contents').getBoundingClientRect();
                return [r.left, r.top, r.width, r.height];
            }
            return null;""", title)

    # Real input, as the browser gets it from a user.
    def click(self, x, y):
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.cdp("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                     buttons=0 if kind == "mouseReleased" else 1, clickCount=1)

    def move(self, x, y):
        self.cdp("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y, button="none")

    def tap(self, x, y):
        point = [{"x": x, "y": y, "radiusX": 4, "radiusY": 4, "force": 1, "id": 1}]
        self.cdp("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
        self.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    # name: (key, code, virtual key code, text, modifiers)
    KEYS = {"Tab": ("Tab", "Tab", 9, "", 0), "Enter": ("Enter", "Enter", 13, "\r", 0),
            "Escape": ("Escape", "Escape", 27, "", 0), "Space": (" ", "Space", 32, " ", 0),
            "SelectAll": ("a", "KeyA", 65, "", 2)}

    def key(self, name):
        key, code, number, text, modifiers = self.KEYS[name]
        common = {"key": key, "code": code, "windowsVirtualKeyCode": number,
                  "nativeVirtualKeyCode": number, "modifiers": modifiers}
        self.cdp("Input.dispatchKeyEvent", type="keyDown", text=text, **common)
        self.cdp("Input.dispatchKeyEvent", type="keyUp", **common)

    def type(self, text):
        """Key by key, as a keyboard types."""
        for character in text:
            self.cdp("Input.dispatchKeyEvent", type="keyDown", key=character, text=character)
            self.cdp("Input.dispatchKeyEvent", type="keyUp", key=character)

    def insert(self, text):
        """At once, as a phone's keyboard or an input method commits it."""
        self.cdp("Input.insertText", text=text)

    # The accessibility tree, as a screen reader gets it.
    def ax_nodes(self):
        self.cdp("Accessibility.enable")
        return [node for node in self.cdp("Accessibility.getFullAXTree")["nodes"]
                if not node.get("ignored")]

    @staticmethod
    def ax(node, field):
        return (node.get(field) or {}).get("value", "")

    def ax_named(self, role=None):
        """(role, name, value) of every node of the tree with a name or a
        value, of that role if given."""
        found = []
        for node in self.ax_nodes():
            entry = (self.ax(node, "role"), self.ax(node, "name"), self.ax(node, "value"))
            if (entry[1] or entry[2]) and (role is None or entry[0] == role):
                found.append(entry)
        return found

    def screenshot(self, rect, path):
        """That part of the page as the screen shows it, as a PNG file."""
        x, y, width, height = rect
        shot = self.cdp("Page.captureScreenshot", format="png", captureBeyondViewport=False,
                        clip={"x": x, "y": y, "width": width, "height": height, "scale": 1})
        with open(path, "wb") as file:
            file.write(base64.b64decode(shot["data"]))
