// SPDX-License-Identifier: GPL-3.0-or-later
// The cases against the Windows backend, under Wine: input as Windows gives it, posted to the
// real native windows and taken from the queue by the program's own loop (InputRouter), so every
// key meets the form's dialog keys and is translated to its characters as in the running
// program. A click goes to the window that lies at the control's place, found as Windows finds
// it (a hidden or disabled window is passed over, and its parent gets the click). Shown and
// enabled are read from the windows; what a screen reader meets from the accessible objects the
// windows answer with.

#include "tests/conformance/form_reading.h"
#include "tests/conformance/runner.h"

#include "native_handle.h"
#include "vcl/application.h"
#include "win32_session.h"
#include "window/font_faces.h"
#include "window/layer_texts.h"

#include <oleacc.h>

#include <map>
#include <stdexcept>

namespace {

using namespace conformance;

// IAccessible's interface id, spelt out as the backend and the accessible reader do: mingw's
// liboleacc.a gives IID_IAccessible as a thunk's address, not the id.
constexpr GUID kIAccessible{0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

std::string Utf8Of(const BSTR text) {
    if (!text) return {};
    const int wide = int(SysStringLen(text));
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, wide, nullptr, 0, nullptr, nullptr);
    std::string out(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, wide, out.data(), size, nullptr, nullptr);
    SysFreeString(text);
    return out;
}

// A window's own accessible object, as a screen reader asks for it.
class AccessibleOf {
public:
    explicit AccessibleOf(HWND hwnd) {
        AccessibleObjectFromWindow(hwnd, DWORD(OBJID_CLIENT), kIAccessible, reinterpret_cast<void**>(&object_));
    }
    AccessibleOf(const AccessibleOf&) = delete;
    AccessibleOf& operator=(const AccessibleOf&) = delete;
    ~AccessibleOf() {
        if (object_) object_->Release();
    }
    explicit operator bool() const { return object_; }
    std::string Name() const { return Text(&IAccessible::get_accName); }
    std::string Description() const { return Text(&IAccessible::get_accDescription); }
    long Role() const { return Number(&IAccessible::get_accRole); }
    long State() const { return Number(&IAccessible::get_accState); }

private:
    std::string Text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) const {
        BSTR text = nullptr;
        (object_->*get)(Self(), &text);
        return Utf8Of(text);
    }
    long Number(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*)) const {
        VARIANT value{};
        (object_->*get)(Self(), &value);
        return value.vt == VT_I4 ? value.lVal : -1;
    }
    static VARIANT Self() {
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        return self;
    }
    IAccessible* object_ = nullptr;
};

class Win32Driver : public Driver {
public:
    explicit Win32Driver(vcl::TApplication& application) : application_(application) {
        application_.OnShowMessageBox = [this](const vcl::TMessageBoxContent& box) { error_ = box.Text; };
    }

    void Start() override {
        form_ = new lumetra::TForm1(&application_);
        form_->Show();
        SetForegroundWindow(Window());
        Settle();
        if (!form_->ActiveControl()) form_->SelectNext(true);
        error_.clear();
    }
    void Finish() override {
        if (held_) Release();
        delete form_;
        form_ = nullptr;
        Settle();
    }

