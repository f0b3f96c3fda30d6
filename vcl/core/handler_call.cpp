// SPDX-License-Identifier: GPL-3.0-or-later
#include "handler_call.h"

#include "vcl/exceptions.h"
#include "vcl/texts.h"

#include <cstdio>
#include <utility>

namespace vcl::detail {

namespace {

// Never destroyed: a handler may run while the program ends.
std::function<void(const std::exception&)>& ErrorReport() {
    static auto& report = *new std::function<void(const std::exception&)>;
    return report;
}

// Hands an error to the error report. Without one (before the application object is made or
// after it is gone) there is nobody to show it, and an error must not vanish: it goes to stderr
// as the line a message box would show.
void Report(const std::exception& error) {
    if (ErrorReport()) {
        ErrorReport()(error);
        return;
    }
    if (dynamic_cast<const EAbort*>(&error)) return;
    std::fprintf(stderr, "%s\n", ErrorBoxText(error.what()).c_str());
}

}  // namespace

void SetErrorReport(std::function<void(const std::exception&)> report) { ErrorReport() = std::move(report); }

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
