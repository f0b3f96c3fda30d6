// SPDX-License-Identifier: GPL-3.0-or-later
// Prints where the Windows program lays out every control of its window, for the end-to-end
// tests that look at the window's pixels and click its controls: the window is built as main()
// builds it and shown, and every control, recursively, is written as one JSON object with its
// name (a control of the position columns, which has none, with its table and position index)
// and its rectangle in the client coordinates of Form1. The items of RadioGroup1 follow with
// their places, and the place of Form1's client area on the screen comes first, with the scroll
// bars the window shows. With WIDTH and HEIGHT the window is first made that much smaller
// than its designed outer size, as a user drags its frame.
//
// Before it writes the places the tool takes these steps, in the order given: --play puts the
// board in play (the colour Grün confirmed, three positions in play, bit 1 switched on and its
// button focused); --dpi DPI,LEFT,TOP tells the window that it is now on a display of DPI pixels
// per inch, as Windows does when it is moved to another monitor (WM_DPICHANGED, the suggested
// rectangle at LEFT,TOP and of the outer size scaled by the change); --maximise and --restore
// show the window so. Beside the places the tool writes the window's outer place, the board's
// state, and of each windowed control the height of the font its window has and whether it has
// the focus.
//
//   window_places.exe [--play | --dpi DPI,LEFT,TOP | --maximise | --restore]... [WIDTH HEIGHT]
//
// Where a windowed control's native window does not lie at that rectangle the places would mean
// nothing: the tool names each such control on the error stream and exits with 1.

#include "native_handle.h"
#include "tests/support/column_of.h"
#include "vcl/application.h"
#include "vcl/label.h"
#include "vcl/radio_group.h"
#include "window/font_faces.h"
#include "window/icons.h"
#include "window/layer_texts.h"
#include "window/unit1.h"

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <string_view>
#include <utility>

