# SPDX-License-Identifier: GPL-3.0-or-later
"""A long run of random real input on the program's page in headless Chromium: clicks on the
controls and beside them, clicks of other buttons, held arrows dragged off and back, and keys
(also as other layouts give them), each through the DevTools protocol as a user gives it. After
every event the board is read from the page and its invariants are checked (page_reading's
board_faults); no exception may reach the page and the error box never opens. When a key or
click ends the program, the page is loaded again and the run goes on.

The run is fixed by its seed, printed at the start: the same seed gives the same events.

    page_long_run.py --page build/web/lumetra.html --places build/.../designed_places \
                     [--events 300] [--seed 1]
"""

import argparse
import json
import pathlib
import random
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import cdp  # noqa: E402
import engines  # noqa: E402
from page_reading import board_faults, helpers  # noqa: E402

# Keys as a layout gives them: (key, code, virtual key, text, modifiers, location).
KEYS = [
    ("Tab", "Tab", 9, "", 0, 0), ("Tab", "Tab", 9, "", cdp.SHIFT, 0), ("Enter", "Enter", 13, "\r", 0, 0),
    ("Enter", "NumpadEnter", 13, "\r", 0, 3), ("Escape", "Escape", 27, "", 0, 0), (" ", "Space", 32, " ", 0, 0),
    ("ArrowLeft", "ArrowLeft", 37, "", 0, 0), ("ArrowRight", "ArrowRight", 39, "", 0, 0),
    ("ArrowUp", "ArrowUp", 38, "", 0, 0), ("ArrowDown", "ArrowDown", 40, "", 0, 0),
    ("ArrowUp", "Numpad8", 38, "", 0, 3), ("+", "NumpadAdd", 107, "+", 0, 3), ("-", "NumpadSubtract", 109, "-", 0, 3),
    ("+", "BracketRight", 187, "+", 0, 0), ("-", "Slash", 189, "-", 0, 0), ("-", "Minus", 189, "-", 0, 0),
    ("j", "KeyC", 74, "j", 0, 0), ("x", "KeyX", 88, "x", 0, 0), ("8", "Numpad8", 104, "8", 0, 3),
    ("Enter", "Enter", 13, "", cdp.SHIFT, 0), ("Escape", "Escape", 27, "", cdp.CTRL, 0), ("c", "KeyC", 67, "", cdp.CTRL, 0),
    ("F4", "F4", 115, "", 0, 0),
]
# Keys that end the program: rare, or the run would mostly load the page.
CLOSING = [("c", "KeyC", 67, "c", 0, 0), ("C", "KeyI", 67, "C", cdp.SHIFT, 0), ("c", "KeyC", 67, "", cdp.ALT, 0)]


