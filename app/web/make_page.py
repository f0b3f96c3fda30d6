#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the one page that needs nothing else: the template with the program's script and its
WebAssembly put in where it says <!-- program -->.

The WebAssembly goes in gzip-compressed and base64-encoded, in a data block of its own before
the script: half the text of the plain module, which the browser reads (and the script decodes)
that much sooner. The page's runtime unpacks it with the browser's own DecompressionStream.

    make_page.py TEMPLATE SCRIPT WASM OUTPUT
"""

import base64
import gzip
import sys


def page(template, script, wasm):
    if "<!-- program -->" not in template:
        raise ValueError("the template has no <!-- program --> mark")
    # Inside a script element only "</script" could end it early (base64 has no "<").
    script = script.replace("</script", "<\\/script")
    packed = base64.b64encode(gzip.compress(wasm, compresslevel=9, mtime=0)).decode("ascii")
    program = (f'<script type="application/octet-stream" id="lumetra-wasm">{packed}</script>\n'
               f"<script>\n{script}</script>")
    return template.replace("<!-- program -->", program, 1)


def main(argv):
    if len(argv) != 5:
        sys.exit(__doc__.strip().splitlines()[-1].strip())
    template_path, script_path, wasm_path, output_path = argv[1:]
    with open(template_path, encoding="utf-8") as f:
        template = f.read()
    with open(script_path, encoding="utf-8") as f:
        script = f.read()
    with open(wasm_path, "rb") as f:
        wasm = f.read()
    with open(output_path, "w", encoding="utf-8", newline="\n") as f:
        f.write(page(template, script, wasm))


if __name__ == "__main__":
    main(sys.argv)
