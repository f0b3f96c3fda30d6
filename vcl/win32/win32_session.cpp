// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32_session.h"

#include "gdi_fonts.h"
#include "native_handle.h"
#include "win32_accessibility.h"
#include "win32_icons.h"
#include "win32_window.h"
#include "wide_text.h"
#include "vcl/form.h"

#include <commctrl.h>
#include <ole2.h>

#include <utility>

namespace vcl::win32 {

namespace {

bool Held(int key) { return GetKeyState(key) & 0x8000; }

// Every form's top-level window, to give each the task bar icon.
BOOL CALLBACK GiveIcon(HWND hwnd, LPARAM icon) {
    if (Win32Window* window = Win32Window::Of(hwnd); window && window->Kind() == backend::WindowKind::Form)
        window->SetTaskBarIcon(HICON(icon));
    return TRUE;
}

// A key press as the form's dialog keys see it, from a key's virtual-key code, its message's
// flags and the modifiers held; Key::Other for any key they do not know.
backend::KeyPress KeyPressOf(WPARAM virtualKey, LPARAM flags, bool shift, bool ctrl, bool alt, bool logo) {
    using backend::Key;
    static constexpr std::pair<WPARAM, Key> kKeys[] = {
        {VK_TAB, Key::Tab},    {VK_ESCAPE, Key::Escape}, {VK_LEFT, Key::Left},       {VK_RIGHT, Key::Right},
        {VK_UP, Key::Up},      {VK_DOWN, Key::Down},     {VK_OEM_PLUS, Key::Plus},   {VK_ADD, Key::Plus},
        {VK_OEM_MINUS, Key::Minus}, {VK_SUBTRACT, Key::Minus}, {VK_F4, Key::F4},     {VK_F2, Key::F2},
    };
    backend::KeyPress press;
    for (const auto& [key, code] : kKeys)
        if (virtualKey == key) press.Code = code;
    // The keypad's Enter is the main one with the extended-key flag.
    if (virtualKey == VK_RETURN) press.Code = (flags & (1 << 24)) ? Key::Enter : Key::Return;
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        press.Code = Key::Letter;
        press.Letter = char('a' + (virtualKey - 'A'));
    }
    press.Shift = shift, press.Ctrl = ctrl, press.Alt = alt, press.Meta = logo;
    return press;
}

}  // namespace

Win32Session::Win32Session() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&controls);
    OleInitialize(nullptr);
    Win32Window::RegisterClasses();
    // The display's density: font A is made at it, and the window scales its controls to it.
    const HDC screen = GetDC(nullptr);
    SetDensity(GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
}

Win32Session::~Win32Session() {
    if (ownIcon_) DestroyIcon(taskBarIcon_);
    OleUninitialize();
}

std::vector<TFontFace> Win32Session::Prepare(std::span<const TFontFace> faces) { return RegisterFaces(faces); }

std::string Win32Session::ProgramFile() const {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return Utf8(path);
        }
        path.resize(path.size() * 2);
    }
}

void Win32Session::ActivateWindow(TForm& form) {
    const HWND hwnd = HandleOf(form);
    SetForegroundWindow(hwnd);
    SetActiveWindow(hwnd);
    ::SetFocus(hwnd);
}

// Every key pressed in a form's window goes to the form's dialog keys first; what they use goes
// no further. Alt let go after a key it was used with does not open the window menu.
void Win32Session::RunLoop() {
    MSG message;
    bool altUsed = false;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        const UINT type = message.message;
        if (type == WM_KEYDOWN || type == WM_SYSKEYDOWN) {
            if (TForm* form = Win32Window::FormOf(message.hwnd)) {
                const backend::KeyPress press = KeyPressOf(message.wParam, message.lParam, Held(VK_SHIFT), Held(VK_CONTROL),
                                                           Held(VK_MENU), Held(VK_LWIN) || Held(VK_RWIN));
                if (press.Code != backend::Key::Other && backend::FormKey(*form, press)) {
                    altUsed = altUsed || press.Alt;
                    continue;
                }
            }
        } else if (type == WM_SYSKEYUP && (message.wParam == VK_MENU || message.wParam == VK_F10) && altUsed) {
            altUsed = false;
            continue;
        } else if (type == WM_LBUTTONDOWN || type == WM_RBUTTONDOWN || type == WM_LBUTTONDBLCLK) {
            // A click puts the focus mark away until a key moves the focus again.
            if (Win32Window* form = Win32Window::Of(GetAncestor(message.hwnd, GA_ROOT)))
                if (form->Kind() == backend::WindowKind::Form) form->SetFocusMarked(false);
        }
        if (type == WM_KEYUP && message.wParam == VK_MENU) altUsed = false;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void Win32Session::Quit() { PostQuitMessage(0); }

void Win32Session::SetApplicationIcon(const char* const* xpm, std::span<const TIconPicture> larger) {
    if (ownIcon_) DestroyIcon(taskBarIcon_);
    taskBarIcon_ = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
    ownIcon_ = !taskBarIcon_;
    if (!taskBarIcon_) taskBarIcon_ = MakeIcon(xpm, larger, 32);
    EnumThreadWindows(GetCurrentThreadId(), GiveIcon, LPARAM(taskBarIcon_));
}

// The box belongs to the application: its main window takes no input while it is open, and the
// control that had the focus has it again afterwards.
void Win32Session::ShowErrorBox(const std::string& caption, const std::string& text) {
    const HWND owner = GetActiveWindow();
    const HWND focus = GetFocus();
    MessageBoxW(owner, Wide(text).c_str(), Wide(caption).c_str(), MB_OK | MB_ICONSTOP);
    if (focus && IsWindow(focus)) ::SetFocus(focus);
}

}  // namespace vcl::win32
