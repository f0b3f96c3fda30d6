# SPDX-License-Identifier: GPL-3.0-or-later
"""The floor for the page benchmark: a static page that looks like the window at its start and
carries the same three faces (embedded, registered with their weight and style, as the
program's page does), with the window's controls as plain HTML elements at their places: the
window's face and Panel1 with their bevels, the texts in their faces and colours, the 32
position columns (31 of them hidden, as at the start), the group box, three buttons with
pictures, the colour choice, the count with its arrows, and the status bar; and a few lines of
script that switch a position as plainly as a page can: the button's pressed state, its disc's
colour and the total. What the program's page takes beyond this floor is what running the
program costs.

    python3 floor_page.py OUT.html
"""

import base64
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
WIDTH, HEIGHT = 1169, 606
PANEL = 8  # Panel1's place in the window: the columns lie in it

# family, file, weight, style
FACES = (("DejaVu Sans Condensed", "DejaVuSansCondensed.ttf", 400, "normal"),
         ("Lumetra Mono", "LumetraMono-Bold.ttf", 700, "normal"),
         ("Lumetra Serif", "LumetraSerif-BoldItalic.ttf", 700, "italic"))
SANS = "font:11px 'DejaVu Sans Condensed'"
MONO = "font:bold 19px 'Lumetra Mono'"
SERIF = "font:italic bold 16px 'Lumetra Serif'"


def _at(x, y, w=None, h=None, more=""):
    size = (f"width:{w}px;" if w is not None else "") + (f"height:{h}px;" if h is not None else "")
    return f'style="left:{x}px;top:{y}px;{size}{more}"'


def floor_page():
    faces = "".join(
        f"@font-face{{font-family:'{family}';font-weight:{weight};font-style:{style};"
        f"src:url(data:font/ttf;base64,{base64.b64encode((ROOT / 'fonts' / file).read_bytes()).decode()})}}"
        for family, file, weight, style in FACES)
    parts = [f'<div class="panel" {_at(PANEL, PANEL, 1145, 569)}></div>']
    for i in range(32):
        x, hidden = PANEL + 40 + 32 * i, "" if i == 31 else " hidden"
        parts.append(f'<button class="position" data-weight="{2 ** (31 - i)}" aria-pressed="false"{hidden} '
                     f'{_at(x, PANEL + 45, 30, 25)}>{31 - i}</button>')
        parts.append(f'<span{hidden} {_at(x + 8, PANEL + 73, 16, more="font:bold 17px Lumetra Mono;color:navy")}>2</span>')
        parts.append(f'<div class="disc navy"{hidden} {_at(x + 2, PANEL + 100, 26, 26)}></div>')
        parts.append(f'<div class="disc white"{hidden} {_at(x + 4, PANEL + 102, 22, 22)}></div>')
        parts.append(f'<div class="disc off"{hidden} {_at(x + 7, PANEL + 105, 16, 16)}></div>')
        parts.append(f'<span hidden {_at(PANEL + 48 + 32 * i, PANEL + 160, 16, 13)}>{2 ** (31 - i)}</span>')
    texts = (
        (24, 24, "Binärrechnung", "font:italic bold 21px 'Lumetra Serif';color:maroon"),
        (536, 24, "Gesetzte Bits", SERIF + ";color:navy"), (736, 24, "Begonnen am:", SANS),
        (824, 24, "04.03.2017", SANS + ";color:green"), (896, 24, "Aktueller Arbeitsstand", SANS),
        (1024, 24, "24.03.2017", SANS + ";color:red"), (440, 464, "Aktuell geschaltenes Bit:", SERIF + ";color:green"),
        (264, 504, "Aktuell geschaltener Bitwert:", SERIF + ";color:green"),
        (120, 544, "Aktuell geschaltener Gesamtwert:", SERIF + ";color:green"),
        (616, 464, "0", MONO + ";color:maroon"), (480, 504, "0", MONO + ";color:maroon"),
        (352, 544, "0", MONO + ";color:maroon"), (1016, 424, "Anzahl der Bitstellen", SANS),
        (1016, 480, "höchste Potenz von 2", SANS), (1064, 512, "0", "font:bold 21px 'Lumetra Mono'"),
    )
    for x, y, text, style in texts:
        parts.append(f'<span id="{"total" if (x, y) == (352, 544) else ""}" {_at(x, y, more=style)}>{text}</span>')
    parts.append(f'<fieldset class="group" {_at(648, 416, 481, 153)}><legend>Gruppensteuerung</legend></fieldset>')
    for k, caption in enumerate(("Farbwahl OK?", "RESET", "Schließen")):
        parts.append(f'<button {_at(672, 464 + 32 * k, 177, 25)}><i class="glyph"></i>{caption}</button>')
    parts.append(f'<fieldset class="group" {_at(872, 440, 137, 113)}><legend>Farbwahl</legend></fieldset>')
    for k, colour in enumerate(("Gelb", "Rot", "Grün", "Blau")):
        parts.append(f'<label {_at(880, 458 + 23 * k, 120, 17)}><input type="radio" name="colour"'
                     f'{" checked" if k == 0 else ""}>{colour}</label>')
    parts.append(f'<div class="updown" {_at(1032, 440, 25, 33)}><button disabled>▴</button><button disabled>▾</button></div>')
    parts.append(f'<input value="1" disabled {_at(1064, 440, 49, 31, "font:bold 21px Lumetra Mono")}>')
    parts.append(f'<div class="status" {_at(0, 587, WIDTH, 19)}></div>')
    style = (faces + "body{margin:0}#form{position:relative;width:%dpx;height:%dpx;background:#efefef;%s;"
             "font-synthesis:none}#form>*{position:absolute;box-sizing:border-box;margin:0;white-space:pre}"
             ".panel{border:1px solid;border-color:#fff #9f9f9f #9f9f9f #fff}[hidden]{display:none!important}"
             "button{font:inherit;border:1px solid #ababab;border-radius:2px;background:linear-gradient(#fdfdfd,#ececec)}"
             ".glyph{display:inline-block;width:18px;height:18px;margin-right:4px;vertical-align:middle;"
             "background:linear-gradient(135deg,green,#8f8)}"
             ".group{border:1px solid #9f9f9f;padding:0}.group legend{margin-left:6px;padding:0 2px}"
             "label{display:flex;align-items:center}label input{margin:0 6px 0 0}"
             ".updown{display:flex;flex-direction:column}.updown button{flex:1;padding:0;font-size:8px}"
             ".status{border-top:1px solid #9f9f9f}"
             ".disc{border:1px solid #000;border-radius:50%%}.navy{background:navy}.white{background:#fff}"
             ".off{background:silver}.on{background:yellow}" % (WIDTH, HEIGHT, SANS))
    script = ("const total=document.getElementById('total');let sum=0;"
              "document.querySelectorAll('.position').forEach((b,i)=>b.addEventListener('click',()=>{"
              "const on=b.getAttribute('aria-pressed')!=='true';b.setAttribute('aria-pressed',on);"
              "document.querySelectorAll('.disc')[3*i+2].className='disc '+(on?'on':'off');"
              "sum+=(on?1:-1)*Number(b.dataset.weight);total.textContent=sum;}));")
    body = "\n".join(parts)
    return (f'<!doctype html>\n<html lang="de"><head><meta charset="utf-8"><title>Boden</title>'
            f'<style>{style}</style></head>\n<body><div id="form">\n{body}\n</div>'
            f'<script>{script}</script></body></html>\n')


if __name__ == "__main__":
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        out.write(floor_page())
