# SPDX-License-Identifier: GPL-3.0-or-later
"""The cases of cases.txt against the program's page in headless Chromium: real mouse and key
input through the DevTools protocol (tests/web/cdp.py), and what the page shows read back from
its elements, its pixels (a brush's colour), its accessibility tree and its live region. The
page is loaded afresh for every case. The cases are read and run as the C++ runner does
(runner.cpp); this file is the page's driver and that runner again in Python. With --engine
firefox or webkit the same input goes through those engines' own automation (tests/web/engines.py);
their accessibility trees are not read.

    conformance_web.py --page build/web/lumetra.html --places .../designed_places --cases cases.txt \
                       [--engine chromium|firefox|webkit] [--only TEXT]
"""

import argparse
import json
import pathlib
import re
import subprocess
import sys
import tempfile
import time

WEB_TESTS = pathlib.Path(__file__).resolve().parent.parent / "web"
sys.path.insert(0, str(WEB_TESTS))
import cdp  # noqa: E402
import engines  # noqa: E402
from page_reading import board_faults, helpers, locator, png_pixel  # noqa: E402

COLOURS = {(192, 192, 192): "clSilver", (255, 255, 0): "clYellow", (255, 0, 0): "clRed", (0, 128, 0): "clGreen",
           (0, 0, 255): "clBlue", (255, 255, 255): "clWhite", (0, 0, 128): "clNavy"}
ROLES = {"button": "button", "spinbutton": "spin button", "radiogroup": "group", "group": "group",
         "radio": "radio button", "StaticText": "text", "textbox": "edit", "img": "graphic"}
KEYS = {"Left": "ArrowLeft", "Right": "ArrowRight", "Up": "ArrowUp", "Down": "ArrowDown"}
MODIFIERS = {"Shift": cdp.SHIFT, "Ctrl": cdp.CTRL, "Alt": cdp.ALT, "Logo": cdp.META}

# What the driver reads of an element, beside the helpers of page_reading.
_READING = """window.lumetraConformance = (() => {
  const items = ['Gelb', 'Rot', 'Grün', 'Blau'];
  const radios = () => [...lumetraTest.element('RadioGroup1').querySelectorAll('input[type="radio"]')];
  const enabled = e => !!e && !e.matches(':disabled') && !e.closest('[aria-disabled="true"]');
  const spin = () => { const u = lumetraTest.element('UpDown1');
    return u.matches('[role="spinbutton"]') ? u : u.querySelector('[role="spinbutton"]'); };
  const read = (locator, property) => {
    const e = lumetraTest.element(locator);
    if (!e) return 'no element';
    if (property === 'Visible') return String(lumetraTest.shown(e));
    if (property === 'Enabled') return String(locator === 'RadioGroup1' ? radios().every(enabled) : enabled(e));
    if (property === 'Caption') return e.textContent.trim();
    if (property === 'Text') return (e.querySelector('input') || e).value;
    if (property === 'Position') return spin().getAttribute('aria-valuenow');
    if (property === 'ItemIndex') return String(radios().findIndex(r => r.checked));
    return 'no property ' + property;
  };
  // The control with the focus as the cases name it.
  const focus = (buttons) => {
    const a = document.activeElement;
    // (The page's root has the focus when the window itself has it, no control of it.)
    if (!a || a === document.body || a.id === 'lumetra') return 'none';
    const r = radios().indexOf(a);
    if (r >= 0) return items[r];
    const b = buttons.findIndex(l => lumetraTest.element(l) === a);
    if (b >= 0) return 'PositionButtons[' + b + ']';
    const named = a.closest('[data-control]');
    if (!named) return a.tagName;
    return named.dataset.control === 'Form1' ? 'none' : named.dataset.control;
  };
  // The element a screen reader meets for a control: the one with the role, if it is inside.
  const accessible = locator => {
    const e = lumetraTest.element(locator);
    return e.matches('[role]') || !e.querySelector('[role]') ? e : e.querySelector('[role]');
  };
  const live = () => (document.getElementById('lumetra-live') || {}).textContent || '';
  return {read, focus, accessible, live};
})();"""


class NotHere(Exception):
    """A step or an observation the page offers no way to give or read."""


