# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the page's start spends its time, in headless Chromium: marks of the page's own steps
(ms from the start of navigation, medians over the loads), and what the main thread does while
it commits the first frame that shows the window (from a trace of one more load). The page is
left as it is: the marks come from wrapping the browser's own functions before the page runs
(the module compiled and instantiated, DecompressionStream, FontFace, the first element made,
animation frames, timers) and from the state the page writes on its body.

    python3 bench/web/page_timeline.py [--page PAGE] [--loads 12]
    (without --page: build/web/lumetra.html, built as for page_bench.py)
"""

import argparse
import base64
import collections
import json
import pathlib
import statistics
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(ROOT / "tests" / "web"))

import cdp  # noqa: E402
from page_bench import PAGE_SHOWN, instrumented  # noqa: E402

MARKS = r"""(() => {
  const t = window.__marks = [], mark = name => t.push([name, performance.now()]);
  const wrap = (owner, key, name, span) => {  // span: a start and an end mark, else one as it is called
    const original = owner[key];
    owner[key] = function (...args) {
      mark(span ? name + ' start' : name);
      const v = new original(...args);
      if (span) mark(name + ' end');
      return v;
    };
  };
  wrap(WebAssembly, 'Module', 'module compiled', true);
  wrap(WebAssembly, 'Instance', 'module instantiated', true);
  wrap(window, 'DecompressionStream', 'unpacking begun', false);
  wrap(window, 'FontFace', 'face made', true);
  const create = Document.prototype.createElement;
  let made = 0;
  Document.prototype.createElement = function (tag) { if (!made++) mark('first element made'); return create.call(this, tag); };
  const frame = window.requestAnimationFrame;
  let frames = 0;
  window.requestAnimationFrame = function (callback) {
    return frame.call(window, at => { const n = ++frames; mark(`frame callback ${n} start`); callback(at); mark(`frame callback ${n} end`); });
  };
  const timer = window.setTimeout;
  let timers = 0;
  window.setTimeout = function (callback, ms) {
    return timer.call(window, () => { const n = ++timers; mark(`timer ${n} start`); callback(); mark(`timer ${n} end`); }, ms);
  };
  new MutationObserver(() => {
    const state = document.body && document.body.dataset.lumetra;
    if (state && !t.some(([name]) => name === 'state ' + state)) mark('state ' + state);
  }).observe(document, {attributes: true, subtree: true, attributeFilter: ['data-lumetra']});
})();"""


def load(browser, url):
    browser.navigate("about:blank")
    browser.navigate(url, timeout=60)
    if not browser.wait_for("window.__firstFrame !== undefined", timeout=60):
        raise cdp.CdpError(f"{url}: no frame once shown")


def commit_breakdown(browser, url):
    """The main thread's first long commit once the window is shown: (its ms, {step: (ms, count)})."""
    browser.navigate("about:blank")
    browser.send("Tracing.start", {"categories": "devtools.timeline,disabled-by-default-devtools.timeline,blink,cc,gpu,viz", "transferMode": "ReturnAsStream"})
    load(browser, url)
    browser.send("Tracing.end")
    stream = browser.wait_event("Tracing.tracingComplete", timeout=60)["stream"]
    chunks = []
    while True:
        chunk = browser.send("IO.read", {"handle": stream, "size": 1 << 20})
        chunks.append(base64.b64decode(chunk["data"]).decode() if chunk.get("base64Encoded") else chunk["data"])
        if chunk.get("eof"):
            break
    browser.send("IO.close", {"handle": stream})
    trace = json.loads("".join(chunks))
    events = trace["traceEvents"] if isinstance(trace, dict) else trace
    shown = min((e["ts"] for e in events if e.get("name") == "FireAnimationFrame"), default=0)
    commit = next(e for e in sorted(events, key=lambda e: e.get("ts", 0))
                  if e.get("name") == "Commit" and e.get("ph") == "X" and e["ts"] >= shown and e.get("dur", 0) > 1000)
    steps = collections.defaultdict(lambda: [0.0, 0])
    for e in events:
        if (e.get("ph") == "X" and e.get("tid") == commit["tid"] and e is not commit
                and commit["ts"] <= e["ts"] <= commit["ts"] + commit["dur"]):
            steps[e["name"]][0] += e.get("dur", 0) / 1000
            steps[e["name"]][1] += 1
    return commit["dur"] / 1000, steps


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", default=str(ROOT / "build" / "web" / "lumetra.html"))
    parser.add_argument("--loads", type=int, default=12)
    args = parser.parse_args()
    page = pathlib.Path(args.page).resolve()
    if not page.is_file():
        sys.exit(f"page_timeline: no page at {page} (build it with: cmake --preset web && cmake --build --preset web)")
    cdp.stop_on_sigterm()
    marks = collections.defaultdict(list)
    with tempfile.TemporaryDirectory(prefix="lumetra-timeline-") as tmp:
        measured = pathlib.Path(tmp) / page.name
        measured.write_text(instrumented(page.read_text(encoding="utf-8"), PAGE_SHOWN), encoding="utf-8")
        with cdp.Browser() as browser:
            browser.send("Page.addScriptToEvaluateOnNewDocument", {"source": MARKS})
            load(browser, measured.as_uri())  # warm-up: the disk cache and the browser's own start
            for _ in range(args.loads):
                load(browser, measured.as_uri())
                seen = collections.Counter()
                for name, at in browser.evaluate("window.__marks"):
                    seen[name] += 1
                    marks[name if seen[name] == 1 else f"{name} ({seen[name]})"].append(at)
                marks["end of the first frame shown"].append(browser.evaluate("window.__firstFrame"))
                marks["elements made"].append(browser.evaluate("document.querySelectorAll('#lumetra *').length"))
            commit, steps = commit_breakdown(browser, measured.as_uri())
    elements = marks.pop("elements made")
    print(f"Medians of {args.loads} loads, ms from the start of navigation (a step in fewer loads is left out):")
    for name, times in sorted(marks.items(), key=lambda item: statistics.median(item[1])):
        if len(times) * 2 > args.loads:
            print(f"{statistics.median(times):8.1f}  {name}")
    print(f"elements in the window once running: {statistics.median(elements):.0f}")
    print(f"\nThe first frame's commit on the main thread (one traced load; tracing slows it): {commit:.1f} ms")
    for name, (ms, count) in sorted(steps.items(), key=lambda item: -item[1][0])[:8]:
        print(f"{ms:8.2f} ms  {count:3d} x  {name}")


if __name__ == "__main__":
    main()