class Run:
    def __init__(self, browser, url, places, rng):
        self.b, self.url, self.rng = browser, url, rng
        self.places = places
        self.targets = [c for c in places["controls"] if c["rect"][2] > 0 and c["rect"][3] > 0]
        self.log = []
        self.loads = 0
        self.count = 1  # positions in play, as last read
        self.widest, self.totals = 1, set()  # how far the run came

    def load(self):
        engines.open_running(self.b, self.url)
        self.b.evaluate(helpers(self.places))
        self.loads += 1

    def point_in(self, rect):
        x, y, w, h = rect
        return x + self.rng.uniform(0.1, 0.9) * w, y + self.rng.uniform(0.1, 0.9) * h

    def up_down(self, half):
        x, y, w, h = next(c for c in self.places["controls"] if c["name"] == "UpDown1")["rect"]
        return x + w / 2, y + h * (0.25 if half == "up" else 0.75)

    def event(self):
        """Gives one random event and returns what it was, for the log."""
        b, rng = self.b, self.rng
        kind = rng.choices(["click", "position", "key", "wider", "hold", "other button", "closing"],
                           [30, 25, 25, 5, 6, 6, 0.3])[0]
        if kind == "wider":  # + pressed several times: the run reaches wide boards too
            times = rng.randrange(1, 12)
            for _ in range(times):
                b.typed_key("+", "NumpadAdd", 107, "+", 0, 3)
            return f"wider: + {times} times"
        if kind == "click":
            control = rng.choice(self.targets)
            x, y = self.point_in(control["rect"]) if rng.random() < 0.9 else (rng.uniform(0, 1169), rng.uniform(0, 606))
            b.click(x, y)
            return f"click {x:.0f},{y:.0f} ({control['name'] or control.get('table')})"
        if kind == "position":
            # Mostly one in play (the rightmost count), sometimes any.
            index = 31 - rng.randrange(self.count) if rng.random() < 0.8 else rng.randrange(32)
            c = next(c for c in self.targets if c.get("table") == "PositionButtons" and c["index"] == index)
            b.click(*self.point_in(c["rect"]))
            return f"click position {c['index']}"
        if kind == "key":
            key = rng.choice(KEYS)
            b.typed_key(*key)
            return f"key {key[0]!r} on {key[1]} modifiers {key[4]}"
        if kind == "closing":
            key = rng.choice(CLOSING) if rng.random() < 0.8 else None
            if key:
                b.typed_key(*key)
            else:
                c = next(c for c in self.targets if c["name"] == "BitBtn3")
                b.click(*self.point_in(c["rect"]))
            return f"closing by {key[0] + ' on ' + key[1] if key else 'Schließen'}"
        if kind == "other button":
            button, bit = rng.choice([("right", 2), ("middle", 4)])
            x, y = self.point_in(rng.choice(self.targets)["rect"])
            b.mouse("mouseMoved", x, y)
            b.mouse("mousePressed", x, y, button=button, buttons=bit)
            b.mouse("mouseReleased", x, y, button=button, buttons=0)
            return f"{button} click {x:.0f},{y:.0f}"
        # A held arrow, with the pointer dragged off and back, another button, let go anywhere.
        half = rng.choice(["up", "down"])
        x, y = self.up_down(half)
        b.mouse("mouseMoved", x, y)
        b.mouse("mousePressed", x, y)
        steps = []
        for _ in range(rng.randrange(4)):
            what = rng.choice(["wait", "off", "back", "right"])
            if what == "wait":
                time.sleep(rng.uniform(0, 0.4))
            elif what == "off":
                b.mouse("mouseMoved", x + rng.uniform(-200, 200), y + rng.uniform(-100, 100), buttons=1)
            elif what == "back":
                b.mouse("mouseMoved", x, y, buttons=1)
            else:
                b.mouse("mousePressed", x, y, button="right", buttons=3)
                b.mouse("mouseReleased", x, y, button="right", buttons=1)
            steps.append(what)
        b.mouse("mouseReleased", x + rng.choice([0, 150]), y, buttons=0)
        return f"hold {half} ({', '.join(steps) or 'let go'})"

    def check(self):
        """The board after the event has been handled and drawn; the faults found."""
        state = self.b.evaluate("""new Promise(r => setTimeout(() => requestAnimationFrame(() => setTimeout(() => {
            const box = document.getElementById('lumetra-error');
            r({state: document.body.dataset.lumetra, error: box && box.open ? box.textContent : null,
               board: document.body.dataset.lumetra === 'running' ? lumetraTest.board() : null}); }, 0)), 0))""")
        faults = []
        for event in self.b._events:
            if event["method"] == "Runtime.exceptionThrown":
                details = event["params"]["exceptionDetails"]
                faults.append(("exception", "none", details.get("exception", {}).get("description") or details.get("text")))
        self.b._events.clear()
        if state["error"]:
            faults.append(("error box", "closed", state["error"]))
        if state["state"] not in ("running", "ended"):
            faults.append(("data-lumetra", "running or ended", state["state"]))
        if state["board"]:
            faults += board_faults(state["board"])
            self.count = max(1, min(32, state["board"]["count"] or 1))
            self.widest = max(self.widest, self.count)
            self.totals.add(state["board"]["Label4"])
        return state["state"], faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", required=True)
    parser.add_argument("--places", required=True, help="the designed_places program")
    parser.add_argument("--events", type=int, default=300)
    parser.add_argument("--seed", type=int, help="default: from the clock")
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else int(time.time())
    print(f"page_long_run: seed {seed}, {args.events} events (again: --seed {seed} --events {args.events})", flush=True)
    places = json.loads(subprocess.run([args.places], capture_output=True, text=True, timeout=60, check=True).stdout)
    cdp.stop_on_sigterm()
    started = time.monotonic()
    with cdp.Browser(timeout=60) as browser:
        run = Run(browser, pathlib.Path(args.page).resolve().as_uri(), places, random.Random(seed))
        run.load()
        kinds = {}
        for i in range(1, args.events + 1):
            what = run.event()
            run.log.append(what)
            kinds[what.split()[0]] = kinds.get(what.split()[0], 0) + 1
            state, faults = run.check()
            if faults:
                print(f"page_long_run: after event {i} of seed {seed} ({what}):", file=sys.stderr)
                for row in faults:
                    print(f"  {row[0]}: expected {row[1]}, got {row[2]}", file=sys.stderr)
                print("  the events before it:\n    " + "\n    ".join(run.log[-15:]), file=sys.stderr)
                return 1
            if state == "ended":
                run.load()
            if i % 1000 == 0:
                print(f"  {i} events, {run.loads} loads, {time.monotonic() - started:.0f} s", flush=True)
        heap = browser.evaluate("performance.memory ? performance.memory.usedJSHeapSize : null")
    print(f"page_long_run: {args.events} events of seed {seed} without a fault in {time.monotonic() - started:.0f} s "
          f"({run.loads} loads, up to {run.widest} positions in play, {len(run.totals)} different totals; {', '.join(f'{k} {v}' for k, v in sorted(kinds.items()))}; "
          f"JS heap at the end {heap / 2**20 if heap else 0:.1f} MiB)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
