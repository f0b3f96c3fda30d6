// SPDX-License-Identifier: GPL-3.0-or-later
// The application object still lives in the desktop backend, which the core's tests do not link.
// They run without one, as a program does before it makes its application object: the handler
// barrier then writes what a handler throws to stderr, and HandleException and Terminate are
// never reached.

#include "vcl/application.h"

namespace vcl {

TApplication* Application = nullptr;

void TApplication::HandleException(const std::exception&) {}
void TApplication::Terminate() {}

}  // namespace vcl
