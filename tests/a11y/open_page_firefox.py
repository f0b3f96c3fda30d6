#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Opens the program's page (LUMETRA_WEB_PAGE) in Firefox ESR as a window of its own, with its
# bridge to the accessibility bus on, the way a screen reader's user opens it. Its profile (the
# preferences of a Firefox that shows nothing of its own) lies in HOME, which the lesson gives it
# and removes.
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web"))
from engines import FIREFOX, FIREFOX_PREFS  # noqa: E402

profile = os.path.join(os.environ["HOME"], "firefox")
os.makedirs(profile, exist_ok=True)
with open(os.path.join(profile, "user.js"), "w") as f:
    # No new-tab page made ahead in the background, which a screen reader would hear load.
    for name, value in dict(FIREFOX_PREFS, **{"browser.newtab.preload": False}).items():
        f.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
os.environ.update(GNOME_ACCESSIBILITY="1", MOZ_CRASHREPORTER_DISABLE="1")
os.execv(FIREFOX, [FIREFOX, "--no-remote", "--profile", profile, "--width", "1200", "--height", "700",
                   "file://" + os.environ["LUMETRA_WEB_PAGE"]])
