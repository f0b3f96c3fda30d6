# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's page in a browser, driven with real mouse and key events, against the desktop
program, in what only the page has (the behaviour that every backend shares is the cases of
tests/conformance): every control where the desktop places it (designed_places), the page's own
parts, a held arrow under every pointer button, keys by what they type, the
accessibility tree, the page once the program has ended, the start failures, the picture at
every display scale, printing, touch, and the screenshot beside the desktop's. In headless Chromium (through the DevTools protocol, cdp.py) every check runs twice:
with the page opened from file:// and served over HTTP on the loopback (python3 -m http.server).
With --engine firefox or webkit (engines.py) the checks that engine allows run from file://.

    page_test.py --page build/web/lumetra.html --places build/.../designed_places \
                 [--engine chromium|firefox|webkit] [--desktop-screenshot docs/screenshot.png] \
                 [--out DIR] [unittest arguments]
"""

import argparse
import contextlib
import json
import os
import pathlib
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import cdp  # noqa: E402
import engines  # noqa: E402
from page_reading import Picture, board_faults, edge_lines, helpers, locator, xpm_pixels  # noqa: E402

ARGS = None
PLACES = None  # designed_places' output

ITEMS = ["Gelb", "Rot", "Grün", "Blau"]
SOURCE = pathlib.Path(__file__).resolve().parents[2]

# BitBtn1's glyph pair as the page holds it: the canvas's size in device and CSS pixels, its
# place within the glyph's box (the disabled button shows the right half) and its pixels.
GLYPH = """(() => {
  const c = lumetraTest.element('BitBtn1').querySelector('.lg>canvas');
  const box = c.getBoundingClientRect(), span = c.parentElement.getBoundingClientRect();
  return {size: [c.width, c.height], css: [box.width, box.height], left: box.left - span.left,
          rgba: Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data)};
})()"""


def designed(name=None, table=None, index=None):
    for control in PLACES["controls"]:
        if (name and control["name"] == name) or (table and control.get("table") == table and control["index"] == index):
            return control
    raise KeyError(name or f"{table}[{index}]")


def table_of(rows, header):
    """A Markdown table of rows, for failure messages."""
    lines = ["| " + " | ".join(header) + " |", "|" + "---|" * len(header)]
    lines += ["| " + " | ".join(str(cell) for cell in row) + " |" for row in rows]
    return "\n".join(lines)


def open_browser(engine, ratio=1, wasm=True):
    """A browser of the engine, its page at a device pixel ratio (Firefox: also without
    WebAssembly)."""
    if engine == "firefox":
        prefs = {"layout.css.devPixelsPerPx": str(ratio), "javascript.options.wasm": wasm}
        return engines.Firefox(timeout=30, prefs=prefs)
    if engine == "webkit":
        return engines.WebKit(timeout=30)
    return cdp.Browser(timeout=30, flags=[] if wasm else ["--js-flags=--jitless"])


def chromium_only(why):
    """A check that needs what only Chromium's protocol gives (why)."""
    def wrap(test):
        def run(self):
            if ARGS.engine != "chromium":
                self.skipTest(f"{ARGS.engine}: {why}")
            return test(self)
        run.__doc__, run.__name__ = test.__doc__, test.__name__
        return run
    return wrap


