#!/usr/bin/python3
"""What Orca itself says, driven from the keyboard as a blind user drives it.

    orca_speech.py TESK AUTHOR_NAME AUTHOR_EMAIL AUTHOR_NICK

Runs inside a D-Bus session under X. Starts Orca with a private home and no
speech server: Orca then writes every string it would speak to its debug
log ("SPEECH OUTPUT: '...'"), which this reads. Starts the program, presses
the keys of each row of a table (xdotool) and checks what Orca said for
them: the strings it must say, in order, waited for; those it must say once
only; those it must never say. Prints, row by row, what Orca said after the
last string the row before was waiting for, and exits non-zero on the first
difference.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

CAPTION = "Наименование или съкращение"
WAIT = 60  # seconds for what a row must say, on a loaded machine

# Orca 43, as its own launcher starts it, less the launcher's check for
# another Orca of the same user (which fails, or with --replace kills it,
# when another session on the machine runs one) and with a line-buffered
# debug log, so that each line can be read as soon as it is written.
LAUNCHER = """
import sys
from orca import debug
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)
from orca import orca
manager = orca.getSettingsManager()
manager.activate(sys.argv[2], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
"""

# Speech on, but no speech server: Speech Dispatcher without a sound device
# stalls Orca after a sentence or two.
CUSTOMIZATIONS = """
import orca.settings
orca.settings.enableSpeech = True
orca.settings.speechServerFactory = None
orca.settings.speechFactoryModules = []
"""

LOOKUP = re.compile(r"^[A-Z][a-z]+, \d+\.?$")  # "Iron, 26": what a look-up says


def whole(text):
    """An utterance that holds `text` whole."""
    return re.compile(r"(?<!\w)" + re.escape(text) + r"(?!\w)")


def cut(text):
    """An utterance that holds `text` without its last character."""
    return re.compile(r"(?<!\w)" + re.escape(text[:-1]) + r"(?!" + re.escape(text[-1]) + ")")


def rows(name, email, nick):
    """(what is done, keys, must say in this order, must say once, must never say)

    Each move of the focus is a row of its own: Orca passes over a control
    that has lost the focus by the time it comes to present it."""
    chooser = CAPTION + " editable combo box."
    return [
        ("start: the chooser has the focus", [], [chooser], [CAPTION], []),
        ('"Fe", Tab to "потвърди"', ["type:Fe", "Tab"], ["потвърди push button."], [], [LOOKUP]),
        ("Space: Fe looked up", ["space"], ["Iron, 26"], ["Iron, 26"], []),
        ("Shift+Tab back to the chooser", ["shift+Tab"], [chooser, "Fe."], [CAPTION], []),
        ('"H" over "Fe", Tab to "потвърди"', ["ctrl+a", "type:H", "Tab"],
         ["потвърди push button."], [], []),
        ("Return: H looked up", ["Return"], ["Hydrogen, 1"], ["Hydrogen, 1"], []),
        ("Return again", ["Return"], ["Hydrogen, 1"], ["Hydrogen, 1"], []),
        ('Tab to "изчисти"', ["Tab"], ["изчисти push button."], [], []),
        ("Space: cleared", ["space"], [], [], [LOOKUP]),
        ("Shift+Tab twice, back to the chooser", ["shift+Tab", "shift+Tab"], [chooser, "H."],
         [CAPTION], [LOOKUP]),
        ('"Zz" (no symbol) over "H", Tab to "потвърди"', ["ctrl+a", "type:Zz", "Tab"],
         ["потвърди push button."], [], [LOOKUP]),
        ("Return: nothing looked up", ["Return"], [], [], [LOOKUP]),
        ('Tab twice, to "За програмата:"', ["Tab", "Tab"], ["За програмата: push button."], [],
         [LOOKUP]),
        ("Return: the About window, its first box", ["Return"],
         ["frmabout frame.", "Автор: read only text.", whole(name)], [], [cut(name)]),
    ] + [(f'Tab to the box "{caption}"', ["Tab"], [f"{caption} read only text.", whole(text)],
          [], [cut(text)])
         for caption, text in (("E-mail:", email), ("IRC Nick:", nick), ("Версия:", "1.2b"))]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


class Speech:
    """What Orca has said so far, from its debug log."""
    LINE = re.compile(r"SPEECH OUTPUT: '(.*)' ?(\{.*\})?$")

    def __init__(self, log):
        self.log = log
        self.said = []
        self.position = 0

    def read(self):
        try:
            with open(self.log, "rb") as f:
                f.seek(self.position)
                chunk = f.read()
        except FileNotFoundError:
            return self.said
        complete = chunk[:chunk.rfind(b"\n") + 1]  # a line still being written waits
        self.position += len(complete)
        for line in complete.decode("utf-8", errors="replace").splitlines():
            match = self.LINE.search(line)
            if match:
                self.said.append(match.group(1).strip())
        return self.said


def matches(expected, utterance):
    return expected.search(utterance) if isinstance(expected, re.Pattern) else expected == utterance


def shown(expected):
    return expected.pattern if isinstance(expected, re.Pattern) else repr(expected)


def find_in_order(said, start, expected):
    """The indexes of `expected` said in this order from `start`, or None."""
    found = []
    for item in expected:
        index = next((i for i in range(start, len(said)) if matches(item, said[i])), None)
        if index is None:
            return None
        found.append(index)
        start = index + 1
    return found


def press(keys):
    for key in keys:
        if key.startswith("type:"):
            subprocess.run(["xdotool", "type", "--delay", "40", key[5:]], check=True)
        else:
            subprocess.run(["xdotool", "key", key], check=True)


def main():
    tesk, name, email, nick = sys.argv[1:5]
    home = tempfile.mkdtemp(prefix="orca-home-")
    prefs = os.path.join(home, "orca")
    os.makedirs(prefs)
    with open(os.path.join(prefs, "orca-customizations.py"), "w") as f:
        f.write(CUSTOMIZATIONS)
    log = os.path.join(home, "orca-debug.log")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"))
    speech = Speech(log)
    processes = []
    try:
        # Orca's own words (roles, states) in English, whatever the locale.
        orca_env = dict(env, LC_ALL="C.UTF-8", LANGUAGE="")
        processes.append(
            subprocess.Popen(["/usr/bin/python3", "-c", LAUNCHER, log, prefs], env=orca_env))
        end = time.time() + WAIT
        while "Screen reader on." not in speech.read():
            if time.time() > end or processes[0].poll() is not None:
                fail("Orca did not start")
            time.sleep(0.05)
        processes.append(subprocess.Popen([tesk], env=dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")))

        # Each row's strings are looked for after the last one the row
        # before said. Orca speaks what the program tells it in the order
        # told, so whatever else a row makes it say comes before the first
        # string of the next row: that is where "once" is counted. "Never"
        # reaches back to the row before's last string, over all a row's
        # keys made Orca say. A row is checked once the next has spoken.
        table = rows(name, email, nick)
        begins, firsts, start = [], [], len(speech.said)

        def check(i, end):
            what, keys, _, once, never = table[i]
            said = speech.said
            print(f"{what} ({', '.join(keys) or 'no keys'}):")
            for utterance in said[begins[i]:end]:
                print(f"  said: {utterance}")
            for text in once:
                count = sum(text in utterance for utterance in said[firsts[i]:end])
                if count != 1:
                    fail(f"{what}: {text!r} said {count} times, not once")
            for pattern in never:
                bad = [u for u in said[begins[i]:end] if pattern.search(u)]
                if bad:
                    fail(f"{what}: said {bad}, which must not be said")

        for i, (what, keys, say, _, _) in enumerate(table):
            press(keys)
            end = time.time() + WAIT
            while (found := find_in_order(speech.read(), start, say)) is None:
                if time.time() > end:
                    if i:
                        check(i - 1, len(speech.said))
                    print("\n".join("  said: " + s for s in speech.said[start:]))
                    fail(f"{what}: Orca did not say {[shown(s) for s in say]}")
                time.sleep(0.05)
            begins.append(start)
            firsts.append(found[0] if found else start)
            start = found[-1] + 1 if found else start
            if i:
                check(i - 1, firsts[i])
        check(len(table) - 1, len(speech.read()))
    finally:
        for process in reversed(processes):
            process.terminate()
            try:
                process.wait(timeout=WAIT)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        shutil.rmtree(home, ignore_errors=True)
    print("PASS: what Orca says")


if __name__ == "__main__":
    main()
