# SPDX-License-Identifier: GPL-3.0-or-later
"""A small DevTools-protocol client for headless Chromium, for the browser tests and the page
benchmark. The browser is started with --remote-debugging-pipe: it reads commands on its fd 3
and writes answers and events on its fd 4, each a JSON message ended by a NUL byte; no port is
opened. The browser runs in a process group of its own, which is killed by its id when the
client closes, also when a test fails or the test process is told to stop.

    with Browser() as browser:
        browser.navigate("file:///.../page.html")
        browser.click(100, 50)
        browser.key("Tab")
"""

import base64
import fcntl
import json
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time

CHROMIUM = "/usr/bin/chromium"

# Modifier bits of Input.dispatchKeyEvent and Input.dispatchMouseEvent.
ALT, CTRL, META, SHIFT = 1, 2, 4, 8

# The keys the tests press: DOM key, DOM code, Windows virtual key code and the text typed.
# + and - are the numeric keypad's, which type the same character whatever the layout.
KEYS = {
    "Tab": ("Tab", "Tab", 9, ""),
    "Enter": ("Enter", "Enter", 13, "\r"),
    "Escape": ("Escape", "Escape", 27, ""),
    "Space": (" ", "Space", 32, " "),
    "ArrowLeft": ("ArrowLeft", "ArrowLeft", 37, ""),
    "ArrowUp": ("ArrowUp", "ArrowUp", 38, ""),
    "ArrowRight": ("ArrowRight", "ArrowRight", 39, ""),
    "ArrowDown": ("ArrowDown", "ArrowDown", 40, ""),
    "+": ("+", "NumpadAdd", 107, "+"),
    "-": ("-", "NumpadSubtract", 109, "-"),
    "c": ("c", "KeyC", 67, "c"),
    "F2": ("F2", "F2", 113, ""),
    "Shift": ("Shift", "ShiftLeft", 16, ""),
}
MODIFIER_KEYS = {
    ALT: ("Alt", "AltLeft", 18),
    CTRL: ("Control", "ControlLeft", 17),
    META: ("Meta", "MetaLeft", 91),
    SHIFT: ("Shift", "ShiftLeft", 16),
}


class CdpError(Exception):
    """The browser answered a command with an error, or did not answer in time."""


