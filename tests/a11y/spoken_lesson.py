# SPDX-License-Identifier: GPL-3.0-or-later
# A keyboard lesson with the screen reader Orca listening: what a blind learner hears after each
# key. Orca runs in German with its speech going through speech-dispatcher into a file (a generic
# output module that appends each utterance instead of synthesising it); the keys are real X
# input (xdotool). After every key the test waits until Orca has been quiet for a moment and
# compares what it said with what the key changed; at the end it walks the tree as Orca does
# (tree_walk.py) for nameless, same-named, English or wrongly focusable objects. Every process
# it starts it ends by its id.
#
# Runs inside on_accessibility_bus.sh (its own X server, session bus and accessibility bus).
#
#   spoken_lesson.py LUMETRA [--page] [--keep DIR] [--keys 'KEY...']
#   --page: LUMETRA opens the program's page in a browser (open_page.sh), and the page's lesson
#   is played; --keep: copies the speech and Orca's log to DIR; --keys: plays these xdotool keys
#   instead of the lesson and prints what was said, checking nothing
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import tree_walk

SKIP = 77


def need(*tools):
    for tool in tools:
        if not shutil.which(tool):
            print(f"missing: {tool} (tools/ensure-packages test installs it)")
            sys.exit(SKIP)


def german_locale(root):
    """The name of a German UTF-8 locale and, if the system has none, the folder of one built
    privately (LOCPATH)."""
    have = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    for name in have:
        if name.lower().replace("-", "") in ("de_de.utf8",):
            return name, None
    path = os.path.join(root, "locale")
    os.makedirs(path)
    built = subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", os.path.join(path, "de_DE.UTF-8")],
                           capture_output=True, text=True, timeout=120)
    if not os.path.isdir(os.path.join(path, "de_DE.UTF-8")):
        print("could not build a German locale:", built.stderr.strip())
        sys.exit(SKIP)
    return "de_DE.UTF-8", path


def speech_config(root, spoken):
    """A speech-dispatcher configuration whose one output module appends every utterance, one
    line each, to the file spoken."""
    conf = os.path.join(root, "speechd")
    os.makedirs(os.path.join(conf, "modules"))
    with open(os.path.join(conf, "speechd.conf"), "w") as f:
        f.write('AddModule "record" "sd_generic" "record.conf"\n'
                'DefaultModule record\nDefaultLanguage "de"\nLogLevel 2\n'
                # No sound card: the module's audio goes to libao's null driver (see .libao).
                'AudioOutputMethod "libao"\n'
                'SymbolsPreproc "char"\nSymbolsPreprocFile "symbols.dic"\nSymbolsPreprocFile "orca.dic"\n'
                'SymbolsPreprocFile "orca-chars.dic"\n')
    with open(os.path.join(conf, "modules", "record.conf"), "w") as f:
        # $DATA arrives with its single quotes escaped for the shell.
        f.write(f'GenericExecuteSynth "printf \'%s\\\\n\' \\\'$DATA\\\' >> {spoken}"\n'
                'AddVoice "de" "male1" "record"\nGenericLanguage "de" "de" "utf-8"\n')
    return conf


def orca_prefs(root):
    """Orca's settings: speech on through speech-dispatcher, no echo of the keys typed, so that
    what it says after a key is the program's answer."""
    prefs = os.path.join(root, "orca")
    os.makedirs(prefs)
    general = {"enableSpeech": True, "enableKeyEcho": False, "enableEchoByCharacter": False,
               "enableEchoByWord": False, "enableTutorialMessages": False, "enableMnemonicSpeaking": True,
               "speechServerFactory": "orca.speechdispatcherfactory", "keyboardLayout": 1,
               "onlySpeakDisplayedText": False, "verbalizePunctuationStyle": 3}
    with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
        json.dump({"general": general, "profiles": {"default": dict(general, profile=["Default", "default"])},
                   "pronunciations": {}, "keybindings": {}}, f)
    return prefs


