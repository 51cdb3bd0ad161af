#!/usr/bin/python3
"""What Orca itself says, driven from the keyboard as a blind user drives it.

    orca_speech.py TESK AUTHOR_NAME AUTHOR_EMAIL AUTHOR_NICK

Runs inside a D-Bus session under X. Starts Orca by its command line, with
preferences of its own (-u) and its debug log (--debug-file), where Orca
writes every string it would speak ("SPEECH OUTPUT: '...'"); the
preferences' orca-customizations.py, Orca's own way of customizing it,
turns the speech server off (Speech Dispatcher without a sound device
stalls Orca after a sentence or two) and has the log written line by line.
Starts the program and presses the keys of each row of a table (xdotool),
then checks what Orca said for them: the phrases it must say, in order,
waited for; those it must say once only; those it must never say. What
Orca says is read as one stream of words, whatever utterances it makes of
them, so that Orca 43 and 48 are held to the same words. Then a user who
types at a quick person's pace: rounds of a symbol, Tab and Space or Return
with no pause for Orca, the same element twice among them, each look-up
said once.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

CAPTION = "Наименование или съкращение"
WAIT = 60  # seconds for what a row must say, on a loaded machine

CUSTOMIZATIONS = """
import orca.debug
import orca.settings
orca.settings.enableSpeech = True
orca.settings.speechServerFactory = None
orca.settings.speechFactoryModules = []
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
"""

LOOKUP = r"[A-Z][a-z]+ \d+"  # "Iron 26": what a look-up says
BUTTON = r"(push )?button"  # at-spi2-core 2.56 names the role "button"


def phrase(*words):
    """A phrase of these words, each a literal or, given as (pattern,), a
    regular expression, between word boundaries."""
    parts = [w[0] if isinstance(w, tuple) else re.escape(w) for w in words]
    return re.compile(r"(?<!\w)" + " ".join(parts) + r"(?!\w)")


def button(name):
    return phrase(*name.split(), (BUTTON,))


def box(caption):
    return phrase(*caption.split(), "read only text")


def rows(name, email, nick):
    """(what is done, keys, must say in this order, must say once, must never say)

    Each move of the focus is a row of its own: Orca passes over a control
    that has lost the focus by the time it comes to present it."""
    chooser = phrase(*CAPTION.split(), ("(editable )?combo box",))
    caption = phrase(*CAPTION.split())
    lookup = re.compile(LOOKUP)
    return [
        ("start: the chooser has the focus", [], [chooser], [caption], []),
        ('"Fe", Tab to "потвърди"', ["type:Fe", "Tab"], [button("потвърди")], [], [lookup]),
        ("Space: Fe looked up", ["space"], [phrase("Iron", "26")], [phrase("Iron", "26")], []),
        ("Shift+Tab back to the chooser", ["shift+Tab"], [chooser, phrase("Fe")], [caption], []),
        ('"H" over "Fe", Tab to "потвърди"', ["ctrl+a", "type:H", "Tab"],
         [button("потвърди")], [], []),
        ("Return: H looked up", ["Return"], [phrase("Hydrogen", "1")], [phrase("Hydrogen", "1")],
         []),
        ("Return again", ["Return"], [phrase("Hydrogen", "1")], [phrase("Hydrogen", "1")], []),
        ('Tab to "изчисти"', ["Tab"], [button("изчисти")], [], []),
        ("Space: cleared", ["space"], [], [], [lookup]),
        ("Shift+Tab twice, back to the chooser", ["shift+Tab", "shift+Tab"],
         [chooser, phrase("H")], [caption], [lookup]),
        ('"Zz" (no symbol) over "H", Tab to "потвърди"', ["ctrl+a", "type:Zz", "Tab"],
         [button("потвърди")], [], [lookup]),
        ("Return: nothing looked up", ["Return"], [], [], [lookup]),
        ('Tab twice, to "За програмата:"', ["Tab", "Tab"], [button("За програмата:")], [],
         [lookup]),
        ("Return: the About window, its first box", ["Return"],
         [phrase("frmabout", "frame"), box("Автор:"), phrase(*name.split())], [],
         [cut(name)]),
    ] + [(f'Tab to the box "{caption}"', ["Tab"], [box(caption), phrase(*text.split())],
          [], [cut(text)])
         for caption, text in (("E-mail:", email), ("IRC Nick:", nick), ("Версия:", "1.2b"))]


# Rounds at a quick person's pace: symbol, Tab, the key that presses
# "потвърди", and what Orca must then say once. The same element comes twice
# in a row. PACE: milliseconds from one key to the next, as a fast typist
# presses them.
PACE = 100
FULL_SPEED = [("Fe", "space", ("Iron", "26")), ("Cu", "Return", ("Copper", "29")),
              ("Cu", "Return", ("Copper", "29")), ("Na", "space", ("Sodium", "11")),
              ("Fe", "Return", ("Iron", "26"))]


def cut(text):
    """`text` without its last character, as a word of its own."""
    return re.compile(r"(?<!\w)" + re.escape(text[:-1]) + r"(?!" + re.escape(text[-1]) + ")")


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def exit_on_signal(number, _frame):
    """Ends by SystemExit, through the finally that ends Orca and the
    program and removes the home."""
    sys.exit(128 + number)


class Speech:
    """What Orca has said so far, from its debug log, as one stream of words:
    the utterances joined, stripped of the punctuation Orca ends a phrase or
    parts a name from a number with."""
    LINE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: ?\{.*\})?$")

    def __init__(self, log):
        self.log = log
        self.utterances = []
        self.text = ""
        self.position = 0

    def read(self):
        try:
            with open(self.log, "rb") as f:
                f.seek(self.position)
                chunk = f.read()
        except FileNotFoundError:
            return self.text
        complete = chunk[:chunk.rfind(b"\n") + 1]  # a line still being written waits
        self.position += len(complete)
        for line in complete.decode("utf-8", errors="replace").splitlines():
            match = self.LINE.search(line)
            if match and match.group(1).strip():
                utterance = match.group(1).strip()
                self.utterances.append(utterance)
                words = re.sub(r"[.,;]+(?=\s|$)", "", utterance).split()
                self.text += " ".join(words) + " "
        return self.text


def find_in_order(text, start, expected):
    """The spans of `expected` said in this order from `start`, or None."""
    found = []
    for pattern in expected:
        match = pattern.search(text, start)
        if match is None:
            return None
        found.append(match.span())
        start = match.end()
    return found


def press(keys, delay=40):
    for key in keys:
        if key.startswith("type:"):
            subprocess.run(["xdotool", "type", "--delay", str(delay), key[5:]], check=True)
        else:
            subprocess.run(["xdotool", "key", key], check=True)


def wait_for(speech, start, expected, what):
    end = time.time() + WAIT
    while (found := find_in_order(speech.read(), start, expected)) is None:
        if time.time() > end:
            print("  said: " + speech.text[start:])
            fail(f"{what}: Orca did not say {[p.pattern for p in expected]}")
        time.sleep(0.05)
    return found


def main():
    tesk, name, email, nick = sys.argv[1:5]
    if not shutil.which("orca"):
        print("SKIP: needs orca: tools/setup --tests installs it", file=sys.stderr)
        sys.exit(77)
    for number in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(number, exit_on_signal)
    home = tempfile.mkdtemp(prefix="orca-home-")
    prefs = os.path.join(home, "orca")
    log = os.path.join(home, "orca-debug.log")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"))
    speech = Speech(log)
    processes = []
    try:
        os.makedirs(prefs)
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as f:
            f.write(CUSTOMIZATIONS)
        # Orca's own words (roles, states) in English, whatever the locale.
        orca_env = dict(env, LC_ALL="C.UTF-8", LANGUAGE="")
        processes.append(subprocess.Popen(["orca", "-u", prefs, "--debug-file", log],
                                          env=orca_env, stdout=subprocess.DEVNULL))
        end = time.time() + WAIT
        while "Screen reader on" not in speech.read():
            if time.time() > end or processes[0].poll() is not None:
                fail("Orca did not start")
            time.sleep(0.05)
        processes.append(subprocess.Popen([tesk], env=dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")))

        rows_in_turn(speech, rows(name, email, nick)[:-5])
        rounds_at_full_speed(speech)
        rows_in_turn(speech, rows(name, email, nick)[-5:])
    finally:
        for process in reversed(processes):
            process.terminate()
            try:
                process.wait(timeout=WAIT)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        # (No log where Orca never started: the home goes all the same.)
        if os.environ.get("TESK_KEEP_ORCA_LOG") and os.path.exists(log):
            shutil.copy(log, os.environ["TESK_KEEP_ORCA_LOG"])
        shutil.rmtree(home, ignore_errors=True)
    print("PASS: what Orca says")


def rows_in_turn(speech, table):
    """Each row's phrases are looked for after the last one the row before
    said. Orca speaks what the program tells it in the order told, so
    whatever else a row makes it say comes before the first phrase of the
    next row: that is where "once" is counted. "Never" reaches back to the
    row before's last phrase, over all a row's keys made Orca say. A row is
    checked once the next has spoken, the last after a second of quiet."""
    begins, firsts, start = [], [], len(speech.read())

    def check(i, end):
        what, keys, _, once, never = table[i]
        text = speech.text
        print(f"{what} ({', '.join(keys) or 'no keys'}):\n  said: {text[begins[i]:end]}")
        for pattern in once:
            count = len(pattern.findall(text, firsts[i], end))
            if count != 1:
                fail(f"{what}: {pattern.pattern!r} said {count} times, not once")
        for pattern in never:
            if bad := pattern.findall(text, begins[i], end):
                fail(f"{what}: said {bad}, which must not be said")

    for i, (what, keys, say, _, _) in enumerate(table):
        press(keys)
        found = wait_for(speech, start, say, what)
        begins.append(start)
        firsts.append(found[0][0] if found else start)
        start = found[-1][1] if found else len(speech.text)
        if i:
            check(i - 1, firsts[i])
    time.sleep(1)
    check(len(table) - 1, len(speech.read()))


def qt_version():
    """The Qt the program runs with, as it tells AT-SPI."""
    import pyatspi
    for app in pyatspi.Registry.getDesktop(0):
        if app and app.name == "tesk":
            return tuple(int(n) for n in app.get_toolkit_version().split(".")[:2])
    fail("the program is not on the accessibility bus")


def rounds_at_full_speed(speech):
    """From "потвърди", rounds of look-ups typed at a quick person's pace,
    with no pause for Orca: back to the chooser, the symbol over what it
    holds, Tab, Space or Return. Each look-up is said once, and no other:
    none missing, stale or doubled. Where the look-up is "потвърди"'s new
    description (Qt before 6.8), the button is presented, as it takes the
    focus, with the element shown before: that one is not counted."""
    lookup = re.compile(LOOKUP)
    announced = qt_version() >= (6, 8)

    def told(text, shown):
        if shown and not announced:
            text = re.sub(button("потвърди").pattern + " " + re.escape(shown), "", text, count=1)
        return lookup.findall(text)

    starts, shown = [], None
    for symbol, key, said in FULL_SPEED:
        starts.append(len(speech.read()))
        subprocess.run(["xdotool", "key", "--delay", str(PACE), "shift+Tab", "ctrl+a", *symbol,
                        "Tab"], check=True)
        if not announced:
            # Orca 43 says a description change once more where it presents
            # the button after the look-up has changed its description: the
            # look-up waits for the button to be heard.
            wait_for(speech, starts[-1], [button("потвърди")], f"{symbol}, Tab at a quick pace")
        subprocess.run(["xdotool", "key", key], check=True)
        result, end = " ".join(said), time.time() + WAIT
        while result not in told(speech.read()[starts[-1]:], shown):
            if time.time() > end:
                print("  said: " + speech.text[starts[-1]:])
                fail(f"{symbol}, Tab, {key} at a quick pace: Orca did not say {result}")
            time.sleep(0.05)
        shown = result
    time.sleep(1)
    starts.append(len(speech.read()))
    shown = None
    for (symbol, key, said), begin, end in zip(FULL_SPEED, starts, starts[1:]):
        text, result = speech.text[begin:end], " ".join(said)
        print(f"{symbol}, Tab, {key} at a quick pace:\n  said: {text}")
        if told(text, shown) != [result]:
            fail(f"{symbol}, Tab, {key} at a quick pace: said {told(text, shown)}, not {result} once")
        shown = result


if __name__ == "__main__":
    main()
