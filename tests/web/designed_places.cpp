// SPDX-License-Identifier: GPL-3.0-or-later
// Prints where the desktop program lays out every control of its window, as the browser test
// compares the page against it: the program starts as usual (offscreen), and once Form1 is shown
// every control, recursively, is written as one JSON object with its name (a control of the
// position columns, which has none, also with its table and position index), its parent's name
// and its place among the parent's controls (the order in which it was placed), its own Visible
// flag, whether it is shown (it and all its parents visible) and its rectangle in the client
// coordinates of Form1 (its Left and Top plus those of its parents). The items of RadioGroup1
// follow with their places.
//
// Where a windowed control's widget does not lie at that rectangle the places would mean
// nothing: the tool names each such control on the error stream and exits with 1.

#include "tests/support/column_of.h"
#include "tests/support/input.h"

#include "radio_items.h"
#include "vcl/application.h"
#include "window/font_faces.h"
#include "window/icons.h"
#include "window/layer_texts.h"
#include "window/unit1.h"

#include <QRect>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <string>
#include <utility>

namespace {

lumetra::TForm1* Form1 = nullptr;

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string RectJson(const QRect& r) {
    return "[" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ", " + std::to_string(r.width()) + ", " +
           std::to_string(r.height()) + "]";
}

// Writes the children of parent, whose client area lies at origin, and returns how many windowed
// controls disagree with their widgets.
int WriteChildren(const vcl::TWinControl& parent, QPoint origin, bool parentShown, bool& first) {
    int mismatches = 0;
    for (int i = 0; i < parent.ControlCount(); ++i) {
        const vcl::TControl* control = parent.Controls(i);
        const QRect rect(origin + QPoint(control->Left(), control->Top()), QSize(control->Width(), control->Height()));
        const bool shown = parentShown && control->Visible();
        const auto [table, index] = lumetra::testing::ColumnOf(Form1->Tables, control);
        std::string line = std::string(first ? "  " : ",\n  ") + "{\"name\": " + Quoted(control->Name()) +
                           ", \"parent\": " + Quoted(parent.Name()) + ", \"order\": " + std::to_string(i);
        if (index >= 0) line += ", \"table\": " + Quoted(table) + ", \"index\": " + std::to_string(index);
        line += std::string(", \"visible\": ") + (control->Visible() ? "true" : "false") +
                ", \"shown\": " + (shown ? "true" : "false") + ", \"rect\": " + RectJson(rect);
        first = false;

        if (const auto* windowed = dynamic_cast<const vcl::TWinControl*>(control)) {
            const QWidget* widget = W(windowed);
            const QRect mapped(widget->mapTo(W(Form1), QPoint(0, 0)), widget->size());
            if (mapped != rect) {
                std::fprintf(stderr, "%s: the control says %s, its widget lies at %s\n", control->Name().c_str(),
                             RectJson(rect).c_str(), RectJson(mapped).c_str());
                ++mismatches;
            }
            if (const auto* group = dynamic_cast<const vcl::TRadioGroup*>(windowed)) {
                line += ", \"items\": [";
                const auto items = vcl::detail::RadioItems(*group);
                for (std::size_t k = 0; k < items.size(); ++k)
                    line += std::string(k ? ", " : "") + "{\"text\": " + Quoted(group->Items().at(k)) + ", \"rect\": " +
                            RectJson(QRect(items[k]->mapTo(W(Form1), QPoint(0, 0)), items[k]->size())) + "}";
                line += "]";
            }
            std::fputs((line + "}").c_str(), stdout);
            mismatches += WriteChildren(*windowed, rect.topLeft(), shown, first);
        } else {
            std::fputs((line + "}").c_str(), stdout);
        }
    }
    return mismatches;
}

}  // namespace

int main(int argc, char** argv) {
    lumetra::UseGermanLayerTexts();
    vcl::TApplication application(argc, argv);
    application.SetIcon(lumetra::icons::kApplication);
    application.Initialize(lumetra::FontFaces());
    application.CreateForm(Form1);
    int result = 1;
    QTimer::singleShot(0, [&] {
        if (!QTest::qWaitForWindowExposed(W(Form1))) {
            std::fputs("Form1 was never shown\n", stderr);
        } else {
            bool first = true;
            std::printf("{\"client\": [%d, %d],\n\"controls\": [\n", W(Form1)->width(), W(Form1)->height());
            const int mismatches = WriteChildren(*Form1, QPoint(0, 0), true, first);
            std::puts("\n]}");
            result = mismatches == 0 ? 0 : 1;
        }
        application.Terminate();
    });
    application.Run();
    return result;
}