class Lesson:
    def __init__(self, lumetra, root):
        self.root = root
        self.spoken = os.path.join(root, "spoken.txt")
        open(self.spoken, "w").close()
        self.processes = []
        env = dict(os.environ)
        for name in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"):
            env[name] = os.path.join(root, name.lower())
            os.makedirs(env[name], mode=0o700)
        with open(os.path.join(env["HOME"], ".libao"), "w") as f:
            f.write("default_driver=null\n")
        locale, locpath = german_locale(root)
        env.update(LANG=locale, LANGUAGE="de", LC_ALL=locale)
        if locpath:
            env["LOCPATH"] = locpath
        socket = os.path.join(env["XDG_RUNTIME_DIR"], "speechd.sock")
        env["SPEECHD_ADDRESS"] = "unix_socket:" + socket
        self.env = env
        self.start(["speech-dispatcher", "-s", "-t", "0", "-C", speech_config(root, self.spoken),
                    "-c", "unix_socket", "-S", socket, "-L", root])
        self.wait_for(lambda: os.path.exists(socket), 10, "speech-dispatcher did not open its socket")
        self.start(["orca", "--replace", "-u", orca_prefs(root), "--debug-file", os.path.join(root, "orca.log")])
        self.wait_for(lambda: self.heard(), 90, "Orca said nothing after its start")
        self.quiet()
        program_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.start([lumetra], program_env)
        self.wait_for(lambda: "Farbwahl OK?" in " ".join(self.heard()), 60, "Orca did not speak the window")
        self.quiet()

    def start(self, command, env=None):
        self.processes.append(subprocess.Popen(command, env=env or self.env, stdout=subprocess.DEVNULL,
                                               stderr=open(os.path.join(self.root, os.path.basename(command[0]) + ".err"), "w")))

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        # speech-dispatcher may leave a forked copy of itself and its output module behind; each
        # names this lesson's folder in its arguments, so they are found and ended by their ids.
        for pid in self.strays():
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass

    def strays(self):
        found = []
        for entry in os.listdir("/proc"):
            try:
                with open(f"/proc/{entry}/cmdline", "rb") as f:
                    if self.root.encode() in f.read():
                        found.append(int(entry))
            except (OSError, ValueError):
                continue
        return found

    def heard(self):
        with open(self.spoken, encoding="utf-8", errors="replace") as f:
            return [line.strip() for line in f if line.strip()]

    @staticmethod
    def wait_for(condition, seconds, failure):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if condition():
                return
            time.sleep(0.1)
        raise AssertionError(failure)

    def quiet(self, settle=1.0, limit=10, first=None):
        """Waits until Orca has said something after the first lines heard, then until it has
        been quiet for settle seconds (all within limit seconds)."""
        end = time.monotonic() + limit
        first = len(self.heard()) if first is None else first
        last, since = len(self.heard()), time.monotonic()
        while time.monotonic() < end and (last == first or time.monotonic() - since < settle):
            time.sleep(0.1)
            now = len(self.heard())
            if now != last:
                last, since = now, time.monotonic()

    def key(self, key, expected=()):
        """Presses key and returns what Orca said after it, as one text: once every expected
        text has been said (a loaded machine may speak late) and Orca has been quiet for a
        moment, or after 15 seconds."""
        before = len(self.heard())
        if key.startswith("hold:"):
            # Held down for a while: the X server repeats it.
            _, name, seconds = key.split(":")
            subprocess.run(["xdotool", "keydown", name], env=self.env, check=True, timeout=10)
            time.sleep(float(seconds))
            subprocess.run(["xdotool", "keyup", name], env=self.env, check=True, timeout=10)
        else:
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], env=self.env, check=True, timeout=10)
        said = lambda: " | ".join(self.heard()[before:])
        end = time.monotonic() + 15
        while expected and time.monotonic() < end and not said_in_order(said(), expected):
            time.sleep(0.1)
        self.quiet(limit=max(1.0, end - time.monotonic()), first=before)
        return said()


def said_in_order(said, expected):
    at = 0
    for text in expected:
        found = said.find(text, at)
        if found < 0:
            return False
        at = found + len(text)
    return True


