// SPDX-License-Identifier: GPL-3.0-or-later
// The cases against the core alone, on the fake backend of the core's tests. The driver plays the
// toolkit's part as every backend does: each key goes to the form's dialog keys first, and one
// they leave to the toolkit is handled as a toolkit does (Space clicks the focused push button);
// a click reaches a control only where it and its parents are shown and enabled, and a button
// takes the focus as it is clicked.

#include "tests/conformance/form_reading.h"
#include "tests/conformance/runner.h"
#include "tests/core/fake_backend.h"

#include "vcl/accessibility.h"
#include "vcl/application.h"
#include "vcl/backend.h"
#include "window/font_faces.h"
#include "window/layer_texts.h"

#include <map>

namespace {

using namespace conformance;
using KeyCode = vcl::backend::Key;

class CoreDriver : public Driver {
public:
    explicit CoreDriver(vcl::TApplication& application) : application_(application) {
        application_.OnShowMessageBox = [this](const vcl::TMessageBoxContent& box) { error_ = box.Text; };
    }

    void Start() override {
        vcl::testing::Told().clear();
        form_ = new lumetra::TForm1(&application_);
        form_->Show();
        if (!form_->ActiveControl()) form_->SelectNext(true);
        error_.clear();
        closed_ = false;
        vcl::testing::Told().clear();
    }
    void Finish() override {
        form_->UpDown1->ArrowReleased();
        delete form_;
        form_ = nullptr;
    }

    void Key(const KeyInput& key) override {
        Input();
        static const std::map<std::string, KeyCode> codes{
            {"Enter", KeyCode::Return}, {"Escape", KeyCode::Escape}, {"Tab", KeyCode::Tab},   {"Left", KeyCode::Left},
            {"Right", KeyCode::Right},  {"Up", KeyCode::Up},         {"Down", KeyCode::Down}, {"+", KeyCode::Plus},
            {"-", KeyCode::Minus},      {"F2", KeyCode::F2},         {"Space", KeyCode::Other}};
        vcl::backend::KeyPress press{.Shift = key.Shift, .Ctrl = key.Ctrl, .Alt = key.Alt, .Meta = key.Logo};
        if (key.Name.size() == 1 && key.Name[0] >= 'a' && key.Name[0] <= 'z') {
            press.Code = KeyCode::Letter;
            press.Letter = key.Name[0];
        } else if (const auto code = codes.find(key.Name); code != codes.end()) {
            press.Code = code->second;
        } else {
            throw std::runtime_error("no such key: " + key.Name);
        }
        if (vcl::backend::FormKey(*form_, press)) return;
        if (key.Name == "Space")
            if (auto* button = dynamic_cast<vcl::TButton*>(form_->ActiveControl()); button && Reachable(*button)) button->Click();
    }
    void Click(const std::string& name) override {
        Input();
        if (const int item = RadioItem(*form_, name); item >= 0) {
            if (Reachable(*form_->RadioGroup1)) form_->RadioGroup1->Native().FocusItemByKey(item, true);
            return;
        }
        auto* button = dynamic_cast<vcl::TButton*>(&Find(*form_, name));
        if (!button || !Reachable(*button)) return;
        button->SetFocus();
        button->Click();
    }
    void Step(bool up) override {
        Input();
        if (Reachable(*form_->UpDown1)) form_->UpDown1->Step(up ? vcl::TUDBtnType::btNext : vcl::TUDBtnType::btPrev);
    }
    // The pointer on UpDown1 as a native window reports it; time is the fake backend's clock.
    void Press(bool up) override {
        Input();
        if (Reachable(*form_->UpDown1)) form_->UpDown1->ArrowPressed(up ? vcl::TUDBtnType::btNext : vcl::TUDBtnType::btPrev);
    }
    void Leave(bool) override { form_->UpDown1->PointerOver(std::nullopt); }
    void Release() override { form_->UpDown1->ArrowReleased(); }
    void Wait(int ms) override { vcl::testing::AdvanceClock(ms); }
    void SetCaption(const std::string& name, const std::string& text) override {
        dynamic_cast<vcl::TLabel&>(Find(*form_, name)).SetCaption(text);
    }

    std::string Read(const std::string& name, const std::string& property) override {
        return ReadProperty(*form_, name, property);
    }
    std::string Focus() override {
        const vcl::TWinControl* focused = form_->ActiveControl();
        if (!focused) return "none";
        if (focused == form_->RadioGroup1) {
            const int item = form_->RadioGroup1->Native().FocusedItem();
            if (item >= 0) return form_->RadioGroup1->Items()[std::size_t(item)];
        }
        return NameOf(*form_, *focused);
    }
    std::string Accessible(const std::string& name, const std::string& what) override {
        const vcl::TControl& control = Find(*form_, name);
        const vcl::TAccessibleInfo info = vcl::AccessibleInfo(control);
        if (what == "name") return info.Name;
        if (what == "description") return info.Description;
        if (what == "role") return RoleWord(control.AccessibleRole());
        if (what == "checked") return info.Checked.value_or(false) ? "yes" : "no";
        throw std::runtime_error("no such accessible property: " + what);
    }
    // The news the form had announced since the last input, and the description of the control
    // with the focus, which a screen reader speaks as it changes.
    std::string Told() override {
        std::string told;
        for (const std::string& line : vcl::testing::Told())
            if (line.rfind("Announce ", 0) == 0) told += line.substr(9) + " | ";
        if (const vcl::TWinControl* focused = form_->ActiveControl()) told += vcl::AccessibleInfo(*focused).Description;
        return told;
    }
    // A step's words are its backend's to choose, and the fake backend chooses none.
    std::string News() override {
        std::string news;
        bool stepped = false;
        for (const std::string& line : vcl::testing::Told()) {
            if (line.rfind("Announce ", 0) == 0) news += line.substr(9) + " | ";
            stepped |= line.rfind("Stepped ", 0) == 0;
        }
        if (news.empty() && stepped) throw NotHere("the core leaves the words of a step to its backend");
        return news;
    }
    bool Closed() override {
        for (const std::string& line : vcl::testing::Told()) closed_ |= line == "Close " + form_->Name();
        return closed_;
    }
    std::string ErrorShown() override { return error_; }

private:
    // A new input: what was told before it is over.
    void Input() {
        Closed();
        vcl::testing::Told().clear();
    }

    vcl::TApplication& application_;
    lumetra::TForm1* form_ = nullptr;
    std::string error_;
    bool closed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    lumetra::UseGermanLayerTexts();
    vcl::TApplication application(argc, argv);
    application.Initialize(lumetra::FontFaces());
    CoreDriver driver(application);
    return RunCases(driver, argc > 1 ? argv[1] : "cases.txt", argc > 2 ? argv[2] : "");
}