class Browser:
    """One headless Chromium with one page, at a fixed viewport and device scale factor 1."""

    def __init__(self, width=1169, height=606, timeout=30.0, log=None, flags=()):
        self.timeout = timeout
        self.width, self.height = width, height
        self._profile = tempfile.mkdtemp(prefix="lumetra-chromium-")
        self._buffer = b""
        self._events = []
        self._next_id = 0
        self._session = None
        self._process = None
        # The pipes end up as the browser's fd 3 (commands) and fd 4 (answers). They are moved
        # above 4 first, so that putting them in place in the child cannot overwrite each other.
        commands_read, commands_write = self._high_pipe()
        answers_read, answers_write = self._high_pipe()

        def place_pipes():
            os.dup2(commands_read, 3)
            os.dup2(answers_write, 4)

        self._own_log = log is None
        self._log = open(os.path.join(self._profile, "stderr.log"), "wb") if log is None else log
        flags = [
            "--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run", "--no-default-browser-check",
            "--disable-extensions", "--disable-background-networking", "--disable-sync", "--mute-audio",
            "--hide-scrollbars", "--force-device-scale-factor=1", "--disable-features=Translate",
            f"--window-size={width},{height}", f"--user-data-dir={self._profile}", "--remote-debugging-pipe",
            *flags, "about:blank",
        ]
        try:
            self._process = subprocess.Popen(
                [CHROMIUM, *flags], stdin=subprocess.DEVNULL, stdout=self._log, stderr=self._log,
                close_fds=False, preexec_fn=place_pipes, start_new_session=True)
        finally:
            for fd in (commands_read, answers_write):
                os.close(fd)
        self._write, self._read = commands_write, answers_read
        try:
            self._attach()
        except BaseException:
            self.close()
            raise

    @staticmethod
    def _high_pipe():
        pair = []
        for fd in os.pipe():
            pair.append(fcntl.fcntl(fd, fcntl.F_DUPFD_CLOEXEC, 10))
            os.close(fd)
        return pair

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        """Kills the browser's process group by its id and removes the profile."""
        if self._process is not None:
            try:
                os.killpg(self._process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            try:
                self._process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                pass
            self._process = None
        if self._own_log:
            self._log.close()
            self._own_log = False
        for fd in ("_write", "_read"):
            if getattr(self, fd, None) is not None:
                os.close(getattr(self, fd))
                setattr(self, fd, None)
        shutil.rmtree(self._profile, ignore_errors=True)

    # ---- The protocol ---------------------------------------------------------------------

    def _receive(self, deadline):
        """The next message, or None when the deadline has passed."""
        while b"\0" not in self._buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            ready, _, _ = select.select([self._read], [], [], left)
            if not ready:
                return None
            chunk = os.read(self._read, 1 << 20)
            if not chunk:
                raise CdpError("the browser closed its pipe (it ended)")
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def send(self, method, params=None, session=True, timeout=None):
        """Sends a command (to the page's session unless session is False) and returns its result."""
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params or {}}
        if session and self._session:
            message["sessionId"] = self._session
        os.write(self._write, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + (timeout or self.timeout)
        while True:
            answer = self._receive(deadline)
            if answer is None:
                raise CdpError(f"no answer to {method} in {timeout or self.timeout} s")
            if answer.get("id") == self._next_id:
                if "error" in answer:
                    raise CdpError(f"{method}: {answer['error'].get('message')}")
                return answer.get("result", {})
            if "method" in answer:
                self._events.append(answer)

    def wait_event(self, method, timeout=None, predicate=lambda params: True):
        """The parameters of the first event named method (already received or coming)."""
        for i, event in enumerate(self._events):
            if event["method"] == method and predicate(event.get("params", {})):
                del self._events[: i + 1]
                return event.get("params", {})
        self._events.clear()
        deadline = time.monotonic() + (timeout or self.timeout)
        while True:
            event = self._receive(deadline)
            if event is None:
                raise CdpError(f"no {method} event in {timeout or self.timeout} s")
            if event.get("method") == method and predicate(event.get("params", {})):
                return event.get("params", {})

    def _attach(self):
        deadline = time.monotonic() + self.timeout
        while True:
            targets = self.send("Target.getTargets", session=False)["targetInfos"]
            pages = [t for t in targets if t["type"] == "page"]
            if pages:
                break
            if time.monotonic() > deadline:
                raise CdpError("the browser opened no page")
            time.sleep(0.1)
        self._session = self.send("Target.attachToTarget", {"targetId": pages[0]["targetId"], "flatten": True},
                                  session=False)["sessionId"]
        for domain in ("Page", "Runtime"):
            self.send(f"{domain}.enable")
        self.send("Emulation.setDeviceMetricsOverride",
                  {"width": self.width, "height": self.height, "deviceScaleFactor": 1, "mobile": False})
        self.send("Emulation.setFocusEmulationEnabled", {"enabled": True})

    # ---- Helpers ---------------------------------------------------------------------------

    def navigate(self, url, timeout=None):
        """Opens url and waits for its load event."""
        self._events.clear()
        result = self.send("Page.navigate", {"url": url})
        if result.get("errorText"):
            raise CdpError(f"navigating to {url}: {result['errorText']}")
        self.wait_event("Page.loadEventFired", timeout)

    def evaluate(self, expression, timeout=None):
        """The value of a JavaScript expression in the page (a promise is awaited)."""
        result = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True}, timeout=timeout)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            raise CdpError(f"evaluating {expression[:80]!r}: {text}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout=None, interval=0.05):
        """Waits until a JavaScript expression is true; returns False if it never was."""
        deadline = time.monotonic() + (timeout or self.timeout)
        while time.monotonic() < deadline:
            if self.evaluate(expression):
                return True
            time.sleep(interval)
        return False

    def next_frame(self):
        """Waits until the browser has drawn the next frame."""
        self.evaluate("new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)))")

    def mouse(self, kind, x, y, modifiers=0, button="left", buttons=None):
        """One mouse event: kind is mouseMoved, mousePressed or mouseReleased, of button (left,
        middle, right); buttons is the bit set of the buttons held after it (1 left, 2 right,
        4 middle), by default the left alone while pressed, none otherwise."""
        params = {"type": kind, "x": x, "y": y, "modifiers": modifiers}
        if buttons is None:
            buttons = 1 if kind == "mousePressed" else 0
        params["buttons"] = buttons
        # A move with a button held names it too, or the browser takes the pointer for free.
        if kind != "mouseMoved":
            params.update(button=button, clickCount=1)
        elif buttons:
            params["button"] = button
        self.send("Input.dispatchMouseEvent", params)

    def click(self, x, y, modifiers=0):
        """A left click at (x, y) in CSS pixels of the viewport, as a user gives it."""
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.mouse(kind, x, y, modifiers)

    def _key_event(self, kind, key, code, vk, text, modifiers, location=0):
        params = {"type": kind, "key": key, "code": code, "windowsVirtualKeyCode": vk,
                  "nativeVirtualKeyCode": vk, "modifiers": modifiers, "location": location}
        if text:
            params.update(text=text, unmodifiedText=text)
        self.send("Input.dispatchKeyEvent", params)

    def typed_key(self, key, code, vk, text="", modifiers=0, location=0):
        """A key pressed and released as a keyboard layout gives it: key is what it types (its
        DOM key), code where it lies on the keyboard; the two disagree under another layout
        (Dvorak's "j" lies where QWERTY has C). The modifier keys are held around it."""
        held = 0
        for bit, (mkey, mcode, mvk) in MODIFIER_KEYS.items():
            if modifiers & bit:
                held |= bit
                self._key_event("rawKeyDown", mkey, mcode, mvk, "", held)
        if modifiers & (ALT | CTRL | META):
            text = ""
        self._key_event("keyDown" if text else "rawKeyDown", key, code, vk, text, modifiers, location)
        self._key_event("keyUp", key, code, vk, "", modifiers, location)
        for bit, (mkey, mcode, mvk) in reversed(MODIFIER_KEYS.items()):
            if modifiers & bit:
                held &= ~bit
                self._key_event("keyUp", mkey, mcode, mvk, "", held)

    def key(self, name, modifiers=0):
        """A key pressed and released, with the modifier keys held around it (ALT, SHIFT, ...):
        key("Tab", SHIFT) is Shift+Tab, key("c", ALT) Alt+C, key("c", SHIFT) types C."""
        key, code, vk, text = KEYS[name]
        if modifiers & SHIFT and key.isalpha() and len(key) == 1:
            key = text = key.upper()
        self.typed_key(key, code, vk, text, modifiers, 3 if code.startswith("Numpad") else 0)

    def screenshot(self, path):
        """Saves the viewport as a PNG file."""
        data = self.send("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def print_pdf(self, width_cm, height_cm):
        """The page printed on paper of width x height (landscape when wider), as PDF bytes,
        backgrounds included as a user's print shows them with the page's own print style."""
        data = self.send("Page.printToPDF", {"paperWidth": min(width_cm, height_cm) / 2.54,
                                             "paperHeight": max(width_cm, height_cm) / 2.54,
                                             "landscape": width_cm > height_cm, "printBackground": True,
                                             "preferCSSPageSize": False})["data"]
        return base64.b64decode(data)

    def ax_tree(self):
        """The page's whole accessibility tree: a list of AX nodes."""
        self.send("Accessibility.enable")
        return self.send("Accessibility.getFullAXTree")["nodes"]


def stop_on_sigterm():
    """Turns SIGTERM (a test runner's stop) into an exception, so that the browser is still
    killed on the way out."""
    def stop(signum, frame):
        raise SystemExit(f"stopped by signal {signum}")
    signal.signal(signal.SIGTERM, stop)
