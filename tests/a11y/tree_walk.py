# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader finds wrong in Lumetra's accessible tree, read through the bus: objects
without a name, names shared by several objects, English action names or descriptions, and
labels or static texts that say they can take the focus. Every object counts, shown or not: a
reader's object navigation reaches hidden ones too.

    tree_walk.py PROGRAM   prints what it finds in the start state; exits 1 if anything
"""
import collections
import subprocess
import sys
import time

try:
    import pyatspi
except ImportError:
    print("missing: python3-pyatspi (tools/ensure-packages installs it)")
    sys.exit(77)

ENGLISH = ("Press", "Trigger", "Increase", "Decrease", "SetFocus", "Set focus", "Toggle", "Click", "the value", "action")


def objects(root):
    for child in root:
        if child is None:
            continue
        yield child
        yield from objects(child)


def faults(frame):
    """One line per fault of the tree below the window frame."""
    found, names = [], collections.Counter()
    for o in objects(frame):
        role, name = o.getRoleName(), o.name
        names[name] += 1
        if not name:
            found.append(f"nameless {role} (text {text_of(o)!r})")
        if role in ("label", "static") and o.getState().contains(pyatspi.STATE_FOCUSABLE):
            found.append(f"focusable {role} {name!r}")
        try:
            action = o.queryAction()
        except NotImplementedError:
            action = None
        words = [o.description]
        for i in range(action.nActions if action else 0):
            words += [action.getName(i), action.getDescription(i)]
        found += [f"English on {role} {name!r}: {w!r}" for w in words
                  if w and any(e in w for e in ENGLISH)]
    found += [f"{count} objects named {name!r}" for name, count in names.items() if name and count > 1]
    return found


def text_of(o):
    try:
        return o.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def lumetra_frame(timeout=30):
    desktop = pyatspi.Registry.getDesktop(0)
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        for app in desktop:
            for frame in app or []:
                if frame is not None and frame.name == "Lumetra":
                    return frame
        time.sleep(0.2)
    raise AssertionError("the window Lumetra is not on the bus")


def main():
    process = subprocess.Popen([sys.argv[1]])
    try:
        found = faults(lumetra_frame())
        print("\n".join(found) or "no faults")
    finally:
        process.terminate()
        process.wait(timeout=10)
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
