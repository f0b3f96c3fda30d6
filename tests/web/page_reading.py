# SPDX-License-Identifier: GPL-3.0-or-later
"""Reading the program's page: a script of helpers that finds the controls' elements and reads
the board as the page shows it, a pixel of a screenshot, and the pixels of an XPM image of the
program's source."""

import json
import re
import struct
import zlib

def helpers(places):
    """A script that gives the page window.lumetraTest: the element of a control (by its name,
    or for a control of the position columns, which has none, as the child of its parent's
    element at the control's place among the parent's controls: the page keeps the program's
    order), whether an element is shown and enabled, and board(), the board as the page shows it."""
    columns = {}
    for control in places["controls"]:
        if "table" in control:
            columns.setdefault(control["table"], [None] * 32)[control["index"]] = [control["parent"], control["order"]]
    return _HELPERS % json.dumps(columns)


def locator(control):
    """How lumetraTest.element finds a control of designed_places' output."""
    return control["name"] or [control["parent"], control["order"]]


# board() returns the enabled state of the controls that take input, the count, the read-outs
# (the texts of their overlays), for each position whether it is on (its weight label shown: the
# one sign of it that a position out of play keeps) and which of its controls are shown, and for
# a shown button whether it is pressed and enabled, the colour choice, which control has the focus
# ("P<i>" for the button of position i, an item's text for a radio item), the live region's text
# and the program's state.
_HELPERS = """window.lumetraTest = (() => {
  const columns = %s;
  const byName = name => document.querySelector(`[data-control="${name}"]`);
  const element = locator => {
    if (typeof locator === 'string') return byName(locator);
    const parent = byName(locator[0]);
    return parent ? [...parent.children].filter(e => e.tagName !== 'CANVAS')[locator[1]] || null : null;
  };
  const col = (table, i) => element(columns[table][i]);
  const shown = e => !!e && e.getClientRects().length > 0;
  const enabled = e => !!e && !e.matches(':disabled') && !e.closest('[aria-disabled="true"]');
  const text = e => e ? e.textContent.trim() : null;
  const rect = e => { if (!shown(e)) return null; const r = e.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; };
  const board = () => {
    const upDown = byName('UpDown1');
    const spin = upDown && (upDown.matches('[role="spinbutton"]') ? upDown : upDown.querySelector('[role="spinbutton"]'));
    const radios = [...byName('RadioGroup1').querySelectorAll('input[type="radio"]')];
    const buttons = [...Array(32).keys()].map(i => col('PositionButtons', i));
    const positions = buttons.map((b, i) => ({
      on: shown(col('WeightLabels', i)), button: shown(b),
      pressed: shown(b) ? b.getAttribute('aria-pressed') : null, enabled: enabled(b),
      white: shown(col('WhiteDiscs', i)), navy: shown(col('NavyDiscs', i)),
      indicator: shown(col('IndicatorDiscs', i)), base: shown(col('BaseLabels', i)),
    }));
    const active = document.activeElement;
    let focus = null;
    // (The page's root has the focus when the window itself has it, no control of it.)
    if (active && active !== document.body && active.id !== 'lumetra') {
      if (radios.includes(active)) focus = ['Gelb', 'Rot', 'Grün', 'Blau'][radios.indexOf(active)];
      else if (buttons.includes(active)) focus = 'P' + buttons.indexOf(active);
      else focus = active.closest('[data-control]') ? active.closest('[data-control]').dataset.control : active.tagName;
    }
    return {
      bitBtn1: enabled(byName('BitBtn1')), bitBtn2: enabled(byName('BitBtn2')), upDownEnabled: enabled(upDown),
      count: spin ? Number(spin.getAttribute('aria-valuenow')) : null,
      Edit1: byName('Edit1').querySelector('input') ? byName('Edit1').querySelector('input').value : byName('Edit1').value,
      lblOutput: text(byName('lblOutput')), Label3: text(byName('Label3')), Label4: text(byName('Label4')),
      Label1: text(byName('Label1')),
      radios: radios.map(r => ({checked: r.checked, enabled: enabled(r)})),
      positions, focus, live: text(document.getElementById('lumetra-live')), state: document.body.dataset.lumetra,
    };
  };
  return {element, col, shown, rect, board};
})();"""


