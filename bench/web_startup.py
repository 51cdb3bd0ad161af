#!/usr/bin/python3
"""The page's start-up in headless Chromium, against a bare Qt for
WebAssembly window built the same way (a menu and one label): from the
start of the navigation to the main window's first complete paint (Qt puts
a window's whole picture into its canvas at once, in an animation frame,
which the browser shows as that frame ends), alternating the two pages,
each visit with an empty cache. Prints medians with quartiles and the median of the
per-pair ratios, then each page's size, raw and as gzip.

    web_startup.py WEB_BUILD_DIR [PAIRS]     (default 15)
"""
import sys

# The modules it takes from the source tree leave no compiled copy there.
sys.dont_write_bytecode = True

import gzip
import os
import statistics

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "web"))
from browser import Browser, address, served, wait_for  # noqa: E402

# Records, for each picture a canvas of Qt's takes, when and its size.
HOOK = """
window.teskPaints = [];
const put = CanvasRenderingContext2D.prototype.putImageData;
CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    put.apply(this, args);
    window.teskPaints.push([performance.now(), this.canvas.width, this.canvas.height]);
};
"""


def first_paint(browser, url, title):
    browser.cdp("Network.clearBrowserCache")
    browser.open("about:blank")
    browser.open(url)
    rect = wait_for(f"window {title}", lambda: browser.window_rect(title))
    # The window's own canvas: as large as its client area, or larger.
    return wait_for("its first complete paint", lambda: next(
        (t for t, w, h in browser.js("return window.teskPaints")
         if w >= rect[2] and h >= rect[3]), None))


def quartiles(values, digits=1):
    q = statistics.quantiles(values, n=4, method="inclusive")
    return f"{statistics.median(values):.{digits}f} ({q[0]:.{digits}f}-{q[2]:.{digits}f})"


def size(folder, name):
    with open(os.path.join(folder, name), "rb") as file:
        data = file.read()
    return len(data), len(gzip.compress(data, 9))


def main(build, pairs=15):
    pages = {"tesk": os.path.join(build, "page"), "bare": os.path.join(build, "page-bench_bare")}
    titles = {"tesk": "Тескова таблица (Кирвалд®)", "bare": "bare"}
    times = {"tesk": [], "bare": []}
    with served(pages["tesk"]) as tesk, served(pages["bare"]) as bare, Browser() as browser:
        browser.cdp("Network.enable")
        browser.cdp("Network.setCacheDisabled", cacheDisabled=True)
        browser.cdp("Page.addScriptToEvaluateOnNewDocument", source=HOOK)
        urls = {"tesk": address(tesk), "bare": address(bare)}
        for who in ("bare", "tesk"):  # warm the browser once
            first_paint(browser, urls[who], titles[who])
        for _ in range(int(pairs)):
            for who in ("tesk", "bare"):
                times[who].append(first_paint(browser, urls[who], titles[who]))
    ratios = [t / b for t, b in zip(times["tesk"], times["bare"])]
    print(f"Headless Chromium, {pairs} pairs: medians (quartiles)")
    print(f"  navigation to first complete paint, ms: tesk {quartiles(times['tesk'])}, "
          f"bare window {quartiles(times['bare'])}, ratio (per pair) {quartiles(ratios, 2)}")
    for who, wasm in (("tesk", "tesk.wasm"), ("bare", "bench_bare.wasm")):
        files = sorted(os.listdir(pages[who]))
        raw = sum(size(pages[who], f)[0] for f in files)
        packed = sum(size(pages[who], f)[1] for f in files)
        print(f"  {who}: the page {raw} bytes, {packed} as gzip; {wasm} "
              f"{size(pages[who], wasm)[0]} bytes, {size(pages[who], wasm)[1]} as gzip")


if __name__ == "__main__":
    main(*sys.argv[1:])