# The lesson: each key, and what Orca must say after it (every text, in this order) and what it
# must not say. Orca's "where am I" is KP_Enter in its desktop layout, and its flat review the
# keypad with Num Lock off: the keys are named by what they type then (KP_Home is 7, KP_Prior 9).
# Named by their digits, xdotool would switch Num Lock on to type them, and with Num Lock on the
# keypad types digits, which Orca leaves to the program.
LESSON = [
    # The colour choice as the orientation says: Shift+Tab, the arrows, Enter.
    ("shift+Tab", ["Farbwahl", "Gelb"], []),
    ("Down", ["Rot"], []),
    ("Down", ["Grün"], []),
    ("Down", ["Blau"], []),
    # The window takes the focus: its description is now the key for the state alone.
    ("Return", ["Lumetra Rahmen", "F2 sagt den Stand.", "Farbe Blau bestätigt", "Anzahl der Bitstellen"],
     ["Farbwahl OK?", "Lumetra zeigt"]),
    ("plus", ["Anzahl der Bitstellen 2"], []),
    ("shift+Tab", ["Bit 0", "Wertigkeit 1, aus, Gesamtwert 0"], []),
    ("space", ["Wertigkeit 1, an, Gesamtwert 1"], ["ausgewählt"]),
    ("shift+Tab", ["Bit 1", "Wertigkeit 2, aus, Gesamtwert 1"], []),
    ("space", ["Wertigkeit 2, an, Gesamtwert 3"], ["ausgewählt"]),
    # Flat review, line by line upwards from the status bar: every read-out with its value, the
    # count and the indicator's colour, read without touching the board.
    ("Insert+KP_Prior", ["Statusleiste"], []),
    ("KP_Home", ["Aktuell geschaltener Gesamtwert: 3"], []),
    ("KP_Home", ["Schließen ausgewählt Blau"], []),
    ("KP_Home", ["1"], []),  # the highest power's exponent, set above its caption
    ("KP_Home", ["Aktuell geschaltener Bitwert: 2"], []),
    ("KP_Home", ["höchste Potenz von 2"], []),
    ("KP_Home", ["Aktuell geschaltenes Bit: 1"], []),
    ("KP_Home", ["nicht ausgewählt Gelb"], []),
    ("KP_Home", ["Anzahl der Bitstellen 2"], []),
    ("KP_Home", ["blau"], []),  # the indicators of the bits that are on
    ("KP_Enter", ["Bit 1", "Wertigkeit 2, an, Gesamtwert 3"], []),
    # The whole state in one message; the focus stays where it is.
    ("F2", ["Gesamtwert 3 gleich 2 plus 1.", "Farbe Blau.", "Zuletzt geschaltet Bit 1, Bitwert 2.",
            "Anzahl der Bitstellen 2, höchste Potenz von 2: 1."], ["Außerhalb", "Bit 1 Druckknopf"]),
    ("KP_Enter", ["Bit 1", "Wertigkeit 2, an, Gesamtwert 3"], []),
    ("plus", ["Anzahl der Bitstellen 3"], ["Wertigkeit"]),
    # The count's news does not stick to the focused button.
    ("KP_Enter", ["Bit 1", "Wertigkeit 2, an, Gesamtwert 3"], ["Anzahl"]),
    ("minus", ["Anzahl der Bitstellen 2"], ["bleibt an"]),
    # The focused Bit 1 leaves play while on: it stays on and counts, and the focus is on the
    # window, from where Tab goes on.
    ("minus", ["Lumetra Rahmen", "Anzahl der Bitstellen 1; Bit 1 bleibt an, Gesamtwert 3; Bit 1 ist weg, "
               "der Fokus ist beim Fenster, Tab führt zu RESET"], ["Bit 1 Druckknopf"]),
    ("F2", ["Gesamtwert 3 gleich 2 plus 1.", "Anzahl der Bitstellen 1, höchste Potenz von 2: 0.",
            "Außerhalb der Bitstellen an: Bit 1."], []),
    # "Where am I" on the window: its orientation.
    ("KP_Enter", ["Lumetra Rahmen", "F2 sagt den Stand."], []),
    ("minus", ["Anzahl der Bitstellen bleibt 1"], []),
    ("plus", ["Anzahl der Bitstellen 2; Bit 1 ist an"], []),
    # Held down: a step is said at most every 0.3 s, and the last count always (F2 tells it).
    ("hold:plus:1.5", [], []),
    ("F2", ["Gesamtwert 3"], []),
    ("hold:minus:8", ["Anzahl der Bitstellen bleibt 1"], []),
    ("Tab", ["RESET"], []),
    ("Escape", ["Zurückgesetzt", "Gesamtwert 0"], []),
]
# After the tree has been walked: the end is said before the window goes.
CLOSING = [("c", ["Lumetra wird beendet."], [])]
# Said once as the window first has the focus: what the program is and what to do first.
ORIENTATION = ["Lumetra Rahmen", "Lumetra zeigt, wie eine Binärzahl aus Zweierpotenzen entsteht.",
               "Zuerst eine Farbe wählen: Umschalt Tab führt zur Farbwahl, die Pfeiltasten wählen, Enter bestätigt.",
               "F2 sagt den Stand.", "Farbwahl OK? Druckknopf"]
# A held key is said at most once per this many seconds (and once more for the last step).
PACE = 0.3
# Never heard: the toolkit's English, what Orca says when it is sent something it cannot speak, and
# Num Lock switched (the keypad's keys would not reach Orca's flat review).
NEVER = ["Press", "Trigger", "Increase", "Decrease", "SetFocus", "Nummernblock"]


