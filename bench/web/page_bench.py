# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures the program's page beside its floor (floor_page.py: a static page that looks like the
window at its start and carries the same three faces, no program), in headless Chromium or
Firefox: runs alternate between the two in one browser, and each figure is the median over the
runs. Prints a Markdown table.

- first frame: from the start of navigation to the end of the first frame drawn once the window
  is shown (body's data-lumetra is "shown" or "running"; for the floor: once the page has
  loaded and its faces are ready): a message posted from that frame's animation callback, as
  the page's own clock sees it; the browser's first contentful paint; and the median of the
  page's first frame divided by the floor's of the same pair (the machine's speed drifts between
  runs, much less within a pair);
- switch: from the mouse press on the rightmost position button (after the colour is confirmed)
  to the first frame drawn after the button shows itself pressed or released;
- the file's size.

    python3 bench/web/page_bench.py [--page PAGE] [--pairs 15] [--engine chromium|firefox]
    (without --page: builds the web preset's page first)
"""

import argparse
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(ROOT / "tests" / "web"))

import cdp  # noqa: E402
import engines  # noqa: E402
from floor_page import floor_page  # noqa: E402

# Put into the head of both pages before their own scripts: records the end of the first frame
# drawn once the page counts as shown: a message posted from that frame's animation callback is
# handled after the frame has been rendered.
FIRST_FRAME = """<script>(() => {
  const shown = () => %s;
  const done = new MessageChannel();
  done.port1.onmessage = () => { window.__firstFrame = performance.now(); };
  const tick = () => shown() ? done.port2.postMessage(0) : requestAnimationFrame(tick);
  requestAnimationFrame(tick);
})();</script>"""
PAGE_SHOWN = "document.body !== null && ['shown', 'running'].includes(document.body.dataset.lumetra)"
FLOOR_SHOWN = "document.readyState === 'complete' && document.fonts.status === 'loaded'"


def instrumented(html, shown):
    return html.replace("<head>", "<head>" + FIRST_FRAME % shown, 1)


# Records the mouse press on the button as the page first sees it, and the first frame after
# that in which the button's pressed state has changed.
WATCH_SWITCH = """(() => {
  const button = window.__switchButton;
  const was = button.getAttribute('aria-pressed');
  window.__switch = null;
  addEventListener('mousedown', () => {
    const start = performance.now();
    const tick = () => button.getAttribute('aria-pressed') !== was
      ? (window.__switch = performance.now() - start) : requestAnimationFrame(tick);
    requestAnimationFrame(tick);
  }, {capture: true, once: true});
  const r = button.getBoundingClientRect();
  return [r.left + r.width / 2, r.top + r.height / 2];
})()"""

# The rightmost shown button with a pressed state: the one position in play at the start.
PICK_BUTTON = """(() => {
  const shown = [...document.querySelectorAll('button[aria-pressed]')].filter(b => b.getClientRects().length);
  window.__switchButton = shown[shown.length - 1];
  return window.__switchButton !== undefined;
})()"""


def centre(browser, selector):
    return browser.evaluate(f"""(() => {{ const r = document.querySelector('{selector}').getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2]; }})()""")


def one_run(browser, url, is_page, switches):
    """(end of the first frame ms, first contentful paint ms, [switch ms, ...]) of one load of url."""
    browser.navigate("about:blank")
    browser.navigate(url, timeout=60)
    if not browser.wait_for("window.__firstFrame !== undefined", timeout=60):
        raise cdp.CdpError(f"{url}: no frame once shown")
    first_frame = browser.evaluate("window.__firstFrame")
    # The paint entry is recorded once the frame is presented, which may come after its callback.
    browser.wait_for("performance.getEntriesByName('first-contentful-paint').length > 0", timeout=5)
    paint = browser.evaluate("(performance.getEntriesByName('first-contentful-paint')[0] || {}).startTime ?? null")
    if is_page:
        browser.click(*centre(browser, '[data-control="BitBtn1"]'))  # confirms the colour
        browser.next_frame()
    if not browser.evaluate(PICK_BUTTON):
        raise cdp.CdpError(f"{url}: no position button shown")
    times = []
    for _ in range(switches):
        x, y = browser.evaluate(WATCH_SWITCH)
        browser.click(x, y)
        if not browser.wait_for("window.__switch !== null", timeout=10):
            raise cdp.CdpError(f"{url}: the button did not change after a click")
        times.append(browser.evaluate("window.__switch"))
    return first_frame, paint, times


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", help="a page to measure (default: build/web/lumetra.html, built first with the web preset)")
    parser.add_argument("--pairs", type=int, default=15)
    parser.add_argument("--switches", type=int, default=6, help="switches measured in each run")
    parser.add_argument("--engine", choices=("chromium", "firefox"), default="chromium")
    args = parser.parse_args()
    if not args.page:
        for step in (["cmake", "--preset", "web"], ["cmake", "--build", "--preset", "web"]):
            subprocess.run(step, cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
        args.page = str(ROOT / "build" / "web" / "lumetra.html")
    page = pathlib.Path(args.page).resolve()
    if not page.is_file():
        sys.exit(f"page_bench: no page at {page} (build it with: cmake --preset web && cmake --build --preset web)")
    cdp.stop_on_sigterm()
    with tempfile.TemporaryDirectory(prefix="lumetra-floor-") as tmp:
        floor = pathlib.Path(tmp) / "floor.html"
        floor.write_text(instrumented(floor_page(), FLOOR_SHOWN), encoding="utf-8")
        measured = pathlib.Path(tmp) / page.name
        measured.write_text(instrumented(page.read_text(encoding="utf-8"), PAGE_SHOWN), encoding="utf-8")
        runs = {"floor": [], "page": []}
        with (engines.Firefox() if args.engine == "firefox" else cdp.Browser()) as browser:
            one_run(browser, measured.as_uri(), True, 1)  # warm-up: the disk cache and the browser's own start
            for _ in range(args.pairs):
                runs["floor"].append(one_run(browser, floor.as_uri(), False, args.switches))
                runs["page"].append(one_run(browser, measured.as_uri(), True, args.switches))
        sizes = {"floor": floor.stat().st_size, "page": page.stat().st_size}

    def median(kind, pick):
        values = [v for run in runs[kind] for v in pick(run) if v is not None]
        return statistics.median(values) if values else float("nan")

    first_frame_target = 1.3
    rows = [
        ("navigation → end of the first frame shown (ms)", lambda run: [run[0]], first_frame_target),
        ("first contentful paint (ms)", lambda run: [run[1]], None),
        ("switch: mouse press → frame showing it (ms)", lambda run: run[2], None),
    ]
    print(f"Medians of {args.pairs} runs each, floor and page alternately (headless {args.engine}, {os.cpu_count()} cores); "
          f"switch: {args.switches} per run.\n")
    print("| measure | floor | page | page − floor | ratio | target |")
    print("|---|---:|---:|---:|---:|---|")
    for name, pick, target in rows:
        f, p = median("floor", pick), median("page", pick)
        verdict = f"<= {target:.2f}: {'met' if p / f <= target else 'not met'}" if target else "-"
        print(f"| {name} | {f:.1f} | {p:.1f} | {p - f:+.1f} | {p / f:.2f} | {verdict} |")
    # Each page run beside the floor run just before it: the machine's speed drifts between runs,
    # much less within a pair.
    paired = statistics.median(page[0] / floor[0] for floor, page in zip(runs["floor"], runs["page"]))
    verdict = f"<= {first_frame_target:.2f}: {'met' if paired <= first_frame_target else 'not met'}"
    print(f"| first frame, page ÷ floor of each pair | - | - | - | {paired:.2f} | {verdict} |")
    size_target = "<= 1 MiB: " + ("met" if sizes["page"] <= 1 << 20 else "not met")
    print(f"| file size (bytes) | {sizes['floor']} | {sizes['page']} | {sizes['page'] - sizes['floor']:+d} | - | {size_target} |")


if __name__ == "__main__":
    main()
