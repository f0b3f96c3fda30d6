# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the program's script (with its WebAssembly inside) into the page template, where the
# template says <!-- program -->, making one file that needs nothing else.
#   cmake -DSCRIPT=lumetra.js -DTEMPLATE=lumetra.html -DOUTPUT=page.html -P make_page.cmake
file(READ ${TEMPLATE} page)
file(READ ${SCRIPT} script)
# Inside a script element only "</script" could end it early.
string(REPLACE "</script" "<\\/script" script "${script}")
string(REPLACE "<!-- program -->" "<script>\n${script}</script>" page "${page}")
file(WRITE ${OUTPUT} "${page}")