class PageDriver:
    def __init__(self, browser, url, places, chromium):
        self.b, self.url, self.places, self.chromium = browser, url, places, chromium
        self.speaks_descriptions = isinstance(browser, engines.Firefox)
        self.buttons = [locator(self.designed("PositionButtons", i)) for i in range(32)]
        self.pointer = None

    def designed(self, table, index):
        return next(c for c in self.places["controls"] if c.get("table") == table and c["index"] == index)

    def locator(self, name):
        m = re.fullmatch(r"(\w+)\[(\d+)\]", name)
        return locator(self.designed(m[1], int(m[2]))) if m else name

    def js(self, expression):
        return self.b.evaluate(expression)

    def settle(self):
        self.js("new Promise(r => setTimeout(() => requestAnimationFrame(() => setTimeout(r, 0)), 0))")

    # ---- Start and input -------------------------------------------------------------------

    def start(self):
        engines.open_running(self.b, self.url)
        self.js(helpers(self.places))
        self.js(_READING)
        # The first key hands the focus from the window to the program's control, as a user's does.
        self.b.key("Shift")
        self.b.next_frame()
        self.pointer = None

    def finish(self):
        if self.pointer:
            self.b.mouse("mouseReleased", *self.pointer, buttons=0)

    def key(self, text):
        """A key as the cases write it: "Enter", "Shift+Tab", "Ctrl+Alt+c", "+"."""
        *modifiers, name = [text] if text in ("+", "-") else text.split("+")
        bits = 0
        for m in modifiers:
            bits |= MODIFIERS[m]
        self.b.key(KEYS.get(name, name), bits)
        self.settle()

    def rect(self, expression):
        """The box of the element in CSS pixels, or None where it is not shown."""
        return self.js(f"lumetraTest.rect({expression})")

    def click_element(self, expression, fx=0.5, fy=0.5):
        r = self.rect(expression)
        if r is None:
            return  # not shown: a user's click hits whatever lies there, and that is not this control
        self.b.click(r[0] + fx * r[2], r[1] + fy * r[3])
        self.settle()

    def click(self, name):
        items = ["Gelb", "Rot", "Grün", "Blau"]
        if name in items:
            return self.click_element(f"lumetraTest.element('RadioGroup1').querySelectorAll('input[type=\"radio\"]')"
                                      f"[{items.index(name)}]")
        self.click_element(f"lumetraTest.element({json.dumps(self.locator(name))})")

    def arrow(self, up):
        x, y, w, h = self.rect("lumetraTest.element('UpDown1')")
        return x + w / 2, y + (0.25 if up else 0.75) * h

    def step(self, up):
        self.click_element("lumetraTest.element('UpDown1')", 0.5, 0.25 if up else 0.75)

    def press(self, up):
        self.pointer = self.arrow(up)
        self.b.mouse("mouseMoved", *self.pointer)
        self.b.mouse("mousePressed", *self.pointer)

    def leave(self, unheard):
        if unheard:
            raise NotHere("the page holds the pointer while an arrow is held: the browser tells of no leaving without a move")
        x, y = self.pointer
        self.pointer = (x - 60, y)
        self.b.mouse("mouseMoved", *self.pointer, button="left", buttons=1)

    def release(self):
        self.b.mouse("mouseReleased", *self.pointer, buttons=0)
        self.pointer = None

    def wait(self, ms):
        time.sleep(ms / 1000)

    def set_caption(self, name, text):
        raise NotHere("the page takes no caption from outside the program")

    # ---- What the page shows ---------------------------------------------------------------

    def read(self, name, prop):
        if prop == "Color":
            m = re.fullmatch(r"(\w+)\[(\d+)\]", name)
            if self.read(name, "Visible") != "true":
                return "not shown, so no colour to see"
            x, y, w, h = self.designed(m[1], int(m[2]))["rect"]
            with tempfile.NamedTemporaryFile(suffix=".png") as shot:
                self.b.screenshot(shot.name)
                rgb = png_pixel(shot.name, x + w // 2, y + h // 2)
            return COLOURS.get(tuple(rgb), "#%02x%02x%02x" % tuple(rgb))
        return self.js(f"lumetraConformance.read({json.dumps(self.locator(name))}, {json.dumps(prop)})")

    def focus(self):
        return self.js(f"lumetraConformance.focus({json.dumps(self.buttons)})")

    def ax_node(self, expression):
        found = self.b.send("Runtime.evaluate", {"expression": expression})["result"]
        if "objectId" not in found:
            return None
        nodes = self.b.send("Accessibility.getPartialAXTree", {"objectId": found["objectId"], "fetchRelatives": False})
        return nodes["nodes"][0] if nodes["nodes"] else None

    def accessible(self, name, what):
        if not self.chromium:
            raise NotHere("the accessibility tree is read through Chromium's protocol only")
        self.b.send("Accessibility.enable")
        node = self.ax_node(f"lumetraConformance.accessible({json.dumps(self.locator(name))})")
        if node is None:
            return "no accessible object"
        props = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
        if what == "name":
            return node.get("name", {}).get("value", "")
        if what == "description":
            return node.get("description", {}).get("value", "")
        if what == "role":
            role = node["role"]["value"]
            return ROLES.get(role, "role " + role)
        if what == "checked":
            return "yes" if str(props.get("pressed", props.get("checked"))).lower() == "true" else "no"
        raise RuntimeError("no such accessible property: " + what)

    def told(self, words):
        """The live region's words and the focused element's description, once they include words
        (the live region is emptied and then filled), or as they are after 3 s."""
        deadline = time.monotonic() + 3
        while True:
            said = self.js("lumetraConformance.live()")
            if self.chromium:
                self.b.send("Accessibility.enable")
                node = self.ax_node("document.activeElement")
                said += " | " + (node or {}).get("description", {}).get("value", "")
            elif self.speaks_descriptions:
                # Firefox tells the screen reader of the focused element's new description itself.
                said += " | " + self.js("document.activeElement.getAttribute('aria-description') || ''")
            if words in said or time.monotonic() > deadline:
                return said
            time.sleep(0.05)

    def news(self, words):
        """The live region's words once they include words, or as they are after 3 s."""
        deadline = time.monotonic() + 3
        while True:
            said = self.js("lumetraConformance.live()")
            if words in said or time.monotonic() > deadline:
                return said
            time.sleep(0.05)

    def closed(self, wanted):
        ended = "document.body.dataset.lumetra === 'ended'"
        return self.b.wait_for(ended, timeout=5) if wanted else self.js(ended)

    def error_shown(self):
        return self.js("(() => { const d = document.getElementById('lumetra-error');"
                       " return d && d.open ? d.querySelector('[data-text]').textContent : ''; })()")

    def board(self):
        return self.js("lumetraTest.board()")


# ---- The cases, read and run as runner.cpp does ------------------------------------------------

def read_cases(path):
    blocks, setups, cases = [], {}, []
    for number, raw in enumerate(pathlib.Path(path).read_text(encoding="utf-8").splitlines(), 1):
        text = raw.strip()
        if not text or text.startswith("#"):
            continue
        if not raw.startswith(" "):
            kind, _, title = text.partition(" ")
            blocks.append((kind, title.strip(), []))
        else:
            blocks[-1][2].append((number, text))
    for kind, title, lines in blocks:
        if kind == "setup":
            setups[title] = lines
            continue
        groups, body = [""], []
        for number, text in lines:
            if text.startswith("for "):
                groups = [g.strip() for g in text[4:].split(",")]
            elif text.startswith("from "):
                body += setups[text[5:]]
            else:
                body.append((number, text))
        for group in groups:
            words = group.split()

            def sub(t):
                return re.sub(r"\$(\d)", lambda m: group if m[1] == "0" else
                              (words[int(m[1]) - 1] if int(m[1]) <= len(words) else ""), t)
            cases.append((sub(title), [(n, sub(t)) for n, t in body]))
    return cases


def summary(s):
    buttons = [p["enabled"] for p in s["positions"]]
    radios = all(r["enabled"] for r in s["radios"])
    phase = "mixed"
    if s["bitBtn2"] and s["bitBtn1"] and radios and not s["upDownEnabled"] and not any(buttons):
        phase = "colour choice"
    if s["bitBtn2"] and not s["bitBtn1"] and not radios and s["upDownEnabled"] and all(buttons):
        phase = "switching"
    on = "".join(f" {i}" for i, p in enumerate(s["positions"]) if p["on"])
    item = next((k for k, r in enumerate(s["radios"]) if r["checked"]), -1)
    return (f"{phase}, {s['count']} in play, on:{on}, lblOutput {s['lblOutput']}, "
            f"Label3 {s['Label3']}, Label4 {s['Label4']}, item {item}")


def steps(d):
    start = last = int(d.read("UpDown1", "Position"))
    deadline = time.monotonic() + 3
    while last < start + 2 and time.monotonic() < deadline:
        d.wait(20)
        now = int(d.read("UpDown1", "Position"))
        if now > last + 1:
            return ("one step at a time", f"from {last} to {now}")
        last = now
    return None if last >= start + 2 else (f"stepping on from {start}", f"at {last} after 3 s")


def expect(d, what):
    """None, or (wanted, got)."""
    kind, _, rest = what.partition(" ")
    rest = rest.strip()

    def same(want, got):
        return None if want == got else (want, got)
    if kind == "board":
        return same(rest, summary(d.board()))
    if kind == "focus":
        return same(rest, d.focus())
    if kind == "closed":
        return same(rest, "yes" if d.closed(rest == "yes") else "no")
    if kind == "error":
        return same(rest, d.error_shown())
    if kind == "accessible":
        name, what_, value = (rest.split(" ", 2) + [""])[:3]
        return same(value, d.accessible(name, what_))
    if kind == "told":
        said = d.told(rest)
        return None if rest in said else ("told of " + rest, said or "nothing told")
    if kind == "news":
        said = d.news(rest)
        return None if rest in said else ("news of " + rest, said or "no news")
    if kind == "steps":
        return steps(d)
    if kind == "still":
        before = d.read("UpDown1", "Position")
        d.wait(600)
        after = d.read("UpDown1", "Position")
        return None if after == before else ("still at " + before, f"went on from {before} to {after}")
    prop, _, value = rest.partition(" ")
    return same(value.strip(), d.read(kind, prop))


def do(d, line):
    if line.startswith("repeat "):
        _, n, inner = line.split(" ", 2)
        for _ in range(int(n)):
            if (m := do(d, inner)):
                return m
        return None
    verb, _, rest = line.partition(" ")
    if verb == "key":
        d.key(rest)
    elif verb == "click":
        m = re.fullmatch(r"(\w+)\[(\d+)\.\.(\d+)\]", rest)
        for target in ([f"{m[1]}[{i}]" for i in range(int(m[2]), int(m[3]) + 1)] if m else [rest]):
            d.click(target)
    elif verb == "step":
        d.step(rest == "up")
    elif verb == "press":
        d.press(rest == "up")
    elif verb == "leave":
        d.leave(rest == "unheard")
    elif verb == "release":
        d.release()
    elif verb == "set":
        name, _, text = rest.partition(" ")
        d.set_caption(name, text.partition(" ")[2])
    elif verb == "expect":
        return expect(d, rest)
    else:
        raise RuntimeError("no such step: " + verb)
    return None


def run_case(d, lines):
    """The faults of one case on a freshly opened page, and why it cannot run here (or None)."""
    faults, not_here = [], None
    d.start()
    try:
        for number, text in lines:
            if (m := do(d, text)):
                faults.append(f"line {number}: {text}\n      got: {m[1]}")
        if not d.closed(False):
            faults += [f"invariant: {c} {want}\n      got: {got}" for c, want, got in board_faults(d.board())]
    except NotHere as why:
        not_here = str(why)
    except Exception as error:  # noqa: BLE001 - a case that breaks is a failed case, and the rest still run
        faults.append(f"error: {error}")
    d.finish()
    return faults, not_here


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", required=True)
    parser.add_argument("--places", required=True, help="the designed_places program")
    parser.add_argument("--cases", required=True)
    parser.add_argument("--engine", choices=("chromium", "firefox", "webkit"), default="chromium")
    parser.add_argument("--only", default="", help="run the cases whose title holds this text")
    args = parser.parse_args()
    if not pathlib.Path(args.page).is_file():
        print(f"conformance_web: no page at {args.page}; build it with: cmake --preset web && cmake --build --preset web",
              file=sys.stderr)
        return 1
    places = json.loads(subprocess.run([args.places], capture_output=True, text=True, timeout=60, check=True).stdout)
    cdp.stop_on_sigterm()
    passed = failed = not_run = 0
    browsers = {"chromium": cdp.Browser, "firefox": engines.Firefox, "webkit": engines.WebKit}
    with browsers[args.engine](timeout=30) as browser:
        d = PageDriver(browser, pathlib.Path(args.page).resolve().as_uri(), places, args.engine == "chromium")
        for title, lines in read_cases(args.cases):
            if args.only not in title:
                continue
            # A case that a crash of WebKit's engine broke (see engines.WebKit.crashes) says
            # nothing of the page: it runs once more, and that run counts.
            crashes = engines.WebKit.crashes
            faults, not_here = run_case(d, lines)
            if faults and engines.WebKit.crashes > crashes:
                print(f"(WebKit's web process crashed during \"{title}\": the case is run once more)", file=sys.stderr)
                faults, not_here = run_case(d, lines)
            if not_here:
                not_run += 1
                print(f"NOT RUN  {title}: {not_here}")
            elif faults:
                failed += 1
                print(f"FAIL     {title}")
                for fault in faults:
                    print(f"    {fault}")
            else:
                passed += 1
                print(f"PASS     {title}")
            sys.stdout.flush()
    print(f"{passed} passed, {failed} failed, {not_run} not run here")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