def check(key, said, expected, forbidden, once=True):
    """once: no message may follow itself (the page still says a switch's news twice, in its
    live region and as the button's new description, so its lesson does not ask that yet)."""
    faults = [] if said_in_order(said, expected) else [f"missing {expected!r} in this order"]
    faults += [f"unexpected {text!r}" for text in forbidden + NEVER if text in said]
    lines = said.split(" | ") if said else []
    if once:
        faults += [f"said twice in a row: {a!r}" for a, b in zip(lines, lines[1:]) if a == b]
    if key.startswith("hold:"):
        seconds = float(key.split(":")[2])
        if len(lines) > seconds / PACE + 2:
            faults.append(f"{len(lines)} messages in {seconds} s")
    print(f"{key}: {said}" + ("" if not faults else "   <-- " + "; ".join(faults)))
    return not faults


def check_held(lesson, results):
    """The last step said during a held + is the count that F2 tells right after it."""
    keys = [key for key, _, _ in lesson]
    held, report = results[keys.index("hold:plus:1.5")], results[keys.index("hold:plus:1.5") + 1]
    steps = re.findall(r"Anzahl der Bitstellen (\d+)", held)
    told = re.search(r"Anzahl der Bitstellen (\d+),", report)
    if steps and told and steps[-1] == told.group(1) and len(steps) > 1:
        return True
    print(f"held plus: said {steps}, F2 told {told.group(1) if told else None}   <-- the last count not said last")
    return False


# The same lesson in the browser's page: the switches, the count and the reset. The page says its
# news in a live region, and a new description of the focused button is spoken by Orca itself
# as well (so it is heard twice there; a screen reader that does not speak a changed
# description hears it once).
PAGE_LESSON = [
    ("Return", ["Farbe Gelb bestätigt", "Anzahl der Bitstellen"], []),
    ("plus", ["Anzahl der Bitstellen 2"], []),
    ("shift+Tab", ["Bit 0", "Wertigkeit 1, aus, Gesamtwert 0"], []),
    ("space", ["Wertigkeit 1, an, Gesamtwert 1"], []),
    ("shift+Tab", ["Bit 1", "Wertigkeit 2, aus, Gesamtwert 1"], []),
    ("space", ["Wertigkeit 2, an, Gesamtwert 3"], []),
    # The count's news as on the desktop: the focused Bit 1 leaves play while on.
    ("minus", ["Anzahl der Bitstellen 1; Bit 1 bleibt an, Gesamtwert 3; Bit 1 ist weg"], ["Bit 1 Druckknopf"]),
    ("minus", ["Anzahl der Bitstellen bleibt 1"], []),
    ("minus", ["Anzahl der Bitstellen bleibt 1"], []),
    ("Tab", ["RESET"], []),
    ("Escape", ["Zurückgesetzt", "Gesamtwert 0"], []),
]


def main():
    need("orca", "speech-dispatcher", "xdotool", "localedef")
    lumetra = sys.argv[1]
    page = "--page" in sys.argv
    keep = sys.argv[sys.argv.index("--keep") + 1] if "--keep" in sys.argv else None
    keys = sys.argv[sys.argv.index("--keys") + 1].split() if "--keys" in sys.argv else None
    root = tempfile.mkdtemp(prefix="lumetra-orca-")
    lesson = None
    ok = True
    try:
        lesson = Lesson(lumetra, root)
        lesson_keys = PAGE_LESSON if page else LESSON
        if keys is None and not page:
            ok = check("start", " | ".join(lesson.heard()), ORIENTATION, []) and ok
        else:
            print("start:", " | ".join(lesson.heard()))
        results = []
        for key, expected, forbidden in lesson_keys if keys is None else [(k, [], []) for k in keys]:
            results.append(lesson.key(key, expected))
            ok = check(key, results[-1], expected, forbidden, once=not page) and ok
        if keys is None and not page:
            ok = check_held(LESSON, results) and ok
            for fault in tree_walk.faults(tree_walk.lumetra_frame()):
                print("tree:", fault)
                ok = False
            for key, expected, forbidden in CLOSING:
                ok = check(key, lesson.key(key, expected), expected, forbidden) and ok
        with open(os.path.join(root, "orca.log"), errors="replace") as f:
            if "bad content" in f.read():
                print("Orca's log: bad content sent to speak()")
                ok = False
    finally:
        if lesson:
            lesson.stop()
        if keep:
            os.makedirs(keep, exist_ok=True)
            for kept in ("spoken.txt", "orca.log"):
                if os.path.exists(os.path.join(root, kept)):
                    shutil.copy(os.path.join(root, kept), keep)
        shutil.rmtree(root, ignore_errors=True)
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