    void Key(const KeyInput& key) override {
        static const std::map<std::string, WPARAM> codes{
            {"Enter", VK_RETURN}, {"Escape", VK_ESCAPE}, {"Space", VK_SPACE}, {"Tab", VK_TAB},
            {"Left", VK_LEFT},    {"Right", VK_RIGHT},   {"Up", VK_UP},       {"Down", VK_DOWN},
            {"+", VK_ADD},        {"-", VK_SUBTRACT},    {"F2", VK_F2},       {"c", 'C'}};
        const auto code = codes.find(key.Name);
        if (code == codes.end()) throw std::runtime_error("no such key: " + key.Name);
        // The modifiers held, as the thread's keyboard state tells them to whoever asks.
        BYTE state[256]{};
        GetKeyboardState(state);
        BYTE held[256];
        std::copy(std::begin(state), std::end(state), held);
        held[VK_SHIFT] = key.Shift ? 0x80 : 0;
        held[VK_CONTROL] = key.Ctrl ? 0x80 : 0;
        held[VK_MENU] = key.Alt ? 0x80 : 0;
        held[VK_LWIN] = key.Logo ? 0x80 : 0;
        SetKeyboardState(held);
        // With Alt held Windows gives the key as a system key, its context bit set.
        const LPARAM flags = 1 | LPARAM(MapVirtualKeyW(UINT(code->second), MAPVK_VK_TO_VSC)) << 16 | (key.Alt ? 1 << 29 : 0);
        const HWND target = GetFocus() ? GetFocus() : Window();
        PostMessageW(target, key.Alt ? WM_SYSKEYDOWN : WM_KEYDOWN, code->second, flags);
        Settle();
        PostMessageW(GetFocus() ? GetFocus() : Window(), key.Alt ? WM_SYSKEYUP : WM_KEYUP, code->second,
                     flags | LPARAM(3) << 30);
        Settle();
        SetKeyboardState(state);
    }
    void Click(const std::string& name) override {
        RECT place{};
        if (const int item = RadioItem(*form_, name); item >= 0) {
            GetWindowRect(RadioItemWindow(item), &place);
            ClickAt({place.left + 6, (place.top + place.bottom) / 2});
        } else {
            auto* control = dynamic_cast<vcl::TWinControl*>(&Find(*form_, name));
            if (!control) throw std::runtime_error(name + " is painted: no click of its own");
            GetWindowRect(vcl::win32::HandleOf(*control), &place);
            ClickAt({(place.left + place.right) / 2, (place.top + place.bottom) / 2});
        }
    }
    void Step(bool up) override {
        Press(up);
        Release();
    }
    void Press(bool up) override {
        RECT place{};
        GetWindowRect(vcl::win32::HandleOf(*form_->UpDown1), &place);
        pointer_ = {(place.left + place.right) / 2, up ? place.top + (place.bottom - place.top) / 4
                                                       : place.bottom - (place.bottom - place.top) / 4};
        Mouse(WM_MOUSEMOVE, 0);
        Mouse(WM_LBUTTONDOWN, MK_LBUTTON);
        held_ = true;
    }
    // Unheard, no move reaches the window: a window that comes up over it cancels its mode, as
    // Windows does then, and the pointer it held captured is let go.
    void Leave(bool unheard) override {
        RECT place{};
        GetWindowRect(vcl::win32::HandleOf(*form_->UpDown1), &place);
        pointer_ = {place.left - 60, place.top + 6};
        if (!unheard) return Mouse(WM_MOUSEMOVE, MK_LBUTTON);
        if (const HWND captured = GetCapture()) SendMessageW(captured, WM_CANCELMODE, 0, 0);
        Settle();
    }
    void Release() override {
        Mouse(WM_LBUTTONUP, 0);
        held_ = false;
    }
    void Wait(int ms) override {
        const ULONGLONG end = GetTickCount64() + ULONGLONG(ms);
        for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, DWORD(end - now), QS_ALLINPUT);
            Settle();
        }
    }
    void SetCaption(const std::string& name, const std::string& text) override {
        dynamic_cast<vcl::TLabel&>(Find(*form_, name)).SetCaption(text);
        Settle();
    }

    std::string Read(const std::string& name, const std::string& property) override {
        if (property == "Visible" || property == "Enabled")
            if (auto* control = dynamic_cast<vcl::TWinControl*>(&Find(*form_, name))) {
                const HWND hwnd = vcl::win32::HandleOf(*control);
                return (property == "Visible" ? IsWindowVisible(hwnd) : EnabledWithParents(hwnd)) ? "true" : "false";
            }
        return ReadProperty(*form_, name, property);
    }
    std::string Focus() override {
        const HWND focus = GetFocus();
        if (!focus || GetAncestor(focus, GA_ROOT) != Window()) return "none";
        for (std::size_t i = 0; i < form_->RadioGroup1->Items().size(); ++i)
            if (RadioItemWindow(int(i)) == focus) return form_->RadioGroup1->Items()[i];
        for (int i = 0; i < form_->ComponentCount(); ++i)
            if (auto* control = dynamic_cast<vcl::TWinControl*>(form_->Components(i));
                control && vcl::win32::HandleOf(*control) == focus)
                return NameOf(*form_, *control);
        return "none";
    }
    std::string Accessible(const std::string& name, const std::string& what) override {
        auto* control = dynamic_cast<vcl::TWinControl*>(&Find(*form_, name));
        if (!control) throw NotHere("a painted control is a child of its window's object, not read here (tests/win32 reads it)");
        const AccessibleOf object(vcl::win32::HandleOf(*control));
        if (!object) return "no accessible object";
        if (what == "name") return object.Name();
        if (what == "description") return object.Description();
        if (what == "checked") return object.State() & (STATE_SYSTEM_CHECKED | STATE_SYSTEM_PRESSED) ? "yes" : "no";
        if (what == "role") {
            static const std::map<long, std::string> words{
                {ROLE_SYSTEM_PUSHBUTTON, "button"}, {ROLE_SYSTEM_SPINBUTTON, "spin button"},
                {ROLE_SYSTEM_GROUPING, "group"},    {ROLE_SYSTEM_STATICTEXT, "text"},
                {ROLE_SYSTEM_TEXT, "edit"},         {ROLE_SYSTEM_GRAPHIC, "graphic"},
                {ROLE_SYSTEM_RADIOBUTTON, "radio button"}, {ROLE_SYSTEM_CHECKBUTTON, "check box"}};
            const auto word = words.find(object.Role());
            return word == words.end() ? "role " + std::to_string(object.Role()) : word->second;
        }
        throw std::runtime_error("no such accessible property: " + what);
    }
    // A screen reader speaks the new description of the control with the focus.
    std::string Told() override {
        const HWND focus = GetFocus();
        if (!focus) return "";
        const AccessibleOf object(focus);
        return object ? object.Description() : "";
    }
    std::string News() override {
        throw NotHere("the Windows backend announces no news of its own: a screen reader hears the changed descriptions");
    }
    bool Closed() override { return !IsWindow(Window()) || !IsWindowVisible(Window()); }
    std::string ErrorShown() override { return error_; }