class PageChecks:
    """The checks, run for one way of opening the page (a test case class that takes them in
    sets url)."""

    url = None
    browser = None
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        cls.browser = open_browser(ARGS.engine)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    # ---- Driving the page ------------------------------------------------------------------

    def setUp(self):
        """Every test starts from a freshly loaded page."""
        b = self.browser
        engines.open_running(b, self.url)
        b.evaluate(helpers(PLACES))
        # The first key hands the focus from the window to the program's control, as a user's does.
        b.key("Shift")
        b.next_frame()
        self.start = self.board()

    def tearDown(self):
        error = self.browser.evaluate(
            "(() => { const d = document.getElementById('lumetra-error'); return d && d.open ? d.textContent : null; })()")
        self.assertIsNone(error, "the error box opened")

    def settle(self, browser=None):
        """Lets the page handle the input and draw what follows from it."""
        (browser or self.browser).evaluate("new Promise(r => setTimeout(() => requestAnimationFrame(() => setTimeout(r, 0)), 0))")

    def still_picture(self, path, tries=30):
        """The page's picture once it has stopped changing, saved at path: the same three times
        in a row, a tenth of a second apart (Firefox, for one, learns only after a while that
        the link to start again leads to a page already visited, and draws it anew)."""
        shots = []
        for _ in range(tries):
            time.sleep(0.1)
            self.browser.next_frame()
            self.browser.screenshot(str(path))
            shots = shots[-2:] + [path.read_bytes()]
            if len(shots) == 3 and shots[0] == shots[1] == shots[2]:
                return path
        self.fail(f"the page's picture never stood still: {path}")

    @staticmethod
    def element(control):
        """A script expression for the element of a control: its name, or its entry of
        designed_places' output."""
        return f"lumetraTest.element({json.dumps(control if isinstance(control, str) else locator(control))})"

    def rect(self, element):
        """The place and size in CSS pixels of the element that the script expression gives, or
        None where it has no box."""
        return self.browser.evaluate(f"lumetraTest.rect({element})")

    def click_at(self, element, fx=0.5, fy=0.5):
        """A click where the page shows the element, at the fraction (fx, fy) of its box."""
        r = self.rect(element)
        self.assertIsNotNone(r, f"{element} is not shown, so it cannot be clicked")
        self.browser.click(r[0] + fx * r[2], r[1] + fy * r[3])
        self.settle()

    def click(self, name):
        self.click_at(self.element(name))

    def click_position(self, i):
        self.click_at(self.element(designed(table="PositionButtons", index=i)))

    def step(self, up):
        """A click on the upper or lower half of UpDown1."""
        self.click_at(self.element("UpDown1"), 0.5, 0.25 if up else 0.75)

    def choose_colour(self, item):
        self.click_at(f"{self.element('RadioGroup1')}.querySelectorAll('input[type=\"radio\"]')[{item}]")

    def open_board(self, n):
        """Confirms the colour and widens the board to n positions."""
        self.click("BitBtn1")
        for _ in range(n - 1):
            self.step(True)

    def key(self, name, modifiers=0):
        self.browser.key(name, modifiers)
        self.settle()

    def board(self):
        return self.browser.evaluate("lumetraTest.board()")

    # ---- What the board shows --------------------------------------------------------------

    @staticmethod
    def phase(s):
        buttons = [p["enabled"] for p in s["positions"]]
        radios = all(r["enabled"] for r in s["radios"])
        if not s["bitBtn2"]:
            return "mixed"
        if s["bitBtn1"] and radios and not s["upDownEnabled"] and not any(buttons):
            return "colour choice"
        if not s["bitBtn1"] and not radios and s["upDownEnabled"] and all(buttons):
            return "switching"
        return "mixed"

    def check_invariants(self, s=None):
        """The total is the sum of the weights of the positions that are on (their weight labels
        shown), a shown button is pressed exactly when its position is on, the n rightmost
        positions are in play with all five play controls, and the count read-outs agree."""
        faults = board_faults(s or self.board())
        if faults:
            self.fail("\n" + table_of(faults, ["control", "expected", "got"]))

    # ---- Places ----------------------------------------------------------------------------

    def misplaced(self, controls, all_shown=False):
        """The controls whose page element is not where the desktop places them (shown as the
        desktop shows them, or all shown), as rows of a table."""
        locators = json.dumps([locator(c) for c in controls])
        got = self.browser.evaluate(f"""{locators}.map(s => {{ const e = lumetraTest.element(s);
            return e ? lumetraTest.rect(e) : 'no element'; }})""")
        rows = []
        for control, page in zip(controls, got):
            want = control["rect"] if all_shown or control["shown"] else None
            if page != want:
                name = control["name"] or f"{control['table']}[{control['index']}]"
                rows.append((name, want or "hidden", page or "hidden"))
        return rows

    def test_every_control_at_its_designed_place(self):
        """Each control shown on the desktop lies on the page exactly where the desktop places
        it, and each one hidden there has no box on the page; with all 32 positions in play and
        on, every control of the position columns is shown at its place."""
        rows = []
        form = self.rect(self.element("Form1"))
        if form != [0, 0, *PLACES["client"]]:
            rows.append(("Form1", [0, 0, *PLACES["client"]], form))
        rows += self.misplaced(PLACES["controls"])
        if rows:
            self.fail(f"\nAt the start, {len(rows)} of {len(PLACES['controls']) + 1} controls are misplaced:\n"
                      + table_of(rows, ["control", "designed [x, y, w, h]", "page"]))

        self.open_board(32)
        for i in range(32):
            self.click_position(i)
        columns = [c for c in PLACES["controls"] if "table" in c]
        rows = self.misplaced(columns, all_shown=True)
        if rows:
            self.fail(f"\nAll in play and on, {len(rows)} of {len(columns)} column controls are misplaced:\n"
                      + table_of(rows, ["control", "designed [x, y, w, h]", "page"]))

    @chromium_only("scripts run before the page's own through Chromium's protocol")
    def test_layout_asks_the_browser_for_no_font_box(self):
        """The layout takes the faces' lines from the faces: a browser that measures no font box
        (TextMetrics without fontBoundingBoxAscent and Descent, as Firefox before 116) shows the
        same window, every control at its place."""
        b = self.browser
        script = b.send("Page.addScriptToEvaluateOnNewDocument", {"source": """
            for (const name of ['fontBoundingBoxAscent', 'fontBoundingBoxDescent'])
              Object.defineProperty(TextMetrics.prototype, name, {get: () => undefined});"""})["identifier"]
        try:
            self.setUp()
            self.assertIsNone(b.evaluate("new OffscreenCanvas(1, 1).getContext('2d').measureText('x').fontBoundingBoxAscent"))
            rows = self.misplaced(PLACES["controls"])
            form = self.rect(self.element("Form1"))
        finally:
            b.send("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script})
        self.assertEqual(form, [0, 0, *PLACES["client"]])
        if rows:
            self.fail("\n" + table_of(rows, ["control", "designed [x, y, w, h]", "page"]))

    def test_radio_items_in_item_order(self):
        """RadioGroup1 holds one radio input per item, in item order, inside the item's place."""
        items = self.browser.evaluate("""[...document.querySelectorAll('[data-control="RadioGroup1"] input[type="radio"]')]
            .map(r => { const b = r.getBoundingClientRect();
                        return [r.labels.length ? r.labels[0].textContent.trim() : r.getAttribute('aria-label'),
                                b.left + b.width / 2, b.top + b.height / 2]; })""")
        self.assertEqual([text for text, _, _ in items], ITEMS)
        for (text, cx, cy), place in zip(items, designed("RadioGroup1")["items"]):
            x, y, w, h = place["rect"]
            self.assertTrue(x <= cx < x + w and y <= cy < y + h,
                            f"the radio of {text} is centred at ({cx}, {cy}), outside its item {place['rect']}")

    def test_every_static_text_shows_its_words(self):
        """Each static text shows ink at its place: at the start, and after a switch has
        repainted part of the panel beneath the texts near the read-outs (a text drawn on its
        container's canvas must be drawn again with it, and none may lie under another window)."""
        texts = [c for c in PLACES["controls"] if c["name"].startswith("StaticText") and c["shown"]]
        self.assertTrue(texts)

        def blank():
            with tempfile.NamedTemporaryFile(suffix=".png") as shot:
                self.browser.screenshot(shot.name)
                picture = Picture(shot.name)
            found = []
            for text in texts:
                x, y, w, h = text["rect"]
                lumas = [picture.luma(i, j) for j in range(y, y + h) for i in range(x, x + w)]
                face = max(set(lumas), key=lumas.count)
                if sum(abs(v - face) > 60 for v in lumas) < 10:
                    found.append(text["name"])
            return found

        self.assertEqual(blank(), [], "static texts without their words at the start")
        self.open_board(1)
        self.click_position(31)
        self.settle()
        self.assertEqual(blank(), [], "static texts without their words after a switch")

    # ---- The board through the page --------------------------------------------------------

    def test_page_parts_at_start(self):
        """The page's own parts: its title, the error box (a dialog, closed), the live region, and
        the line for the end (hidden)."""
        page = self.browser.evaluate("""[document.title,
            document.getElementById('lumetra-error') instanceof HTMLDialogElement,
            (document.getElementById('lumetra-live') || {getAttribute: () => null}).getAttribute('aria-live'),
            lumetraTest.shown(document.getElementById('lumetra-ended'))]""")
        self.assertEqual(page, ["Lumetra", True, "polite", False])

    def test_holding_an_arrow(self):
        """Holding the left button on the upper arrow steps on, one position at a time, until the
        left button is let go, wherever; another button pressed and let go meanwhile changes
        nothing; while the pointer is off the arrow it pressed (beside it, or on the other arrow)
        the steps pause, and they go on when it comes back."""
        b = self.browser
        x, y, w, h = self.rect(self.element("UpDown1"))
        up, down, beside = (x + w / 2, y + h / 4), (x + w / 2, y + 3 * h / 4), (x - 60, y + h / 4)
        count = lambda: self.board()["count"]  # noqa: E731

        def steps_on(at_least=2):
            start = count()
            self.assertTrue(b.wait_for(f"lumetraTest.board().count >= {start + at_least}", timeout=3),
                            f"held, the count stays at {count()} (from {start})")

        def stands_still():
            start = count()
            time.sleep(0.6)  # six repeat intervals
            self.assertEqual(count(), start, "the count went on stepping")

        # name: what is done while the left button is held on the upper arrow, as mouse events
        # (kind, place, button, buttons held after it); "steps" and "still" check between them
        right_click = [("mousePressed", up, "right", 3), ("mouseReleased", up, "right", 1)]
        rows = (
            ("the right button clicked meanwhile", right_click + ["steps", ("mouseReleased", up, "left", 0), "still"]),
            ("the middle button clicked meanwhile",
             [("mousePressed", up, "middle", 5), ("mouseReleased", up, "middle", 1), "steps",
              ("mouseReleased", up, "left", 0), "still"]),
            ("the left let go while the right is held",
             [("mousePressed", up, "right", 3), ("mouseReleased", up, "left", 2), "still",
              ("mouseReleased", up, "right", 0), "still"]),
            ("dragged off and back, let go beside it",
             [("mouseMoved", beside, "left", 1), "still", ("mouseMoved", up, "left", 1), "steps",
              ("mouseMoved", beside, "left", 1), ("mouseReleased", beside, "left", 0), ("mouseMoved", up, "none", 0),
              "still"]),
            ("dragged onto the other arrow and back",
             [("mouseMoved", down, "left", 1), "still", ("mouseMoved", up, "left", 1), "steps",
              ("mouseReleased", up, "left", 0), "still"]),
        )
        for name, actions in rows:
            with self.subTest(name):
                if name != rows[0][0]:
                    self.setUp()
                self.click("BitBtn1")
                b.mouse("mouseMoved", *up)
                b.mouse("mousePressed", *up)
                try:
                    steps_on()
                    for action in actions:
                        if action == "steps":
                            steps_on()
                        elif action == "still":
                            stands_still()
                        else:
                            kind, (ax, ay), button, buttons = action
                            b.mouse(kind, ax, ay, button=button, buttons=buttons)
                finally:
                    b.mouse("mouseReleased", *up, buttons=0)
                self.settle()
                self.check_invariants()

    def test_enter_frame_goes_with_the_focus_on_bitmap_buttons_only(self):
        """The black frame round the button Enter would click goes with the focus, and is drawn on
        bitmap buttons only: on the Default BitBtn1 at the start, on BitBtn2 and BitBtn3 as Tab
        gives them the focus, on none while a position button has it."""
        framed = "[...document.querySelectorAll('button.lv.default')].map(b => b.dataset.control)"
        self.assertEqual(self.browser.evaluate(framed), ["BitBtn1"])
        self.key("Enter")
        for focus, frame in (("BitBtn2", ["BitBtn2"]), ("BitBtn3", ["BitBtn3"]), ("P31", [])):
            self.key("Tab")
            self.assertEqual((self.board()["focus"], self.browser.evaluate(framed)), (focus, frame))

    # ---- Accessibility ---------------------------------------------------------------------

    def ax_nodes(self):
        nodes = [n for n in self.browser.ax_tree() if not n.get("ignored")]
        by_id = {n["nodeId"]: n for n in nodes}

        def text(node):
            own = node.get("name", {}).get("value", "") if node["role"]["value"] in ("StaticText", "text") else ""
            return own + "".join(text(by_id[c]) for c in node.get("childIds", []) if c in by_id)
        for n in nodes:
            n["_text"] = text(n)
            n["_props"] = {p["name"]: p["value"].get("value") for p in n.get("properties", [])}
        return nodes

    @staticmethod
    def named(nodes, role, name):
        return [n for n in nodes if n["role"]["value"] == role and n.get("name", {}).get("value") == name]

    @chromium_only("the accessibility tree is read through Chromium's protocol")
    def test_accessibility_tree(self):
        """What a screen reader meets: each bit's button by its name, weight, state and the total;
        the read-outs with their captions' words; the count as a spin button with its value; the colour
        choice as a radio group; the live region, which leaves a switch's news to the focused
        button's new description: Chromium tells that change itself, and once is enough."""
        self.open_board(32)
        for i in (0, 26, 31):
            self.click_position(i)
        total = 2 ** 31 + 2 ** 5 + 1
        nodes = self.ax_nodes()
        rows = []
        for exponent in range(32):
            on = exponent in (31, 5, 0)
            found = self.named(nodes, "button", f"Bit {exponent}")
            want = (f"Wertigkeit {2 ** exponent}, {'an' if on else 'aus'}, Gesamtwert {total}", "true" if on else "false")
            got = [(n.get("description", {}).get("value"), n["_props"].get("pressed")) for n in found]
            if got != [want]:
                rows.append((f"Bit {exponent}", want, got or "no such button"))
        if rows:
            self.fail("\n" + table_of(rows, ["button", "expected (description, pressed)", "got"]))

        # A read-out is read as the words it stands for, where it stands; its caption is not read
        # a second time.
        every = {n["nodeId"]: n for n in self.browser.ax_tree()}

        def words(node):  # through the unnamed boxes that hold the words put before a text
            own = node.get("name", {}).get("value", "") if node["role"]["value"] == "StaticText" else ""
            return own + "".join(words(every[c]) for c in node.get("childIds", []) if c in every)
        texts = [words(n) for n in every.values() if n["role"]["value"] not in ("StaticText", "InlineTextBox")]
        for said in ("Aktuell geschaltenes Bit: 0", "Aktuell geschaltener Bitwert: 1",
                     f"Aktuell geschaltener Gesamtwert: {total}", "Anzeige höchste Potenz von 2: 31"):
            with self.subTest(said):
                self.assertIn(said, texts)
                caption = said.split(": ")[0] + ":"
                self.assertFalse([n for n in nodes if n["role"]["value"] == "StaticText"
                                  and n.get("name", {}).get("value") == caption], f"{caption} read apart")

        spin = self.named(nodes, "spinbutton", "Anzahl der Bitstellen")
        self.assertEqual(len(spin), 1, "one spin button named Anzahl der Bitstellen")
        self.assertEqual(float(spin[0]["_props"].get("valuetext") or spin[0].get("value", {}).get("value")), 32)

        group = self.named(nodes, "radiogroup", "Farbwahl")
        self.assertEqual(len(group), 1, "one radio group named Farbwahl")
        radios = [n for n in nodes if n["role"]["value"] == "radio"]
        self.assertEqual([n["name"]["value"] for n in radios], ITEMS)
        self.assertEqual([n["_props"].get("checked") for n in radios], ["true", "false", "false", "false"])
        self.assertTrue(all(n["_props"].get("disabled") for n in radios), "the colour choice is disabled once confirmed")

        live = [n for n in nodes if n["_props"].get("live") in ("polite", "assertive")]
        self.assertTrue(live, "no live region in the tree")
        self.assertFalse(any(str(total) in n["_text"] for n in live), f"the live region says: {[n['_text'] for n in live]}")
        focused = self.browser.evaluate("document.activeElement.getAttribute('aria-description')")
        self.assertIn(f"Gesamtwert {total}", focused or "")

    def test_the_window_has_the_focus_until_the_first_input(self):
        """A screen reader reads the page in focus mode only if the focus is in an application
        as the page loads: the page's root is the window, named, with F2 among its keys, and
        holds the focus until the first key or press hands it to the program's control. Its
        description is said by the live region meanwhile, and given to it only then, so that it
        is not said twice."""
        b = self.browser
        state = """(() => { const r = document.getElementById('lumetra'), a = document.activeElement;
            return {active: a === r ? 'root' : a.closest('[data-control]') ? a.closest('[data-control]').dataset.control : a.tagName,
                    role: r.getAttribute('role'), kind: r.getAttribute('aria-roledescription'),
                    name: r.getAttribute('aria-label'), keys: r.getAttribute('aria-keyshortcuts'),
                    description: r.getAttribute('aria-description'),
                    live: document.getElementById('lumetra-live').textContent}; })()"""
        for first, give in (("key", lambda: b.key("Shift")), ("press", lambda: b.click(40, 500))):
            with self.subTest(first):
                engines.open_running(b, self.url)
                before = b.evaluate(state)
                self.assertEqual({k: before[k] for k in ("active", "role", "kind", "name", "keys", "description")},
                                 {"active": "root", "role": "application", "kind": "Fenster", "name": "Lumetra",
                                  "keys": "F2", "description": None})
                self.assertTrue(before["live"].startswith("Lumetra zeigt, wie eine Binärzahl"), before["live"])
                give()
                self.settle()
                b.next_frame()
                after = b.evaluate(state)
                self.assertEqual(after["active"], "BitBtn1")
                self.assertEqual(after["description"], before["live"].rstrip("\u00a0"))

    # ---- Closing ---------------------------------------------------------------------------

    def test_closing_ends_the_program(self):
        """Once the program has ended (here by Schließen; its keys are the behaviour cases') the
        page says so with a link to start again, a screen reader hears it, and input changes
        nothing."""
        self.click("BitBtn3")
        b = self.browser
        self.assertTrue(b.wait_for("document.body.dataset.lumetra === 'ended'", timeout=5),
                        f"data-lumetra is {b.evaluate('document.body.dataset.lumetra')!r}")
        # A screen reader had the window; now the line has the focus, and is read.
        self.assertEqual(b.evaluate("document.activeElement.id"), "lumetra-ended")
        ended = b.evaluate("""(() => { const e = document.getElementById('lumetra-ended');
            return e && [e.getClientRects().length > 0, e.textContent.trim(), !!e.querySelector('a[href]')]; })()""")
        self.assertIsNotNone(ended, "no #lumetra-ended")
        self.assertTrue(ended[0], "#lumetra-ended is not shown")
        self.assertTrue(ended[1] and ended[2], f"#lumetra-ended: {ended[1]!r}, reload link {ended[2]}")
        html = b.evaluate("document.documentElement.outerHTML")
        out = pathlib.Path(ARGS.out)
        before = self.still_picture(out / f"closed_before_{ARGS.engine}.png")
        for x, y in ((760, 476), (1055, 65), (886, 489)):  # BitBtn1, the position button, Rot
            b.click(x, y)
        for k in ("Enter", "Escape", "+", "-", "c"):
            b.key(k)
        self.settle()
        after = self.still_picture(out / f"closed_after_{ARGS.engine}.png")
        self.assertEqual(b.evaluate("document.documentElement.outerHTML"), html, "input changed the page")
        self.assertTrue(before.read_bytes() == after.read_bytes(), f"input changed what the page shows: {before} {after}")

    @chromium_only("key events whose key and code disagree are given through Chromium's protocol")
    def test_keys_go_by_what_they_type(self):
        """A key acts by the character the user's layout gives it, not by where it lies on the
        keyboard: under Dvorak the key that QWERTY calls C types "j" and closes nothing, and the
        one that types "c" closes the program; + and - of a German layout (other keys than the
        US ones) step the count, the keypad's keys act by what they type (8 with Num Lock: nothing;
        its Enter: the window's Enter)."""
        b = self.browser
        # name, setup keys, (key, code, virtual key, text, modifiers, location), what follows
        rows = (
            ("Dvorak j on the C key", [], ("j", "KeyC", 74, "j", 0, 0), "nothing"),
            ("Dvorak Shift+J on the C key", [], ("J", "KeyC", 74, "J", cdp.SHIFT, 0), "nothing"),
            ("Dvorak Alt+j on the C key", [], ("j", "KeyC", 74, "", cdp.ALT, 0), "nothing"),
            ("Cyrillic es on the C key", [], ("\u0441", "KeyC", 67, "\u0441", 0, 0), "nothing"),
            ("Dvorak c on the I key", [], ("c", "KeyI", 67, "c", 0, 0), "ended"),
            ("Dvorak Shift+C on the I key", [], ("C", "KeyI", 67, "C", cdp.SHIFT, 0), "ended"),
            ("Dvorak Alt+c on the I key", [], ("c", "KeyI", 67, "", cdp.ALT, 0), "ended"),
            ("German +", ["Enter"], ("+", "BracketRight", 187, "+", 0, 0), "count 2"),
            ("German -", ["Enter", "+", "+"], ("-", "Slash", 189, "-", 0, 0), "count 2"),
            ("keypad +", ["Enter"], ("+", "NumpadAdd", 107, "+", 0, 3), "count 2"),
            ("keypad 8 with Num Lock", ["Enter"], ("8", "Numpad8", 104, "8", 0, 3), "nothing"),
            ("keypad Enter", [], ("Enter", "NumpadEnter", 13, "\r", 0, 3), "confirmed"),
            ("Esc on another key", ["Enter"], ("Escape", "CapsLock", 27, "", 0, 0), "reset"),
        )
        for name, setup, typed, outcome in rows:
            with self.subTest(name):
                if name != rows[0][0]:
                    self.setUp()
                for k in setup:
                    self.key(k)
                before = self.board()
                b.typed_key(*typed)
                self.settle()
                state = b.evaluate("document.body.dataset.lumetra")
                if outcome == "ended":
                    self.assertEqual(state, "ended")
                    continue
                self.assertEqual(state, "running")
                s = self.board()
                if outcome == "nothing":
                    self.assertEqual(s, before)
                elif outcome == "count 2":
                    self.assertEqual((s["count"], s["Edit1"]), (2, "2"))
                elif outcome == "confirmed":
                    self.assertEqual(self.phase(s), "switching")
                elif outcome == "reset":
                    self.assertEqual(self.phase(s), "colour choice")

    def test_error_box_is_modal_and_keeps_its_keys(self):
        """The error box opens modal over the window with the program's title and text; while it
        is open the window takes no key (Enter closes the box instead of confirming the colour)
        and no click, and afterwards the window takes input again."""
        b = self.browser
        b.evaluate("LumetraPage.showError('Lumetra', \"'x' ist kein gültiger Integerwert.\")")
        box = "document.getElementById('lumetra-error')"
        self.assertTrue(b.evaluate(f"{box}.open && {box}.matches(':modal')"))
        self.assertEqual(b.evaluate(f"{box}.querySelector('[data-caption]').textContent"), "Lumetra")
        self.assertEqual(b.evaluate(f"{box}.querySelector('[data-text]').textContent"), "'x' ist kein gültiger Integerwert.")
        self.click_at(self.element("BitBtn2"))
        self.assertTrue(b.evaluate(f"{box}.open"), "a click on the window closed the box")
        self.key("Enter")
        self.assertFalse(b.evaluate(f"{box}.open"))
        self.assertEqual(self.board(), self.start)
        self.key("Enter")
        self.assertNotEqual(self.board(), self.start, "Enter after the box did not confirm the colour")

    @chromium_only("scripts run before the page's own through Chromium's protocol")
    def test_a_browser_it_cannot_start_in_says_so(self):
        """Where the browser lacks what the program needs to start, the page says why in German
        instead of staying blank: no WebAssembly (a school's policy), no DecompressionStream
        (which unpacks the module), a module it cannot compile, drawing forbidden."""
        b = self.browser
        rows = (
            ("no WebAssembly", "delete window.WebAssembly;", "WebAssembly ist ausgeschaltet oder fehlt"),
            ("no DecompressionStream", "delete window.DecompressionStream;",
             "Lumetra kann in diesem Browser nicht starten. Bitte einen aktuellen Browser verwenden."),
            ("a compile error", "WebAssembly.Module = function () { throw new WebAssembly.CompileError('unknown opcode'); };",
             "das Programm lässt sich hier nicht übersetzen"),
            ("no canvas", "HTMLCanvasElement.prototype.getContext = function () { return null; };",
             "Canvas ist gesperrt"),
        )
        for name, script, words in rows:
            with self.subTest(name):
                added = b.send("Page.addScriptToEvaluateOnNewDocument", {"source": script})["identifier"]
                try:
                    b.navigate("about:blank")
                    b.navigate(self.url, timeout=60)
                    self.assertTrue(b.wait_for("document.body.dataset.lumetra === 'failed'", timeout=10),
                                    f"data-lumetra is {b.evaluate('document.body.dataset.lumetra')!r}")
                    said = b.evaluate("document.body.innerText.trim()")
                    self.assertTrue(said.startswith("Lumetra kann in diesem Browser nicht starten"), said)
                    self.assertIn(words, said)
                    self.assertEqual(said.count("Lumetra"), 1, f"one cause is told: {said!r}")
                finally:
                    b.send("Page.removeScriptToEvaluateOnNewDocument", {"identifier": added})

    def test_a_browser_without_webassembly_says_so(self):
        """A browser with WebAssembly switched off (Chromium whose JavaScript runs without a
        compiler, --jitless, as locked-down browsers are set up; Firefox with
        javascript.options.wasm false, as a school's policy sets it) says so on the page."""
        if ARGS.engine == "webkit":
            self.skipTest("WebKitGTK has no setting that switches WebAssembly off")
        with open_browser(ARGS.engine, wasm=False) as b:
            b.navigate(self.url, timeout=60)
            self.assertTrue(b.wait_for("document.body.dataset.lumetra === 'failed'", timeout=10),
                            f"data-lumetra is {b.evaluate('document.body.dataset.lumetra')!r}")
            self.assertIn("WebAssembly ist ausgeschaltet oder fehlt", b.evaluate("document.body.innerText"))

    def test_no_lines_at_any_display_scale(self):
        """At the device pixel ratios of common display scales and browser zooms (50 to 200 %;
        in Firefox, which takes a ratio only at its start, 125 and 150 %), no line runs along the
        right or bottom edge of any painted control that 100 % does not show (an unpainted strip
        of a canvas shows black)."""
        if ARGS.engine == "webkit":
            self.skipTest("WebKitGTK scales a display by whole numbers only")
        b = self.browser
        boxes = b.evaluate("""[...document.querySelectorAll('.lv')].filter(e => e.querySelector(':scope>canvas.lc'))
            .map(e => [e.dataset.control || e.tagName, lumetraTest.rect(e)]).filter(([n, r]) => r)""")
        boxes = [(name, [round(v) for v in r]) for name, r in boxes]
        rows = []
        with tempfile.TemporaryDirectory() as tmp:
            b.screenshot(f"{tmp}/1.png")
            at_one = Picture(f"{tmp}/1.png")
            if ARGS.engine == "chromium":
                ratios = (0.5, 0.67, 0.75, 0.8, 0.9, 1.1, 1.25, 1.5, 1.75, 2)
            else:
                ratios = (1.25, 1.5)
            try:
                for ratio in ratios:
                    self.shoot_at(ratio, f"{tmp}/{ratio}.png")
                    rows += [(ratio, *line) for line in edge_lines(at_one, Picture(f"{tmp}/{ratio}.png"), ratio, boxes)]
            finally:
                if ARGS.engine == "chromium":
                    b.send("Emulation.setDeviceMetricsOverride",
                           {"width": b.width, "height": b.height, "deviceScaleFactor": 1, "mobile": False})
        if rows:
            self.fail("\n" + table_of(rows, ["ratio", "control", "edge", "lines"]))

    def shoot_at(self, ratio, path):
        """A screenshot of the page at the start, at a device pixel ratio."""
        if ARGS.engine != "chromium":
            with open_browser(ARGS.engine, ratio=ratio) as other:
                engines.open_running(other, self.url)
                other.next_frame()
                self.assertAlmostEqual(other.evaluate("window.devicePixelRatio"), ratio, places=3)
                other.screenshot(path)
            return
        # The page opened on such a display, and then moved on to the next one.
        b = self.browser
        b.send("Emulation.setDeviceMetricsOverride",
               {"width": b.width, "height": b.height, "deviceScaleFactor": ratio, "mobile": False})
        if ratio in (0.5, 1.25, 2):
            self.setUp()
        self.settle()
        b.next_frame()
        self.assertAlmostEqual(b.evaluate("window.devicePixelRatio"), ratio, places=3)
        b.screenshot(path)

    def test_glyph_drawn_at_the_display_ratio(self):
        """BitBtn1's glyph pair (normal and greyed side by side, 36 x 18 CSS pixels, of which a
        disabled button shows the right half): at ratio 1 its pixel pictures byte for byte, in
        Chromium also once the ratio went to 2 and 1.5 and back; at 2 and 1.5 its vector art,
        36r x 18r device pixels with anti-aliased edges (part-covered pixels, many more shades than
        the pixel picture) in the places of the pixel picture's shapes, the greyed picture only
        grey, white and their blends, and shown when the button is disabled."""
        pixels = xpm_pixels((SOURCE / "vcl/core/glyphs.cpp").read_text(), "kOk")
        ratios = (1,) if ARGS.engine == "webkit" else (2, 1.5, 1) if ARGS.engine == "firefox" else (1, 2, 1.5, 1)
        rows = []
        with contextlib.ExitStack() as others:
            try:
                for ratio in ratios:
                    b = self.browser_at(ratio, others)
                    glyph = b.evaluate(GLYPH)
                    side = round(18 * ratio)
                    if glyph["size"] != [2 * side, side] or glyph["css"] != [36, 18]:
                        rows.append((ratio, "size (device, CSS)", ([2 * side, side], [36, 18]), (glyph["size"], glyph["css"])))
                        continue
                    rgba = [tuple(glyph["rgba"][i:i + 4]) for i in range(0, len(glyph["rgba"]), 4)]
                    if ratio == 1:
                        wrong = sum(1 for got, want in zip(rgba, pixels) if got != want and (got[3], want[3]) != (0, 0))
                        if wrong:
                            rows.append((ratio, "pixel pictures", "equal", f"{wrong} pixels differ"))
                        continue
                    rows += [(ratio, *fault) for fault in self.vector_faults(rgba, pixels, side)]
                    if ratio == 1.5:
                        r = b.evaluate(f"lumetraTest.rect({self.element('BitBtn1')})")
                        b.click(r[0] + r[2] / 2, r[1] + r[3] / 2)
                        self.settle(b)
                        shown = b.evaluate(GLYPH)["left"]
                        if shown != -18:
                            rows.append((ratio, "disabled: the greyed half shown", -18, shown))
            finally:
                if ARGS.engine == "chromium":
                    self.browser_at(1, others)
        if rows:
            self.fail("\n" + table_of(rows, ["ratio", "check", "expected", "got"]))

    def browser_at(self, ratio, others):
        """The page at a device pixel ratio: in Chromium this one, opened anew at 2 and moved to a
        display of any other ratio (told of it by a resize, as a zoom tells it: headless Chromium
        sends no event when its ratio is overridden); elsewhere (a ratio is taken only at the
        start) a browser of its own for any ratio but 1, which joins others to be closed."""
        if ARGS.engine == "chromium":
            b = self.browser
            b.send("Emulation.setDeviceMetricsOverride",
                   {"width": b.width, "height": b.height, "deviceScaleFactor": ratio, "mobile": False})
            if ratio == 2:
                self.setUp()
            else:
                b.evaluate("window.dispatchEvent(new Event('resize'))")
        elif ratio == 1:
            return self.browser
        else:
            b = others.enter_context(open_browser(ARGS.engine, ratio=ratio))
            engines.open_running(b, self.url)
            b.evaluate(helpers(PLACES))
        self.settle(b)
        b.next_frame()
        self.assertAlmostEqual(b.evaluate("window.devicePixelRatio"), ratio, places=3)
        return b

    @staticmethod
    def vector_faults(rgba, pixels, side):
        """What a glyph pair drawn from its vector art (side device pixels a picture) gets wrong."""
        faults = []
        at = lambda x, y: rgba[y * 2 * side + x]  # noqa: E731
        normal = [at(x, y) for y in range(side) for x in range(side)]
        greyed = [at(side + x, y) for y in range(side) for x in range(side)]
        shades, pixel_shades = {p for p in normal if p[3]}, {p for p in pixels if p[3]}
        if not any(0 < p[3] < 255 for p in normal) or len(shades) < 4 * len(pixel_shades):
            faults.append(("anti-aliased", f">= {4 * len(pixel_shades)} shades, some part-covered",
                           f"{len(shades)} shades"))
        odd = {p for p in greyed if p[3] and (p[0] != p[1] or p[1] != p[2] or p[3] > 64 and p[0] < 0x7E)}
        if odd:
            faults.append(("greyed: grey, white", "only", sorted(odd)[:3]))
        # Each pixel of the pixel pictures against the art's cover of its square (half or more:
        # opaque); the art is the same design drawn finer, so a few differ along the edges.
        mismatched = 0
        for half in (0, 18):
            for y in range(18):
                for x in range(18):
                    block = [at(half * side // 18 + bx, by) for by in range(y * side // 18, (y + 1) * side // 18)
                             for bx in range(x * side // 18, (x + 1) * side // 18)]
                    covered = sum(p[3] for p in block) / (255 * len(block)) >= 0.5
                    mismatched += covered != (pixels[y * 36 + half + x][3] == 255)
        shapes = sum(1 for p in pixels if p[3])
        if mismatched > shapes / 4:
            faults.append(("shapes in the pixel pictures' places", f"<= {shapes // 4} pixels differ", mismatched))
        return faults

    @chromium_only("touch is given through Chromium's protocol")
    def test_touch_on_a_tablet(self):
        """On a tablet in landscape (1024 x 768, two device pixels to one) the window fits the
        width; a tap at the centre of each control that takes a tap hits it (the colour, the
        confirmation, the upper arrow, every position in play); a double tap switches a bit on and
        off again and zooms nothing."""
        b = self.browser
        try:
            b.send("Emulation.setDeviceMetricsOverride", {"width": 1024, "height": 768, "deviceScaleFactor": 2, "mobile": True})
            b.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
            self.setUp()
            scale = b.evaluate("visualViewport.scale")
            self.assertAlmostEqual(scale, 1024 / 1169, delta=0.01)
            self.assertLessEqual(b.evaluate("document.documentElement.scrollWidth * visualViewport.scale"), 1024.5)

            def tap(element, fx=0.5, fy=0.5, settle=True):
                x, y, w, h = self.rect(element)
                point = {"x": x + fx * w, "y": y + fy * h}
                b.send("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [point]})
                b.send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
                if settle:
                    self.settle()

            radios = f"{self.element('RadioGroup1')}.querySelectorAll('input[type=\"radio\"]')"
            tap(f"{radios}[2]")
            tap(self.element("BitBtn1"))
            for _ in range(31):
                tap(self.element("UpDown1"), 0.5, 0.25)
            s = self.board()
            self.assertEqual((self.phase(s), s["count"], [r["checked"] for r in s["radios"]].index(True)), ("switching", 32, 2))
            for i in range(32):
                tap(self.element(designed(table="PositionButtons", index=i)))
            s = self.board()
            self.assertEqual(s["Label4"], "4294967295", "a tap missed a position")
            tap(self.element(designed(table="PositionButtons", index=31)), settle=False)
            time.sleep(0.1)
            tap(self.element(designed(table="PositionButtons", index=31)))
            s = self.board()
            self.assertEqual((s["Label4"], s["lblOutput"]), ("4294967295", "0"), "a double tap is two switches")
            self.assertAlmostEqual(b.evaluate("visualViewport.scale"), scale, delta=0.001, msg="a double tap zoomed")
            self.check_invariants(s)
        finally:
            b.send("Emulation.setTouchEmulationEnabled", {"enabled": False})
            b.send("Emulation.setDeviceMetricsOverride",
                   {"width": b.width, "height": b.height, "deviceScaleFactor": 1, "mobile": False})

    def test_printing_shows_the_whole_window(self):
        """Printed on A4 and on Letter, landscape, the window as it stands (a bit switched on) is
        on one page, whole (its right and bottom edges inside the paper's margins), with no line
        of the page's own (the restart link, the live region's news)."""
        if not hasattr(self.browser, "print_pdf"):
            self.skipTest(f"{ARGS.engine}: no printing to a file through its automation")
        self.click("BitBtn1")
        self.click_position(31)
        self.assertTrue(self.browser.wait_for(
            "(document.activeElement.getAttribute('aria-description') || '').includes('Gesamtwert 1')", timeout=3),
            "the switch is not handled")
        for paper, (w, h) in (("A4", (29.7, 21.0)), ("Letter", (27.94, 21.59))):
            with self.subTest(paper), tempfile.TemporaryDirectory() as tmp:
                pathlib.Path(f"{tmp}/page.pdf").write_bytes(self.browser.print_pdf(w, h))
                info = subprocess.run(["pdfinfo", f"{tmp}/page.pdf"], capture_output=True, text=True, check=True).stdout
                self.assertIn("Pages:           1", info)
                text = subprocess.run(["pdftotext", f"{tmp}/page.pdf", "-"], capture_output=True, text=True).stdout
                self.assertNotIn("neu starten", text)
                self.assertNotIn("Gesamtwert 1", text)
                subprocess.run(["pdftoppm", "-r", "96", "-png", "-singlefile", f"{tmp}/page.pdf", f"{tmp}/page"], check=True)
                picture = Picture(f"{tmp}/page.png")
                # The window's face and frames are not white: where the ink is, is where the window is.
                ink = [(x, y) for y in range(0, picture.height, 2) for x in range(0, picture.width, 2)
                       if picture.luma(x, y) < 250]
                self.assertTrue(ink, "the printed page is blank")
                right, bottom = max(x for x, _ in ink), max(y for _, y in ink)
                left, top = min(x for x, _ in ink), min(y for _, y in ink)
                margin = 96 * 0.8 / 2.54  # 8 mm
                self.assertLess(right, picture.width - margin, f"{paper}: the window reaches {right} of {picture.width}")
                self.assertLess(bottom, picture.height - margin)
                # Whole: as wide and high as the window, at one scale.
                self.assertAlmostEqual((right - left) / (bottom - top), 1169 / 606, delta=0.05)
                self.assertGreater(right - left, 0.75 * 1169)
                # The position switched on shows its colour (yellow) in the print.
                x, y, cw, ch = designed(table="IndicatorDiscs", index=31)["rect"]
                scale = (right - left) / 1169
                px, py = int(left + (x + cw / 2) * scale), int(top + (y + ch / 2) * scale)
                at = 3 * (py * picture.width + px)
                r, g, b = picture.rgb[at:at + 3]
                self.assertTrue(r > 200 and g > 200 and b < 80, f"{paper}: the indicator prints as {(r, g, b)}")

    def test_screenshot_beside_the_desktop(self):
        """Takes the page's picture at the start and counts the pixels that differ from the
        desktop's screenshot (information only: the places are checked strictly above)."""
        out = pathlib.Path(ARGS.out)
        out.mkdir(parents=True, exist_ok=True)
        page = out / f"web_page_{self.origin}{'' if ARGS.engine == 'chromium' else '_' + ARGS.engine}.png"
        self.browser.screenshot(str(page))
        if not ARGS.desktop_screenshot:
            return
        result = subprocess.run(["compare", "-metric", "AE", ARGS.desktop_screenshot, str(page),
                                 str(out / f"web_page_{self.origin}_difference.png")],
                                capture_output=True, text=True, timeout=60)
        print(f"\n{self.origin}: {result.stderr.strip()} of {PLACES['client'][0] * PLACES['client'][1]} pixels differ "
              f"from {ARGS.desktop_screenshot} (picture: {page})", file=sys.stderr)


class FromFile(PageChecks, unittest.TestCase):
    origin = "file"

    @classmethod
    def setUpClass(cls):
        cls.url = pathlib.Path(ARGS.page).resolve().as_uri()
        super().setUpClass()


class OverHttp(PageChecks, unittest.TestCase):
    """The page served by python3 -m http.server on a free port of the loopback."""
    origin = "http"
    server = None

    @classmethod
    def setUpClass(cls):
        page = pathlib.Path(ARGS.page).resolve()
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            port = probe.getsockname()[1]
        cls.server = subprocess.Popen([sys.executable, "-m", "http.server", "--bind", "127.0.0.1", str(port),
                                       "--directory", str(page.parent)],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 10
        while True:
            try:
                socket.create_connection(("127.0.0.1", port), timeout=1).close()
                break
            except OSError:
                if time.monotonic() > deadline or cls.server.poll() is not None:
                    cls.tearDownClass()
                    raise
                time.sleep(0.05)
        cls.url = f"http://127.0.0.1:{port}/{page.name}"
        super().setUpClass()

    @classmethod
    def tearDownClass(cls):
        if cls.browser:
            super().tearDownClass()
        if cls.server:
            os.kill(cls.server.pid, signal.SIGKILL)
            cls.server.wait(timeout=10)


def main():
    global ARGS, PLACES
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", required=True)
    parser.add_argument("--places", required=True, help="the designed_places program")
    parser.add_argument("--desktop-screenshot")
    parser.add_argument("--out", default=".", help="where the page's screenshots go")
    parser.add_argument("--engine", choices=("chromium", "firefox", "webkit"), default="chromium")
    ARGS, rest = parser.parse_known_args()
    if not pathlib.Path(ARGS.page).is_file():
        print(f"page_test: no page at {ARGS.page}; build it with: cmake --preset web && cmake --build --preset web",
              file=sys.stderr)
        return 1
    places = subprocess.run([ARGS.places], capture_output=True, text=True, timeout=60)
    if places.returncode != 0:
        print(f"page_test: {ARGS.places} failed:\n{places.stderr}", file=sys.stderr)
        return 1
    PLACES = json.loads(places.stdout)
    cdp.stop_on_sigterm()
    program = unittest.main(module=__name__, argv=[sys.argv[0], *rest], exit=False, verbosity=2)
    result = program.result
    # Tests that a crash of WebKit's engine broke (see engines.WebKit.crashes) say nothing of the
    # page: where the engine crashed during the run, the failed tests run once more, in a process
    # of their own (GTK keeps the display of its first start), and that run counts. A failure
    # outside a test (a class's setup) is not run again.
    if not result.wasSuccessful() and engines.WebKit.crashes:
        failed = {getattr(test, "test_case", test).id() for test, _ in result.failures + result.errors}
        if all(name.startswith(__name__ + ".") for name in failed):
            print(f"WebKit's web process crashed {engines.WebKit.crashes} times during the run: "
                  f"{len(failed)} failed tests run once more", file=sys.stderr, flush=True)
            sys.stdout.flush()
            options = [f"--{name.replace('_', '-')}={value}" for name, value in vars(ARGS).items() if value is not None]
            again = [sys.executable, sys.argv[0], *options, *sorted(name.removeprefix(__name__ + ".") for name in failed)]
            return subprocess.run(again).returncode
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