namespace {

lumetra::TForm1* Form1 = nullptr;

HWND HwndOf(const vcl::TWinControl& control) {
    return vcl::win32::HandleOf(control);
}

std::string RectJson(int x, int y, int width, int height) {
    return "[" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(width) + ", " + std::to_string(height) + "]";
}

// The rectangle of a window in Form1's client coordinates.
RECT Mapped(HWND hwnd) {
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    MapWindowPoints(nullptr, HwndOf(*Form1), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

int WriteChildren(const vcl::TWinControl& parent, int originX, int originY, bool& first) {
    int mismatches = 0;
    for (int i = 0; i < parent.ControlCount(); ++i) {
        const vcl::TControl* control = parent.Controls(i);
        const int x = originX + control->Left(), y = originY + control->Top();
        const auto [table, index] = lumetra::testing::ColumnOf(Form1->Tables, control);
        std::string line = std::string(first ? "  " : ",\n  ") + "{\"name\": \"" + control->Name() + "\"";
        if (index >= 0) line += ", \"table\": \"" + table + "\", \"index\": " + std::to_string(index);
        line += ", \"rect\": " + RectJson(x, y, control->Width(), control->Height());
        first = false;
        const auto* windowed = dynamic_cast<const vcl::TWinControl*>(control);
        if (!windowed) {
            std::fputs((line + "}").c_str(), stdout);
            continue;
        }
        LOGFONTW font{};
        if (const auto shown = HFONT(SendMessageW(HwndOf(*windowed), WM_GETFONT, 0, 0)))
            GetObjectW(shown, sizeof font, &font);
        line += ", \"font\": " + std::to_string(font.lfHeight);
        if (GetFocus() == HwndOf(*windowed)) line += ", \"focused\": true";
        const RECT native = Mapped(HwndOf(*windowed));
        if (native.left != x || native.top != y || native.right - native.left != control->Width() ||
            native.bottom - native.top != control->Height()) {
            std::fprintf(stderr, "%s: the control says %s, its window lies at %s\n", control->Name().c_str(),
                         RectJson(x, y, control->Width(), control->Height()).c_str(),
                         RectJson(native.left, native.top, native.right - native.left, native.bottom - native.top).c_str());
            ++mismatches;
        }
        if (dynamic_cast<const vcl::TRadioGroup*>(windowed)) {
            line += ", \"items\": [";
            int k = 0;
            for (HWND item = GetWindow(HwndOf(*windowed), GW_CHILD); item; item = GetWindow(item, GW_HWNDNEXT), ++k) {
                const RECT r = Mapped(item);
                line += std::string(k ? ", " : "") + RectJson(r.left, r.top, r.right - r.left, r.bottom - r.top);
            }
            line += "]";
        }
        std::fputs((line + "}").c_str(), stdout);
        mismatches += WriteChildren(*windowed, x, y, first);
    }
    return mismatches;
}

void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

void Play() {
    Form1->RadioGroup1->SetItemIndex(2);
    Form1->BitBtn1->Click();
    for (int step = 0; step < 2; ++step) Form1->UpDown1->DoAccessibleAction(vcl::TWinControl::TAccessibleAction::Increase);
    Form1->Tables.PositionButtons[30]->Click();
    Form1->Tables.PositionButtons[30]->SetFocus();
}

// What the board shows: the count, the read-outs and the indicators' colours.
std::string StateJson() {
    wchar_t count[8]{};
    GetWindowTextW(HwndOf(*Form1->Edit1), count, 8);
    std::string state = "{\"count\": " + std::to_string(std::wcstol(count, nullptr, 10)) + ", \"read-outs\": [";
    for (const vcl::TLabel* label : {Form1->lblOutput, Form1->Label3, Form1->Label4, Form1->Label1})
        state += "\"" + label->Caption() + (label == Form1->Label1 ? "\"]" : "\", ");
    state += ", \"indicators\": [";
    for (int i = 0; i < lumetra::kPositionCount; ++i)
        state += std::string(i ? ", " : "") + std::to_string(Form1->Tables.IndicatorDiscs[i]->Brush().Color());
    return state + "]}";
}

}  // namespace

int main(int argc, char** argv) {
    lumetra::UseGermanLayerTexts();
    vcl::TApplication application(argc, argv);
    application.Initialize(lumetra::FontFaces());
    application.CreateForm(Form1);
    Form1->Show();
    const HWND window = HwndOf(*Form1);
    Pump();
    const HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    for (int at = 1; at < argc; ++at) {
        const std::string_view step = argv[at];
        RECT outer{};
        GetWindowRect(window, &outer);
        if (step == "--play") {
            Play();
        } else if (step == "--maximise" || step == "--restore") {
            ShowWindow(window, step == "--maximise" ? SW_MAXIMIZE : SW_RESTORE);
        } else if (step == "--dpi" && at + 1 < argc) {
            int next = 0, left = 0, top = 0;
            std::sscanf(argv[++at], "%d,%d,%d", &next, &left, &top);
            RECT suggested{left, top, left + MulDiv(outer.right - outer.left, next, dpi),
                           top + MulDiv(outer.bottom - outer.top, next, dpi)};
            SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(next, next), LPARAM(&suggested));
            dpi = next;
        } else if (at + 1 < argc) {
            SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left - std::atoi(argv[at]),
                         outer.bottom - outer.top - std::atoi(argv[at + 1]), SWP_NOMOVE | SWP_NOZORDER);
            ++at;
        }
        Pump();
    }
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    RECT outer{};
    GetWindowRect(window, &outer);
    POINT origin{0, 0};
    ClientToScreen(HwndOf(*Form1), &origin);
    RECT client{};
    GetClientRect(HwndOf(*Form1), &client);
    std::printf("{\"window\": [%ld, %ld], \"origin\": [%ld, %ld], \"client\": [%ld, %ld], \"scroll bars\": [%s, %s],\n"
                "\"state\": %s,\n\"controls\": [\n",
                outer.left, outer.top, origin.x, origin.y, client.right, client.bottom, style & WS_HSCROLL ? "true" : "false",
                style & WS_VSCROLL ? "true" : "false", StateJson().c_str());
    bool first = true;
    const int mismatches = WriteChildren(*Form1, 0, 0, first);
    std::puts("\n]}");
    return mismatches == 0 ? 0 : 1;
}
