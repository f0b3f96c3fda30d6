# SPDX-License-Identifier: GPL-3.0-or-later
"""The floor for the page benchmark: a static page of the window's size with as many absolutely
placed HTML elements of the same kinds as the program's page (65 buttons and inputs, 165 texts
and discs), laid out as the window lays out its own, and a few lines of script that switch a
position as plainly as a page can: the button's pressed state, its disc's colour and the total.
What the program's page takes beyond this floor is what running the program costs.

    python3 floor_page.py OUT.html
"""

import sys

WIDTH, HEIGHT = 1169, 606
PANEL = 8  # Panel1's place in the window: the columns lie in it


def _at(x, y, w=None, h=None):
    size = (f"width:{w}px;" if w is not None else "") + (f"height:{h}px;" if h is not None else "")
    return f'style="left:{x}px;top:{y}px;{size}"'


def floor_page():
    controls, texts = [], []
    for i in range(32):
        x = PANEL + 40 + 32 * i
        controls.append(f'<button class="position" data-weight="{2 ** (31 - i)}" aria-pressed="false" '
                        f'{_at(x, PANEL + 45, 30, 25)}>{31 - i}</button>')
        texts.append(f'<span {_at(PANEL + 44 + 32 * i, PANEL + 73, 16)}>2</span>')
        texts.append(f'<div class="disc navy" {_at(x, PANEL + 80, 26, 65)}></div>')
        texts.append(f'<div class="disc white" {_at(x, PANEL + 80, 26, 65)}></div>')
        texts.append(f'<div class="disc off" {_at(PANEL + 45 + 32 * i, PANEL + 80, 16, 65)}></div>')
        texts.append(f'<span {_at(PANEL + 48 + 32 * i, PANEL + 535 - 13 * i, 16, 13)}>{2 ** (31 - i)}</span>')
    # The group of controls: three command buttons, the colour choice, the count and its steps,
    # and as many further buttons and inputs as the page has in all.
    for k, caption in enumerate(("Farbwahl OK?", "RESET", "Schließen")):
        controls.append(f'<button {_at(672, 464 + 32 * k, 177, 25)}>{caption}</button>')
    for k in range(4):  # Gelb, Rot, Grün, Blau
        controls.append(f'<input type="radio" name="colour" {_at(880, 458 + 23 * k)}>')
    controls.append(f'<input value="1" {_at(1064, 440, 49, 31)}>')
    while len(controls) < 65:
        k = len(controls) - 40
        controls.append(f'<button {_at(8 + 36 * k, 590, 30, 14)}></button>')
    for k, caption in enumerate(("Binärrechnung", "Gesetzte Bits", "Aktuell geschaltenes Bit:",
                                 "Aktuell geschaltener Bitwert:")):
        texts.append(f'<span {_at(24 + 250 * k, 24)}>{caption}</span>')
    texts.append(f'<span id="total" {_at(352, 544)}>0</span>')
    style = ("body{margin:0}#form{position:relative;width:%dpx;height:%dpx;background:silver;"
             "font:11px sans-serif}#form>*{position:absolute;box-sizing:border-box;margin:0}"
             ".disc{border:1px solid #000;border-radius:50%%}.navy{background:navy}.white{background:#fff}"
             ".off{background:silver}.on{background:yellow}" % (WIDTH, HEIGHT))
    script = ("const total=document.getElementById('total');let sum=0;"
              "document.querySelectorAll('.position').forEach((b,i)=>b.addEventListener('click',()=>{"
              "const on=b.getAttribute('aria-pressed')!=='true';b.setAttribute('aria-pressed',on);"
              "document.querySelectorAll('.disc')[3*i+2].className='disc '+(on?'on':'off');"
              "sum+=(on?1:-1)*Number(b.dataset.weight);total.textContent=sum;}));")
    body = "\n".join(controls + texts)
    return (f'<!doctype html>\n<html lang="de"><head><meta charset="utf-8"><title>Boden</title>'
            f'<style>{style}</style></head>\n<body><div id="form">\n{body}\n</div>'
            f'<script>{script}</script></body></html>\n')


if __name__ == "__main__":
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        out.write(floor_page())
