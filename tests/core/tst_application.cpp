// SPDX-License-Identifier: GPL-3.0-or-later
// The application object with no toolkit: Run shows the main form, hands the icon over,
// activates the window and focuses the first tab stop when no control has the focus, and only
// then dispatches input; the icon reaches the toolkit no earlier than that (or than an error
// box); closing the main form ends the loop; an error from a handler is shown with the title as
// caption, to OnShowMessageBox when set, else in the backend's box; an abort is shown nowhere.

#include "fake_backend.h"
#include "vcl/application.h"
#include "vcl/button.h"
#include "vcl/exceptions.h"
#include "vcl/form.h"
#include "vcl/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vcl;
using namespace vcl::testing;

namespace {

const char* const kIcon[] = {"probe icon"};

// An application, prepared, whose main form holds two buttons in tab order.
struct Program {
    TApplication application{0, nullptr};
    TForm* main = nullptr;
    TButton* first = nullptr;
    TButton* second = nullptr;
    Program() {
        application.Initialize({});
        application.CreateForm(main);
        main->SetName("Main");
        first = AddButton();
        second = AddButton();
        Told().clear();
    }
    TButton* AddButton() {
        auto* button = new TButton(main);
        button->SetParent(main);
        return button;
    }
};

}  // namespace

TEST(Application, RunFocusesTheFirstTabStopWhenNoneHasTheFocusThenRunsTheLoop) {
    const struct {
        const char* what;
        std::function<void(Program&)> before;
        bool firstFocused;
    } cases[] = {
        {"no control has the focus", [](Program&) {}, true},
        // (The form is hidden, so the focus is put on the window as the toolkit would.)
        {"a control has it already", [](Program& p) { FocusedWindow() = &p.second->Native(); }, false},
    };
    for (const auto& c : cases) {
        Program program;
        program.application.SetIcon(kIcon);
        c.before(program);
        Told().clear();
        EXPECT_EQ(program.application.Run(), 0) << c.what;
        EXPECT_TRUE(program.main->Visible()) << c.what;
        EXPECT_EQ(Told(), (std::vector<std::string>{"ApplicationIcon probe icon", "ActivateWindow Main", "RunLoop"}))
            << c.what;
        EXPECT_EQ(program.main->ActiveControl(), c.firstFocused ? program.first : program.second) << c.what;
    }
}

// The toolkit gives every window made while it knows an application icon that icon first, so
// it learns the icon only once the main form stands, or when an error box needs it.
TEST(Application, IconReachesTheToolkitOnlyOnceAWindowNeedsIt) {
    const struct {
        const char* what;
        std::function<void(TApplication&)> standUp;
    } cases[] = {
        {"the main form stands", [](TApplication& a) { a.Run(); }},
        {"an error box opens", [](TApplication& a) { a.ShowException(std::runtime_error("broken")); }},
    };
    for (const auto& c : cases) {
        Program program;
        program.application.SetIcon(kIcon);
        EXPECT_EQ(Told(), std::vector<std::string>{}) << c.what;
        c.standUp(program.application);
        ASSERT_FALSE(Told().empty()) << c.what;
        EXPECT_EQ(Told().front(), "ApplicationIcon probe icon") << c.what;
        Told().clear();
        c.standUp(program.application);
        EXPECT_EQ(std::count(Told().begin(), Told().end(), "ApplicationIcon probe icon"), 0) << c.what;
        // An icon set later goes to the toolkit at once.
        static const char* const kLater[] = {"later icon"};
        Told().clear();
        program.application.SetIcon(kLater);
        EXPECT_EQ(Told(), std::vector<std::string>{"ApplicationIcon later icon"}) << c.what;
    }
}

TEST(Application, ClosingTheMainFormEndsTheLoop) {
    Program program;
    TForm* other = nullptr;
    program.application.CreateForm(other);
    EXPECT_EQ(program.application.MainForm(), program.main);
    Told().clear();
    backend::FormClosed(*other);
    EXPECT_EQ(Told(), std::vector<std::string>{});
    backend::FormClosed(*program.main);
    EXPECT_EQ(Told(), std::vector<std::string>{"Quit"});
}

// The title comes from the program file; the text gets a full stop; an abort is dropped.
TEST(Application, ErrorFromAHandlerIsShownWithTheTitleAsCaption) {
    const struct {
        const char* what;
        std::function<void()> raise;
        std::vector<std::string> shown;
    } cases[] = {
        {"an error of the layer", [] { throw EConvertError("'x' ist kein gültiger Integerwert"); },
         {"Lumetra-probe: 'x' ist kein gültiger Integerwert."}},
        {"a standard exception", [] { throw std::out_of_range("vector"); }, {"Lumetra-probe: vector."}},
        {"anything else", [] { throw 42; }, {"Lumetra-probe: " + LayerTexts().UnknownError + "."}},
        {"an abort", [] { throw EAbort(); }, {}},
    };
    for (const auto& c : cases) {
        for (const bool hooked : {true, false}) {
            Program program;
            std::vector<std::string> shown;
            if (hooked)
                program.application.OnShowMessageBox = [&](const TMessageBoxContent& box) {
                    shown.push_back(box.Caption + ": " + box.Text);
                };
            program.first->OnClick = [&](TObject*) { c.raise(); };
            program.first->Click();
            if (!hooked)
                for (const std::string& line : Told())
                    if (line.starts_with("ErrorBox ")) shown.push_back(line.substr(9));
            EXPECT_EQ(shown, c.shown) << c.what << (hooked ? ", to OnShowMessageBox" : ", in the backend's box");
        }
    }
}
