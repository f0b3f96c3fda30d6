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
//   window_places.exe [WIDTH HEIGHT]
//
// Where a windowed control's native window does not lie at that rectangle the places would mean
// nothing: the tool names each such control on the error stream and exits with 1.

#include "native_handle.h"
#include "tests/support/column_of.h"
#include "vcl/application.h"
#include "vcl/radio_group.h"
#include "window/font_faces.h"
#include "window/icons.h"
#include "window/layer_texts.h"
#include "window/unit1.h"

#include <cstdio>
#include <cstdlib>
#include <string>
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

}  // namespace

int main(int argc, char** argv) {
    lumetra::UseGermanLayerTexts();
    vcl::TApplication application(argc, argv);
    application.Initialize(lumetra::FontFaces());
    application.CreateForm(Form1);
    Form1->Show();
    const HWND window = HwndOf(*Form1);
    if (argc == 3) {
        RECT outer{};
        GetWindowRect(window, &outer);
        SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left - std::atoi(argv[1]),
                     outer.bottom - outer.top - std::atoi(argv[2]), SWP_NOMOVE | SWP_NOZORDER);
    }
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    POINT origin{0, 0};
    ClientToScreen(HwndOf(*Form1), &origin);
    RECT client{};
    GetClientRect(HwndOf(*Form1), &client);
    std::printf("{\"origin\": [%ld, %ld], \"client\": [%ld, %ld], \"scroll bars\": [%s, %s],\n\"controls\": [\n", origin.x,
                origin.y, client.right, client.bottom, style & WS_HSCROLL ? "true" : "false", style & WS_VSCROLL ? "true" : "false");
    bool first = true;
    const int mismatches = WriteChildren(*Form1, 0, 0, first);
    std::puts("\n]}");
    return mismatches == 0 ? 0 : 1;
}
