#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows program, lumetra.exe, under Wine on an X server of its own, driven by real input
(xdotool) and read back from the screen's pixels at the places the window description gives
(window_places.exe): the designed place, the start state, switching, the count, the reset, the
dialog keys with and without modifiers, the error box, and every way to close the window, each
ending the program with exit code 0.

Run inside tools/on-x-server; every program is started through tools/on-wine, which bounds it in
time and ends the Wine prefix's server after it."""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

ARGS = None

SILVER, WHITE, YELLOW = (0xC0, 0xC0, 0xC0), (0xFF, 0xFF, 0xFF), (0xFF, 0xFF, 0x00)
FACE = (0xEF, 0xEF, 0xEF)  # the button face of the window's palette, Panel1's colour


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, check=False).stdout.strip()


def screen():
    """The screen's pixels, as (width, height, bytes of RGB)."""
    ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], capture_output=True, check=True).stdout
    fields, at = [], 0
    while len(fields) < 4:  # P6, width, height, maximum, separated by white space
        while ppm[at:at + 1].isspace():
            at += 1
        start = at
        while not ppm[at:at + 1].isspace():
            at += 1
        fields.append(ppm[start:at])
    return int(fields[1]), int(fields[2]), ppm[at + 1:]


class Program:
    """lumetra.exe (or another program) running under Wine until it ends."""

    def __init__(self, path, title="Lumetra", env=None):
        self.process = subprocess.Popen([ARGS.wine, path], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        self.window = self.wait_for(title)

    def wait_for(self, title, timeout=30):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = xdotool("search", "--onlyvisible", "--name", f"^{title}$").split()
            if found:
                time.sleep(0.8)  # the first paint
                return found[0]
            if self.process.poll() is not None:
                raise AssertionError(f"the program ended ({self.process.returncode}) before {title!r} opened")
            time.sleep(0.2)
        raise AssertionError(f"no window {title!r} within {timeout} s")

    def geometry(self):
        """The window's place and outer size on the screen: X, Y, WIDTH, HEIGHT."""
        lines = xdotool("getwindowgeometry", "--shell", self.window).split("\n")
        return {k: int(v) for k, v in (line.split("=") for line in lines) if k != "SCREEN"}

    def key(self, *keys):
        xdotool("key", "--clearmodifiers", *keys)
        time.sleep(0.4)

    def click(self, x, y):
        xdotool("mousemove", str(x), str(y), "click", "1")
        time.sleep(0.4)

    def exit_code(self, timeout=15):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def end(self):
        """Ends the program if a test left it running: through its window, else by its id."""
        if self.process.poll() is None:
            self.key("alt+F4")
        if self.exit_code(10) is None:
            self.process.kill()
            self.process.wait()


class WindowTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        out = subprocess.run([ARGS.wine, ARGS.places], capture_output=True, text=True, timeout=120)
        if out.returncode != 0:
            raise AssertionError("window_places: " + out.stderr)
        places = json.loads(out.stdout)
        cls.origin = places["origin"]
        cls.client = places["client"]
        cls.controls = places["controls"]

    def setUp(self):
        self.program = Program(ARGS.program)

    def tearDown(self):
        self.program.end()

    def place(self, name, index=None):
        for control in self.controls:
            if (control["name"] == name and index is None) or (control.get("table") == name and control.get("index") == index):
                x, y, w, h = control["rect"]
                return self.origin[0] + x, self.origin[1] + y, w, h
        raise KeyError(name)

    def centre(self, name, index=None):
        x, y, w, h = self.place(name, index)
        return x + w // 2, y + h // 2

    def pixel(self, x, y):
        width, _, data = screen()
        at = 3 * (y * width + x)
        return tuple(data[at:at + 3])

    def colours_in(self, name, index=None):
        """The set of colours inside a control's rectangle."""
        x, y, w, h = self.place(name, index)
        width, _, data = screen()
        return {tuple(data[3 * (row * width + col):3 * (row * width + col) + 3]) for row in range(y, y + h) for col in range(x, x + w)}

    def in_play(self, index):
        return self.pixel(*self.centre("WhiteDiscs", index)) != FACE

    def test_window_at_its_place_in_the_start_state(self):
        place = self.program.geometry()
        self.assertEqual((place["X"], place["Y"]), (281, 114))
        self.assertEqual(self.client, [1169, 606])
        self.assertEqual(self.pixel(*self.centre("IndicatorDiscs", 31)), SILVER)
        self.assertTrue(self.in_play(31))
        self.assertFalse(self.in_play(30))
        # Only position 31 is shown; no weight label is.
        self.assertEqual(self.colours_in("WeightLabels", 31) - {FACE}, set())
        # The read-outs show their maroon 0.
        self.assertIn((0x80, 0, 0), self.colours_in("Label4"))

    def test_switching_the_count_and_the_reset(self):
        p = self.program
        p.key("Return")  # confirms the colour (Gelb): BitBtn1 has the focus
        p.key("plus")
        self.assertTrue(self.in_play(30), "+ brought position 30 into play")
        p.click(*self.centre("PositionButtons", 31))
        self.assertEqual(self.pixel(*self.centre("IndicatorDiscs", 31)), YELLOW)
        self.assertNotEqual(self.colours_in("WeightLabels", 31) - {FACE}, set(), "the weight label shows")
        p.key("Return")  # the focus is on the position button now: Enter clicks it
        self.assertEqual(self.pixel(*self.centre("IndicatorDiscs", 31)), SILVER)
        x, y, w, h = self.place("UpDown1")
        p.click(x + w // 2, y + 4)
        self.assertTrue(self.in_play(29), "the up arrow brought position 29 into play")
        p.click(*self.centre("PositionButtons", 29))
        p.key("Escape")
        self.assertFalse(self.in_play(30))
        self.assertEqual(self.pixel(*self.centre("IndicatorDiscs", 31)), SILVER)
        self.assertEqual(self.pixel(*self.centre("IndicatorDiscs", 29)), FACE)

    def test_a_held_arrow_repeats(self):
        p = self.program
        p.key("Return")
        x, y, w, _ = self.place("UpDown1")
        # Held 1.2 s: one step at once, the next after 0.4 s, then one every 0.1 s: about nine.
        xdotool("mousemove", str(x + w // 2), str(y + 4), "mousedown", "1")
        time.sleep(1.2)
        xdotool("mouseup", "1")
        time.sleep(0.4)
        self.assertTrue(self.in_play(24), "at least 8 positions in play")
        self.assertFalse(self.in_play(20), "at most 11 positions in play")

    def test_enter_and_esc_with_a_modifier_click_nothing(self):
        p = self.program
        for modifier in ("shift", "ctrl", "alt"):
            with self.subTest(key=f"{modifier}+Return"):
                p.key(f"{modifier}+Return", "plus")
                self.assertFalse(self.in_play(30), "the colour choice is still open")
        p.key("Return", "plus")
        self.assertTrue(self.in_play(30))
        # Under Wine the key after Alt+Esc is lost, so Alt+Esc comes last, once Esc alone was seen
        # to reset.
        for modifier in ("shift", "ctrl"):
            with self.subTest(key=f"{modifier}+Escape"):
                p.key(f"{modifier}+Escape")
                self.assertTrue(self.in_play(30), "no reset")
        p.key("Escape")
        self.assertFalse(self.in_play(30))
        p.key("Return", "plus", "alt+Escape")
        self.assertTrue(self.in_play(30), "no reset by Alt+Esc")
        # Ctrl+C is no accelerator: the program goes on.
        p.key("ctrl+c")
        self.assertIsNone(p.process.poll())

    def test_tab_goes_round_the_reachable_controls(self):
        p = self.program
        # From BitBtn1: BitBtn2, BitBtn3, the selected radio item, and back to BitBtn1; Enter on
        # BitBtn2 runs the reset, which leaves the board as it was.
        p.key("Tab", "Tab", "Tab", "Tab", "Return", "plus")
        self.assertTrue(self.in_play(30), "Tab came round to BitBtn1, which Enter clicked")

    def test_shift_tab_and_an_arrow_choose_the_colour(self):
        p = self.program
        # Back from BitBtn1 to the selected radio item (the position button is disabled), Down
        # to "Rot", and Enter, which clicks BitBtn1 from there.
        p.key("shift+Tab", "Down", "Return")
        p.click(*self.centre("PositionButtons", 31))
        self.assertEqual(self.pixel(*self.centre("IndicatorDiscs", 31)), (0xFF, 0, 0))

    def read(self):
        """The window as a screen reader finds it: {name: (role, state, description, value, shortcut)}."""
        out = subprocess.run([ARGS.wine, ARGS.reader], capture_output=True, timeout=60)
        self.assertEqual(out.returncode, 0, out.stderr)
        tree = {}
        for line in out.stdout.decode("utf-8").splitlines():
            _, name, role, state, description, value, shortcut = line.split("\t")
            tree.setdefault(name, (int(role), int(state, 16), description, value, shortcut))
        return tree

    def test_a_screen_reader_reads_the_painted_controls_and_presses_a_bit(self):
        UNAVAILABLE, CHECKED, PUSHBUTTON, GRAPHIC = 0x1, 0x10, 43, 40
        tree = self.read()
        role, state, description, *_ = tree["Bit 0"]
        self.assertEqual(role, PUSHBUTTON)
        self.assertTrue(state & UNAVAILABLE, "the position buttons wait for the colour choice")
        self.assertEqual(description, "Wertigkeit 1, aus, Gesamtwert 0")
        self.assertEqual(tree["Anzeige Bit 0"][0], GRAPHIC)
        self.assertEqual(tree["Anzeige Bit 0"][3], "aus")
        self.program.key("Return")
        # Another process presses the button through its default action, as a screen reader does.
        self.assertEqual(subprocess.run([ARGS.wine, ARGS.reader, "Bit 0"], timeout=60).returncode, 0)
        time.sleep(0.4)
        tree = self.read()
        role, state, description, *_ = tree["Bit 0"]
        self.assertEqual((state & (UNAVAILABLE | CHECKED), description), (CHECKED, "Wertigkeit 1, an, Gesamtwert 1"))
        self.assertEqual(tree["Anzeige Bit 0"][3], "gelb")
        self.assertEqual(tree["Aktuell geschaltener Gesamtwert"][3], "1")
        self.assertEqual(self.pixel(*self.centre("IndicatorDiscs", 31)), YELLOW)

    def test_the_keys_are_listed_with_the_window_and_the_buttons(self):
        """F2 (the state) is the window's key, as a button's accelerator is the button's."""
        tree = self.read()
        self.assertEqual({name: tree[name][4] for name in ("Lumetra", "Schließen", "Bit 0")},
                         {"Lumetra": "F2", "Schließen": "Alt+C", "Bit 0": ""})

    def test_every_bit_in_play_and_every_read_out_is_read(self):
        """With all 32 positions in play, a reader finds each bit by its name with its weight,
        state and the total, and the three read-outs with their values after a switch."""
        self.program.key("Return", *["plus"] * 31)
        time.sleep(0.4)
        self.program.click(*self.centre("PositionButtons", 29))  # exponent 2
        time.sleep(0.4)
        tree = self.read()
        for n in range(32):
            with self.subTest(bit=n):
                state = "an" if n == 2 else "aus"
                self.assertEqual(tree[f"Bit {n}"][2], f"Wertigkeit {2 ** n}, {state}, Gesamtwert 4")
        self.assertEqual({name: tree[name][3] for name in ("Aktuell geschaltenes Bit", "Aktuell geschaltener Bitwert",
                                                           "Aktuell geschaltener Gesamtwert")},
                         {"Aktuell geschaltenes Bit": "2", "Aktuell geschaltener Bitwert": "4",
                          "Aktuell geschaltener Gesamtwert": "4"})

    def test_a_switch_is_announced_by_change_events(self):
        listener = subprocess.Popen([ARGS.wine, ARGS.reader, "--listen", "6"], stdout=subprocess.PIPE)
        self.assertEqual(listener.stdout.readline().strip(), b"listening")
        self.program.key("Return")
        self.program.click(*self.centre("PositionButtons", 31))
        heard = [tuple(line.split("\t")) for line in listener.communicate(timeout=60)[0].decode("utf-8").splitlines()]
        # The indicator's state, the total's new value (its name, which reads it), and the new
        # descriptions of the buttons, which tell the total: of every button, once, though the
        # switch changed the switched one's twice (its state, then the total).
        for event in [("state", "Anzeige Bit 0"), ("name", "Aktuell geschaltener Gesamtwert"), ("focus", "Bit 0")]:
            self.assertIn(event, heard)
        for n in range(32):
            self.assertEqual(heard.count(("description", f"Bit {n}")), 1, f"Bit {n}")

    def close_by(self, action):
        action(self.program)
        self.assertEqual(self.program.exit_code(), 0)

    def test_every_way_to_close_ends_with_exit_code_0(self):
        place = self.program.geometry()
        x, y, w = place["X"], place["Y"], place["WIDTH"]
        ways = {
            "c": lambda p: p.key("c"),
            "C": lambda p: p.key("shift+c"),
            "Alt+C, switching phase": lambda p: (p.key("Return"), p.key("alt+c")),
            "Alt+F4": lambda p: p.key("alt+F4"),
            "close box": lambda p: p.click(x + w - 10, y + 12),
            "BitBtn3": lambda p: p.click(*self.centre("BitBtn3")),
        }
        for number, (way, action) in enumerate(ways.items()):
            with self.subTest(way=way):
                if number:
                    self.program = Program(ARGS.program)
                self.close_by(action)

    def test_error_box_has_the_title_and_the_window_opens_after_it(self):
        self.program.end()
        # The title is the program file's name before its first full stop, all but its first
        # letter in lower case.
        folder = tempfile.mkdtemp(dir=os.path.dirname(ARGS.error_probe))
        try:
            path = os.path.join(folder, "FEHLER.PROBE.EXE")
            shutil.copy(ARGS.error_probe, path)
            self.program = Program(path, title="Fehler")
            self.program.key("Return")  # its one OK button
            self.program.wait_for("Probe")
            self.program.key("alt+F4")
            self.assertEqual(self.program.exit_code(), 0)
        finally:
            shutil.rmtree(folder)


class SmallWindowTest(unittest.TestCase):
    """The window made smaller than its controls' extent, as by its frame: scroll bars reach the
    rest, no control moves, and the status bar follows the bottom edge and the width."""

    def places(self, narrower, lower):
        out = subprocess.run([ARGS.wine, ARGS.places, str(narrower), str(lower)], capture_output=True, text=True, timeout=120)
        self.assertEqual(out.returncode, 0, out.stderr)
        return json.loads(out.stdout)

    def test_scroll_bars_below_the_extent_of_the_controls(self):
        # Made smaller by (width, height): the client area the designed 1169 x 606 becomes, and
        # the scroll bars then shown (a bar takes room from the other direction too).
        cases = [((16, 10), [1153, 596], [False, False]), ((17, 10), [1135, 579], [True, True]),
                 ((300, 200), [852, 389], [True, True])]
        for (narrower, lower), client, bars in cases:
            with self.subTest(client=client):
                places = self.places(narrower, lower)
                self.assertEqual((places["client"], places["scroll bars"]), (client, bars))
                rects = {c["name"]: c["rect"] for c in places["controls"] if c["name"]}
                self.assertEqual(rects["StatusBar1"], [0, client[1] - 19, client[0], 19])
                self.assertEqual(rects["Panel1"], [8, 8, 1145, 569])


class DensityTest(unittest.TestCase):
    """A display of 144 pixels per inch: the window's font is made at that density, and since its
    line is then 20 pixels high, not 13, the fixed controls are scaled by 20/13; the position
    columns are placed without scaling. A change of density while the program runs lays the
    window out as a start at the new density does."""

    @classmethod
    def setUpClass(cls):
        cls.dense = dict(os.environ, LUMETRA_WINEPREFIX=ARGS.density_prefix)
        subprocess.run([ARGS.wine, "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                        "/d", "144", "/f"], env=cls.dense, capture_output=True, check=True, timeout=120)

    def places(self, *args, env=None):
        out = subprocess.run([ARGS.wine, ARGS.places, *args], env=env, capture_output=True, text=True, timeout=120)
        self.assertEqual(out.returncode, 0, out.stderr)
        return json.loads(out.stdout)

    def test_fixed_controls_scale_with_the_window_font_and_the_columns_do_not(self):
        places = self.places(env=self.dense)
        rects = {(c.get("table") or c["name"], c.get("index")): c["rect"] for c in places["controls"]}
        self.assertEqual(places["client"], [1798, 932])  # 1169 x 606, scaled
        self.assertEqual(rects[("Panel1", None)], [12, 12, 1762, 875])
        self.assertEqual(rects[("BitBtn1", None)], [1034, 714, 272, 38])
        self.assertEqual(rects[("BaseLabels", 31)][2:], [10, 19])  # its size at 96 pixels per inch

    def test_glyphs_are_drawn_from_their_art_at_the_density(self):
        """At 96 pixels per inch a glyph is its pixel picture; at 144 the core's vector art drawn
        half as large again, anti-aliased: the check mark's green covers about 1.5 x 1.5 times the
        pixels, in many shades where its edges cross pixels, and the greyed glyph of the disabled
        button has no green."""
        def greens(env, confirm=False):
            places = self.places(env=env)
            x, y, w, h = next(c["rect"] for c in places["controls"] if c["name"] == "BitBtn1")
            x, y = x + places["origin"][0], y + places["origin"][1]
            program = Program(ARGS.program, env=env)
            try:
                if confirm:
                    program.key("Return")
                width, _, data = screen()
                shades = [tuple(data[3 * (row * width + col):3 * (row * width + col) + 3])
                          for row in range(y, y + h) for col in range(x, x + w)]
            finally:
                program.end()
            return [(r, g, b) for r, g, b in shades if g > r + 40 and g > b + 40]

        plain, dense = greens(None), greens(self.dense)
        self.assertLessEqual(len(set(plain)), 4)  # the picture's few greens
        self.assertGreater(len(set(dense)), 3 * len(set(plain)))
        self.assertGreater(len(dense), 1.8 * len(plain))
        self.assertLess(len(dense), 2.8 * len(plain))
        self.assertEqual(greens(self.dense, confirm=True), [])

    def test_a_change_of_density_gives_the_window_of_a_start_at_that_density(self):
        """Windows' message of another density (WM_DPICHANGED, as when the window is moved to
        another monitor), from 96 to 144 and back, with the board in play: the window takes the
        suggested place; the client size, every control's place and size, the windows' fonts,
        the focus and the board's state are those of a start at that density in the same play.
        A maximised window keeps its size and is restored to the one of the new density."""
        cases = [(["--dpi", "144,40,30"], self.dense, [40, 30]),
                 (["--dpi", "144,40,30", "--dpi", "96,281,114"], None, [281, 114]),
                 (["--maximise", "--dpi", "144,0,0", "--restore"], self.dense, [281, 114])]
        for changes, start, place in cases:
            with self.subTest(changes=changes):
                changed, started = self.places("--play", *changes), self.places("--play", env=start)
                self.assertEqual(changed.pop("window"), place)
                self.assertEqual(changed["state"]["count"], 3)
                for places in (changed, started):
                    places.pop("origin")  # where the frame, drawn at Wine's one density, puts the client area
                started.pop("window")
                self.assertEqual(changed, started)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--wine", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--places", required=True)
    parser.add_argument("--error-probe", required=True)
    parser.add_argument("--reader", required=True)
    parser.add_argument("--density-prefix", required=True, help="a Wine prefix for a display of another density")
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], "-v", *rest])
