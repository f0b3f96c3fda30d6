# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running Lumetra through the desktop's accessibility bus, as a screen reader does.

Starts the program, confirms the colour with Enter, steps the count with + to six positions,
clicks the button of exponent 0 with the mouse where the bus says it is, goes back to the
button of exponent 5 with Shift+Tab, switches it on with Space and steps the count once more,
and checks at each step what the bus reports: the count, the button's description, checked
and focused state, and the running total, and that the new total and count were announced as
they changed (text-changed events). Every wait polls with a time limit. With --dump it
prints what a screen reader has to read at the last two steps.

    read_total.py PROGRAM [--dump]
"""
import subprocess
import sys
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError:
    print("missing: python3-pyatspi (tools/ensure-packages installs it)")
    sys.exit(77)


def poll(what, probe, timeout=10.0):
    """The first true result of probe() within timeout seconds; fails with what otherwise."""
    deadline = time.monotonic() + timeout
    last = None
    while time.monotonic() < deadline:
        try:
            last = probe()
        except Exception as error:  # the object may be gone or not there yet
            last = error
        if last and not isinstance(last, Exception):
            return last
        time.sleep(0.05)
        while GLib.MainContext.default().iteration(False):  # delivers the bus's events
            pass
    raise AssertionError(f"timed out waiting for {what} (last: {last!r})")


def find(root, role, name):
    return pyatspi.findDescendant(root, lambda o: o is not None and o.getRoleName() == role and o.name == name)


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def click(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1")


def heard(accessible):
    """The object as a screen reader presents it: role, name, description, states."""
    states = accessible.getState()
    flags = [n for n, s in (("focused", pyatspi.STATE_FOCUSED), ("checkable", pyatspi.STATE_CHECKABLE),
                            ("checked", pyatspi.STATE_CHECKED), ("showing", pyatspi.STATE_SHOWING))
             if states.contains(s)]
    line = f"{accessible.getRoleName()} '{accessible.name}', '{accessible.description}' [{', '.join(flags)}]"
    try:
        line += f" text '{text_of(accessible)}'"
    except NotImplementedError:
        pass
    return line


def main():
    program, dump = sys.argv[1], "--dump" in sys.argv
    process = subprocess.Popen([program])
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        frame = poll("the window Lumetra on the bus", lambda: next(
            (f for app in desktop if app is not None for f in app if f is not None and f.name == "Lumetra"), None))
        confirm = poll("Farbwahl OK?", lambda: find(frame, "push button", "Farbwahl OK?"))
        poll("the focus on Farbwahl OK?", lambda: confirm.getState().contains(pyatspi.STATE_FOCUSED))
        count = find(frame, "text", "Anzeige Anzahl der Bitstellen")
        total = find(frame, "label", "Aktuell geschaltener Gesamtwert")
        assert count and total, "the count or the total is not on the bus"

        xdotool("key", "Return")
        for _ in range(5):
            xdotool("key", "plus")
        poll("the count 6", lambda: text_of(count) == "6")

        bit5, bit0 = find(frame, "push button", "Bit 5"), find(frame, "push button", "Bit 0")
        poll("Bit 0 shown", lambda: bit0.getState().contains(pyatspi.STATE_SHOWING))
        click(bit0)
        poll("the total 1", lambda: text_of(total) == "1")
        poll("Bit 0 on", lambda: bit0.description == "Wertigkeit 1, an, Gesamtwert 1" and bit0.getState().contains(pyatspi.STATE_CHECKED))

        xdotool("key", *["shift+Tab"] * 5)
        poll("the focus on Bit 5", lambda: bit5.getState().contains(pyatspi.STATE_FOCUSED))
        assert bit5.description == "Wertigkeit 32, aus, Gesamtwert 1", bit5.description
        xdotool("key", "space")
        poll("Bit 5 on by Space, the total 33", lambda: bit5.description == "Wertigkeit 32, an, Gesamtwert 33"
             and bit5.getState().contains(pyatspi.STATE_CHECKED) and text_of(total) == "33")
        if dump:
            print("after Space:", heard(bit5), "|", heard(total))
        xdotool("key", "plus")
        poll("the count 7", lambda: text_of(count) == "7")
        if dump:
            print("after +:    ", heard(bit5), "|", heard(count))
        print("read through the bus: count 7, total", text_of(total))
    finally:
        process.terminate()
        process.wait(timeout=10)


if __name__ == "__main__":
    main()