def board_faults(s):
    """What is wrong with the board that board() read, as (control, expected, got) rows: the
    total is the sum of the weights of the positions that are on (their weight labels shown), a
    shown button is pressed exactly when its position is on, the n rightmost positions are in play
    with all five play controls, the count read-outs agree, and the weight shown for the
    exponent switched last is 0 or its own, and not 0 only while that position is on."""
    faults = []
    n = s["count"]
    total = sum(2 ** (31 - i) for i, p in enumerate(s["positions"]) if p["on"])
    for i, p in enumerate(s["positions"]):
        if p["button"] and p["pressed"] != ("true" if p["on"] else "false"):
            faults.append((f"PositionButtons[{i}] aria-pressed", "true" if p["on"] else "false", p["pressed"]))
        for part in ("button", "white", "navy", "indicator", "base"):
            if p[part] != (i >= 32 - n):
                faults.append((f"{part} of position {i}", f"shown {i >= 32 - n}", f"shown {p[part]}"))
    for name, want in (("Label4", str(total)), ("Edit1", str(n)), ("Label1", str(n - 1))):
        if s[name] != want:
            faults.append((name, want, s[name]))
    exponent = int(s["lblOutput"]) if (s["lblOutput"] or "").isdigit() and int(s["lblOutput"]) < 32 else None
    if exponent is None:
        faults.append(("lblOutput", "an exponent 0 to 31", s["lblOutput"]))
    elif s["Label3"] != "0" and (s["Label3"] != str(2 ** exponent) or not s["positions"][31 - exponent]["on"]):
        faults.append(("Label3", f"0, or {2 ** exponent} with exponent {exponent} on", s["Label3"]))
    return faults


class Picture:
    """A PNG file's pixels (read through ImageMagick), by (x, y); luma(x, y) is 0 to 255."""

    def __init__(self, path):
        import subprocess
        size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, text=True, check=True)
        self.width, self.height = map(int, size.stdout.split())
        self.rgb = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout

    def luma(self, x, y):
        at = 3 * (y * self.width + x)
        r, g, b = self.rgb[at:at + 3]
        return (299 * r + 587 * g + 114 * b) // 1000


def edge_lines(at_one, scaled, ratio, boxes, darker=50, share=0.3):
    """Lines along the right and bottom edges of boxes ([x, y, w, h] in CSS pixels) that the
    picture at a device pixel ratio shows and the one at ratio 1 does not: device pixels of the
    edge, and of the one past it, darker by more than darker than every pixel round that place at
    ratio 1 (scaling blends neighbours, which is never darker than the darkest of them), along
    more than share of the edge."""
    def darkest_round(cx, cy):
        return min(at_one.luma(min(max(cx + dx, 0), at_one.width - 1), min(max(cy + dy, 0), at_one.height - 1))
                   for dx in (-1, 0, 1) for dy in (-1, 0, 1))
    found = []
    for name, (x, y, w, h) in boxes:
        edges = []
        for column in sorted({int((x + w) * ratio) - 1, int((x + w) * ratio)}):
            rows = range(int(y * ratio + 0.999), int((y + h) * ratio))
            edges.append((f"right, device column {column}", [(column, r) for r in rows]))
        for row in sorted({int((y + h) * ratio) - 1, int((y + h) * ratio)}):
            columns = range(int(x * ratio + 0.999), int((x + w) * ratio))
            edges.append((f"bottom, device row {row}", [(c, row) for c in columns]))
        for where, pixels in edges:
            pixels = [(px, py) for px, py in pixels if 0 <= px < scaled.width and 0 <= py < scaled.height]
            dark = sum(1 for px, py in pixels if scaled.luma(px, py) < darkest_round(int(px / ratio), int(py / ratio)) - darker)
            if pixels and dark > share * len(pixels):
                found.append((name, where, f"{dark} of {len(pixels)} pixels darker"))
    return found


def png_pixel(path, x, y):
    """The (r, g, b) of pixel (x, y) of an 8-bit RGB or RGBA PNG file without interlacing."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is no PNG file")
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlacing is read")
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    channels = 3 if colour == 2 else 4
    stride = width * channels
    raw = zlib.decompress(idat)
    previous = bytearray(stride)
    for row in range(y + 1):
        start = row * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            up_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else up_left)) & 255
        previous = line
    return tuple(previous[x * channels:x * channels + 3])


def xpm_pixels(source, name):
    """The straight RGBA pixels, row by row, of the XPM image called name in C source (one
    character a pixel), its key colour (the bottom-left pixel's) transparent."""
    body = re.search(r"\b%s\[\]\s*=\s*\{(.*?)\};" % re.escape(name), source, re.S).group(1)
    rows = re.findall(r'"([^"]*)"', body)
    width, height, count = map(int, rows[0].split()[:3])
    colours = {line[0]: int(line.split()[-1].lstrip("#"), 16) for line in rows[1:1 + count]}
    picture = rows[1 + count:1 + count + height]
    key = picture[-1][0]
    return [(0, 0, 0, 0) if ch == key else (colours[ch] >> 16, colours[ch] >> 8 & 0xFF, colours[ch] & 0xFF, 255)
            for row in picture for ch in row[:width]]
