# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's other two engines, driven as the page tests drive Chromium (the same methods as
cdp.Browser: navigate, evaluate, wait_for, next_frame, mouse, click, key, screenshot):

- Firefox (Debian's firefox-esr), headless, through its own automation protocol (Marionette:
  JSON messages over a socket on the loopback, on a port Firefox picks and writes into its
  profile). Its input actions are given by Firefox itself as a user's mouse and keys.
- WebKitGTK (the engine of Safari and of every browser on an iPad): a small GTK window of our
  own with one WebKit view, in an X server of its own (Xvfb), run in this process; scripts run
  in the page through WebKit's API, and the mouse and keys are real X input (xdotool).

Each browser runs in a process group of its own, killed by its id when it is closed.
"""

import base64
import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

import cdp

FIREFOX = "/usr/bin/firefox-esr"

# Preferences of a Firefox that asks no other host for anything and shows nothing of its own.
FIREFOX_PREFS = {
    "marionette.port": 0,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.aboutwelcome.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.disabledForTesting": True,
    "app.normandy.enabled": False,
    "services.settings.server": "data:,",
    "network.connectivity-service.enabled": False,
    "network.captive-portal-service.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "extensions.update.enabled": False,
    "dom.disable_beforeunload": True,
    "ui.prefersReducedMotion": 1,
}

# WebDriver's key values (the same in Marionette) of the keys the tests press.
WEBDRIVER_KEYS = {
    "Tab": "\ue004", "Enter": "\ue007", "Escape": "\ue00c", "Space": " ", "ArrowLeft": "\ue012",
    "ArrowUp": "\ue013", "ArrowRight": "\ue014", "ArrowDown": "\ue015", "+": "\ue025", "-": "\ue027", "c": "c",
    "F2": "\ue032", "Shift": "\ue008",
}
WEBDRIVER_MODIFIERS = {cdp.SHIFT: "\ue008", cdp.CTRL: "\ue009", cdp.ALT: "\ue00a", cdp.META: "\ue03d"}
BUTTONS = {"left": 0, "middle": 1, "right": 2}


RUNNING = "document.body && document.body.dataset.lumetra === 'running'"


def open_running(browser, url):
    """Opens the page afresh and waits until it says it runs. A loaded machine's browser now and
    then shows a page that never starts its scripts (its state is still unset), or WebKit a web
    process that answers no script any more; the browser is then renewed where it can be and the
    page opened once more. A page that started and failed says so in its state: an error."""
    for attempt in (1, 2):
        browser.navigate("about:blank")
        browser.navigate(url, timeout=60)
        if browser.wait_for(RUNNING, timeout=60):
            return
        try:
            state = browser.evaluate("document.body ? String(document.body.dataset.lumetra) : 'no body'")
        except cdp.CdpError as e:
            state = f"no answer: {e}"
        if attempt == 2 or not (state in ("undefined", "no body") or state.startswith("no answer")):
            raise RuntimeError(f"the page never said it was running (its state: {state})")
        print(f"the page did not start (its state: {state}); opened again", file=sys.stderr)
        getattr(browser, "renew", lambda: None)()


class Driven:
    """What both engines share: waiting, frames and clicks made of mouse events."""

    width, height = 1169, 606

    def wait_for(self, expression, timeout=None, interval=0.05):
        deadline = time.monotonic() + (timeout or self.timeout)
        while time.monotonic() < deadline:
            try:
                if self.evaluate(expression):
                    return True
            except cdp.CdpError:
                pass  # asked while the page was being replaced: ask again
            time.sleep(interval)
        return False

    def next_frame(self):
        self.evaluate("new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)))")

    def click(self, x, y, modifiers=0):
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.mouse(kind, x, y, modifiers)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Firefox(Driven):
    """One headless Firefox with one page, its viewport 1169 x 606 CSS pixels."""

    engine = "firefox"

    def __init__(self, timeout=30.0, prefs=None):
        self.timeout = timeout
        self._profile = tempfile.mkdtemp(prefix="lumetra-firefox-")
        with open(os.path.join(self._profile, "user.js"), "w") as f:
            for name, value in {**FIREFOX_PREFS, **(prefs or {})}.items():
                f.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        self._log = open(os.path.join(self._profile, "stderr.log"), "wb")
        self._process = subprocess.Popen(
            [FIREFOX, "--marionette", "--headless", "--no-remote", "--profile", self._profile, "about:blank"],
            stdin=subprocess.DEVNULL, stdout=self._log, stderr=self._log, start_new_session=True,
            env={**os.environ, "MOZ_HEADLESS_WIDTH": "1400", "MOZ_HEADLESS_HEIGHT": "900"})
        self._socket = None
        self._next_id = 0
        self._buttons = 0
        try:
            self._connect()
            self.send("WebDriver:NewSession", {"capabilities": {"alwaysMatch": {"acceptInsecureCerts": True}}})
            self.send("WebDriver:SetTimeouts", {"script": int(1000 * timeout), "pageLoad": int(2000 * timeout)})
            self._fit_viewport()
        except BaseException:
            self.close()
            raise

    def _connect(self):
        port_file = os.path.join(self._profile, "MarionetteActivePort")
        deadline = time.monotonic() + self.timeout
        while True:
            if self._process.poll() is not None:
                raise cdp.CdpError("Firefox ended at its start")
            try:
                with open(port_file) as f:
                    port = int(f.read().strip())
                self._socket = socket.create_connection(("127.0.0.1", port), timeout=self.timeout)
                break
            except (OSError, ValueError):
                if time.monotonic() > deadline:
                    raise cdp.CdpError("Firefox opened no automation port")
                time.sleep(0.1)
        self._buffer = b""
        self._receive()  # its greeting

    def _receive(self):
        while b":" not in self._buffer:
            self._buffer += self._read()
        length, rest = self._buffer.split(b":", 1)
        while len(rest) < int(length):
            rest += self._read()
        message, self._buffer = rest[:int(length)], rest[int(length):]
        return json.loads(message)

    def _read(self):
        chunk = self._socket.recv(1 << 20)
        if not chunk:
            raise cdp.CdpError("Firefox closed its automation connection")
        return chunk

    def send(self, command, params=None):
        self._next_id += 1
        body = json.dumps([0, self._next_id, command, params or {}]).encode()
        self._socket.sendall(str(len(body)).encode() + b":" + body)
        while True:
            kind, number, error, result = self._receive()
            if kind == 1 and number == self._next_id:
                if error:
                    raise cdp.CdpError(f"{command}: {error.get('error')}: {error.get('message')}")
                return result

    def _fit_viewport(self):
        """Sizes the window so that the page's viewport is the window's designed client size."""
        for _ in range(3):
            inner = self.evaluate("[innerWidth, innerHeight]")
            rect = self.send("WebDriver:GetWindowRect")
            if inner == [self.width, self.height]:
                return
            self.send("WebDriver:SetWindowRect", {"width": rect["width"] + self.width - inner[0],
                                                   "height": rect["height"] + self.height - inner[1]})

    def close(self):
        if getattr(self, "_socket", None):
            self._socket.close()
            self._socket = None
        if getattr(self, "_process", None):
            try:
                os.killpg(self._process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self._process.wait(timeout=10)
            self._process = None
            self._log.close()
        shutil.rmtree(self._profile, ignore_errors=True)

    def navigate(self, url, timeout=None):
        self.send("WebDriver:Navigate", {"url": url})

    def evaluate(self, expression, timeout=None):
        """The value of a JavaScript expression or script (a promise is awaited)."""
        script = ("const done = arguments[arguments.length - 1];"
                  f"Promise.resolve().then(() => (0, eval)({json.dumps(expression)})).then(v => done({{v}}), e => done({{e: String(e)}}));")
        result = self.send("WebDriver:ExecuteAsyncScript", {"script": script, "args": []})
        value = result.get("value") or {}
        if "e" in value:
            raise cdp.CdpError(f"evaluating {expression[:80]!r}: {value['e']}")
        return value.get("v")

    def mouse(self, kind, x, y, modifiers=0, button="left", buttons=None):
        action = {"type": "pointerMove", "x": int(round(x)), "y": int(round(y)), "origin": "viewport", "duration": 0}
        actions = [action]
        if kind == "mousePressed":
            actions.append({"type": "pointerDown", "button": BUTTONS[button]})
        elif kind == "mouseReleased":
            actions.append({"type": "pointerUp", "button": BUTTONS[button]})
        self.send("WebDriver:PerformActions", {"actions": [
            {"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"}, "actions": actions}]})

    def key(self, name, modifiers=0):
        held = [v for bit, v in WEBDRIVER_MODIFIERS.items() if modifiers & bit]
        value = WEBDRIVER_KEYS[name]
        actions = ([{"type": "keyDown", "value": m} for m in held] + [{"type": "keyDown", "value": value},
                   {"type": "keyUp", "value": value}] + [{"type": "keyUp", "value": m} for m in reversed(held)])
        self.send("WebDriver:PerformActions", {"actions": [{"type": "key", "id": "keyboard", "actions": actions}]})

    def print_pdf(self, width_cm, height_cm):
        """The page printed on paper of width x height (landscape when wider), as PDF bytes."""
        data = self.send("WebDriver:Print", {"orientation": "landscape" if width_cm > height_cm else "portrait",
                                             "page": {"width": min(width_cm, height_cm), "height": max(width_cm, height_cm)},
                                             "background": True, "shrinkToFit": False})["value"]
        return base64.b64decode(data)

    def screenshot(self, path):
        data = self.send("WebDriver:TakeScreenshot", {"full": False, "hash": False})["value"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))


XDOTOOL_KEYS = {
    "Tab": "Tab", "Enter": "Return", "Escape": "Escape", "Space": "space", "ArrowLeft": "Left", "ArrowUp": "Up",
    "ArrowRight": "Right", "ArrowDown": "Down", "+": "KP_Add", "-": "KP_Subtract", "c": "c", "F2": "F2",
    "Shift": "shift",
}
XDOTOOL_MODIFIERS = {cdp.SHIFT: "shift", cdp.CTRL: "ctrl", cdp.ALT: "alt", cdp.META: "super"}
XDOTOOL_BUTTONS = {"left": 1, "middle": 2, "right": 3}


class WebKit(Driven):
    """One WebKitGTK view filling an undecorated window at the top-left corner of an X server of
    its own (no window manager: the window stands where it asks to), its page 1169 x 606 CSS
    pixels. One per process: GTK keeps the display it was first started on."""

    engine = "webkit"
    # How often a web process of any view ended on its own. On the test machines WebKitGTK's web
    # process now and then crashes at a random moment of a run (a segmentation fault inside its
    # JavaScript engine, libjavascriptcoregtk, or inside Mesa's software renderer on its painting
    # thread; the kernel's log names both), which takes the running test with it.
    crashes = 0

    def __init__(self, timeout=30.0):
        self.timeout = timeout
        self._xvfb = None
        read, write = os.pipe()
        self._xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x800x24", "-nolisten", "tcp",
                                       "-noreset"], pass_fds=(write,), stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(write)
        with os.fdopen(read) as f:
            display = f.readline().strip()
        if not display:
            self.close()
            raise cdp.CdpError("the X server did not start")
        self.display = f":{display}"
        os.environ["DISPLAY"] = self.display
        os.environ.pop("WAYLAND_DISPLAY", None)
        import gi
        gi.require_version("Gtk", "3.0")
        gi.require_version("WebKit2", "4.1")
        from gi.repository import GLib, Gtk, WebKit2
        self._glib, self._gtk, self._webkit = GLib, Gtk, WebKit2
        Gtk.init([])
        self._window = Gtk.Window()
        self._window.set_decorated(False)
        self._window.move(0, 0)
        self._window.set_default_size(self.width, self.height)
        self._view = None
        self.renew()

    def renew(self):
        """A new view in the window, with a web process of its own: one that has stopped
        answering scripts (seen under load) is left behind."""
        if self._view:
            self._window.remove(self._view)
            self._view.destroy()
        self._view = self._webkit.WebView()
        self._view.connect("web-process-terminated", self._ended)
        self._window.add(self._view)
        self._window.show_all()
        self._pump(0.3)
        self._x11_id = self._window.get_window().get_xid()
        self._pointer = None
        self._xdotool("windowfocus", "--sync", str(self._x11_id))

    @classmethod
    def _ended(cls, view, reason):
        cls.crashes += 1
        print(f"WebKit's web process ended ({reason.value_nick})", file=sys.stderr)

    def close(self):
        if getattr(self, "_window", None):
            self._window.destroy()
            self._window = None
        if self._xvfb:
            try:
                os.killpg(self._xvfb.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self._xvfb.wait(timeout=10)
            self._xvfb = None

    def _pump(self, seconds=0.0):
        """Lets GTK handle what is waiting (input, the view's answers), for at least seconds."""
        deadline = time.monotonic() + seconds
        context = self._glib.MainContext.default()
        while True:
            while context.pending():
                context.iteration(False)
            if time.monotonic() >= deadline:
                return
            time.sleep(0.005)

    def _xdotool(self, *args):
        subprocess.run(["xdotool", *args], check=True, env={**os.environ, "DISPLAY": self.display}, timeout=30)
        self._pump(0.02)

    def navigate(self, url, timeout=None):
        loaded = []
        handler = self._view.connect("load-changed", lambda view, event: loaded.append(event))
        self._view.load_uri(url)
        deadline = time.monotonic() + (timeout or self.timeout)
        while self._webkit.LoadEvent.FINISHED not in loaded:
            if time.monotonic() > deadline:
                raise cdp.CdpError(f"{url} did not load")
            self._glib.MainContext.default().iteration(True)
        self._view.disconnect(handler)

    def _call(self, body, timeout=None):
        """Runs the body of an async function in the page; its result, a JSCValue."""
        answer = []
        self._view.call_async_javascript_function(body, -1, None, None, None, None,
                                                  lambda view, result: answer.append(result))
        deadline = time.monotonic() + (timeout or self.timeout)
        while not answer:
            if time.monotonic() > deadline:
                raise cdp.CdpError(f"no answer to {body[:80]!r}")
            self._glib.MainContext.default().iteration(True)
        return self._view.call_async_javascript_function_finish(answer[0])

    def evaluate(self, expression, timeout=None):
        """The value of a JavaScript expression (a promise is awaited). Sent back as JSON text:
        WebKit hands back no object that holds functions. WebKit answers "Unsupported result type"
        when the web process ended while it ran (see crashes)."""
        try:
            value = self._call(f"const v = await (0, eval)({json.dumps(expression)}); "
                               f"return JSON.stringify(v === undefined ? null : v);", timeout)
        except self._glib.Error as e:
            raise cdp.CdpError(f"evaluating {expression[:80]!r}: {e.message}")
        return json.loads(value.to_string()) if value is not None and value.is_string() else None

    def mouse(self, kind, x, y, modifiers=0, button="left", buttons=None):
        at = (int(round(x)), int(round(y)))
        if at != self._pointer:  # (xdotool waits long for a move to where the pointer is)
            self._xdotool("mousemove", "--sync", *map(str, at))
            self._pointer = at
        if kind == "mousePressed":
            self._xdotool("mousedown", str(XDOTOOL_BUTTONS[button]))
        elif kind == "mouseReleased":
            self._xdotool("mouseup", str(XDOTOOL_BUTTONS[button]))

    def key(self, name, modifiers=0):
        held = [v for bit, v in XDOTOOL_MODIFIERS.items() if modifiers & bit]
        self._xdotool("key", "--clearmodifiers", "+".join([*held, XDOTOOL_KEYS[name]]))

    def screenshot(self, path):
        self._pump(0.05)
        subprocess.run(["import", "-window", "root", "-crop", f"{self.width}x{self.height}+0+0", "+repage", path],
                       check=True, env={**os.environ, "DISPLAY": self.display}, timeout=60)
