// SPDX-License-Identifier: GPL-3.0-or-later
#include "handler_call.h"

#include "vcl/application.h"
#include "vcl/exceptions.h"
#include "vcl/texts.h"

#include <cstdio>

namespace vcl::detail {

namespace {

// Hands an error to the application object. Without one (before it is made or after it is
// gone) there is nobody to show it, and an error must not vanish: it goes to stderr as the
// line a message box would show.
void Report(const std::exception& error) {
    if (Application) {
        Application->HandleException(error);
        return;
    }
    if (dynamic_cast<const EAbort*>(&error)) return;
    std::fprintf(stderr, "%s\n", ErrorBoxText(error.what()).c_str());
}

}  // namespace

void Invoke(const std::function<void()>& handler) {
    if (!handler) return;
    try {
        handler();
    } catch (const std::exception& error) {
        Report(error);
    } catch (...) {
        Report(Exception(LayerTexts().UnknownError));
    }
}

}  // namespace vcl::detail
