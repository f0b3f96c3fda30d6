#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's runtime numbers the kinds of native window and the keys as the program does: the
enums WindowKind and Key of vcl/backend.h, in their order, and the numbers page_runtime.js gives
the same names. Prints each disagreement and exits 1 when there is one.

    shared_numbers.py SOURCE_DIR
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
seam = (root / "vcl/seam/vcl/backend.h").read_text(encoding="utf-8")
runtime = (root / "vcl/web/page_runtime.js").read_text(encoding="utf-8")


def enum(name):
    """The names of a C++ enum class, numbered in their order."""
    body = re.search(r"enum class " + name + r"\s*\{(.*?)\};", seam, re.S).group(1)
    body = re.sub(r"//[^\n]*", "", body)
    return {n: i for i, n in enumerate(w.strip() for w in body.split(",") if w.strip())}


def pairs(text):
    return {n: int(v) for n, v in re.findall(r"(\w+)\s*[:=]\s*(\d+)", text)}


kinds = pairs(re.search(r"var (Container = \d+[^;]*);", runtime).group(1))
keys = pairs(re.search(r"var Key = \{(.*?)\};", runtime, re.S).group(1))
problems = []
for what, program, page in (("window kind", enum("WindowKind"), kinds), ("key", enum("Key"), keys)):
    for name in sorted(program.keys() | page.keys()):
        if program.get(name) != page.get(name):
            problems.append(f"{what} {name}: the program numbers it {program.get(name)}, the page {page.get(name)}")
for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
