// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A launcher or a script may start the program with standard input, output or error closed.
// The next file opened would then take that descriptor, and whatever is later written to stdout
// or stderr would go into it: into the connection to the display, which then breaks.

namespace lumetra {

// Opens /dev/null onto each of descriptors 0, 1 and 2 that is closed, so that none of them is
// ever handed to a file or connection of the program. Called first thing in main.
void OpenStandardStreams();

}  // namespace lumetra
