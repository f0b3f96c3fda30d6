#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a teacher copies: one lumetra.exe of at most 4 MiB that needs no DLL beside it (it imports
only DLLs that every Windows has), and the ZIP that cpack makes of it with the program's licence
and the faces' licences.

    package_test.py --build BUILD_DIR --program lumetra.exe --objdump OBJDUMP"""

import argparse
import re
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

# DLLs of Windows itself (and its C runtime, msvcrt.dll, part of every Windows since 2000).
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "comctl32.dll", "ole32.dll", "oleaut32.dll",
               "oleacc.dll", "gdiplus.dll", "msvcrt.dll", "advapi32.dll", "shell32.dll", "uxtheme.dll"}

parser = argparse.ArgumentParser()
parser.add_argument("--build", required=True)
parser.add_argument("--program", required=True)
parser.add_argument("--objdump", required=True)
args = parser.parse_args()
failures = []

size = Path(args.program).stat().st_size
if size > 4 * 1024 * 1024:
    failures.append(f"lumetra.exe is {size} bytes, more than 4 MiB")
headers = subprocess.run([args.objdump, "-p", args.program], capture_output=True, text=True, check=True).stdout
imports = {name.lower() for name in re.findall(r"DLL Name: (\S+)", headers)}
if not imports or imports - SYSTEM_DLLS:
    failures.append(f"lumetra.exe imports DLLs that are not Windows' own: {sorted(imports - SYSTEM_DLLS)}")

with tempfile.TemporaryDirectory() as out:
    subprocess.run(["cpack", "-G", "ZIP", "-B", out], cwd=args.build, capture_output=True, check=True)
    archives = list(Path(out).glob("*.zip"))
    names = set(zipfile.ZipFile(archives[0]).namelist()) if len(archives) == 1 else set()
    wanted = {"lumetra.exe", "LICENSE.txt", "fonts-licenses/DejaVu.txt", "fonts-licenses/Liberation.txt",
              "fonts-licenses/MODIFIED.txt"}
    if not wanted <= names or any(n.lower().endswith(".dll") for n in names):
        failures.append(f"the ZIP holds {sorted(names)}, not {sorted(wanted)} and no DLL")

for failure in failures:
    print(failure, file=sys.stderr)
print(f"lumetra.exe: {size} bytes, imports {sorted(imports)}")
sys.exit(1 if failures else 0)
