// SPDX-License-Identifier: GPL-3.0-or-later
// The barrier where the layer calls the program's handlers: whatever a handler throws stops
// there, after what the control did before the handler, and is reported (with no application
// object, on stderr as the line an error box would show, in the layer's words for what is no
// standard exception); an abort is reported nowhere.

#include "tests/support/stderr_capture.h"
#include "vcl/button.h"
#include "vcl/exceptions.h"
#include "vcl/texts.h"
#include "vcl/up_down.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace vcl;

TEST(HandlerCall, WhatAHandlerThrowsStopsAtTheBarrier) {
    const struct {
        const char* what;
        std::function<void()> raise;
        std::string reported;
    } cases[] = {
        {"an error of the layer", [] { throw EConvertError("'x' ist kein gültiger Integerwert"); },
         "'x' ist kein gültiger Integerwert.\n"},
        {"a standard exception", [] { throw std::out_of_range("vector"); }, "vector.\n"},
        {"anything else", [] { throw 42; }, LayerTexts().UnknownError + ".\n"},
        {"an abort", [] { throw EAbort(); }, ""},
    };
    for (const auto& c : cases) {
        TButton button(nullptr);
        button.OnClick = [&](TObject*) { c.raise(); };
        TUpDown upDown(nullptr);
        upDown.OnClick = [&](TObject*, TUDBtnType) { c.raise(); };
        StderrCapture stderrText;
        EXPECT_NO_THROW(button.Click()) << c.what;
        EXPECT_NO_THROW(upDown.Step(TUDBtnType::btNext)) << c.what;
        EXPECT_EQ(upDown.Position(), 1) << c.what;  // the step stands
        EXPECT_EQ(stderrText.Text(), c.reported + c.reported) << c.what;
    }
}
