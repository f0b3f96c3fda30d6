// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's connection to its display. When no display can be used, the toolkit would end
// the process with an abort and English lines that blame the wrong thing (telling the user to
// reinstall); instead the program prints its one line, worded from what the layer found, that
// names the cause and what to do, and exits with code 1. The same holds for a display the window cannot be drawn on and for a
// display that goes away while the program runs.

#include "vcl/display_failure.h"

#include <QApplication>

#include <memory>

namespace vcl::detail {

// Makes the application object, connected to the display the environment names; word gives
// the line for a failure (nullptr: the failure's bare facts).
std::unique_ptr<QApplication> ConnectToDisplay(int& argc, char** argv, TDisplayFailureWording word);

}  // namespace vcl::detail