private:
    HWND Window() const { return vcl::win32::HandleOf(*form_); }
    HWND RadioItemWindow(int item) const {
        HWND child = GetWindow(vcl::win32::HandleOf(*form_->RadioGroup1), GW_CHILD);
        for (int k = 0; child && k < item; ++k) child = GetWindow(child, GW_HWNDNEXT);
        return child;
    }
    static bool EnabledWithParents(HWND hwnd) {
        for (; hwnd; hwnd = (GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD) ? GetParent(hwnd) : nullptr)
            if (!IsWindowEnabled(hwnd)) return false;
        return true;
    }
    // The window that gets the pointer at a point of the screen: the deepest shown and enabled
    // child window there, or the window holding the pointer captured.
    HWND WindowAt(POINT screen) const {
        if (const HWND captured = GetCapture()) return captured;
        HWND at = Window();
        for (;;) {
            POINT local = screen;
            ScreenToClient(at, &local);
            const HWND child = ChildWindowFromPointEx(at, local, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED | CWP_SKIPTRANSPARENT);
            if (!child || child == at) return at;
            at = child;
        }
    }
    void Mouse(UINT message, WPARAM buttons) {
        const HWND target = WindowAt(pointer_);
        POINT local = pointer_;
        ScreenToClient(target, &local);
        PostMessageW(target, message, buttons, MAKELPARAM(local.x, local.y));
        Settle();
    }
    void ClickAt(POINT screen) {
        pointer_ = screen;
        Mouse(WM_MOUSEMOVE, 0);
        Mouse(WM_LBUTTONDOWN, MK_LBUTTON);
        Mouse(WM_LBUTTONUP, 0);
    }
    // The messages that the input posted, and those they posted in turn, are handled.
    void Settle() {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) router_.Dispatch(message);
    }

    vcl::TApplication& application_;
    vcl::win32::InputRouter router_;
    lumetra::TForm1* form_ = nullptr;
    std::string error_;
    bool held_ = false;
    POINT pointer_{};
};

}  // namespace

int main(int argc, char** argv) {
    lumetra::UseGermanLayerTexts();
    vcl::TApplication application(argc, argv);
    application.Initialize(lumetra::FontFaces());
    Win32Driver driver(application);
    return RunCases(driver, argc > 1 ? argv[1] : "cases.txt", argc > 2 ? argv[2] : "");
}
