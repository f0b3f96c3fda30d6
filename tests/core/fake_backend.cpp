// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_backend.h"

#include <cstdio>

namespace vcl {

namespace {

class FakeBackend : public backend::Backend {
public:
    TTextExtent MeasureText(const TFont&, const std::string& text) override {
        return {int(text.size()) * testing::kCharWidth, testing::kLineHeight};
    }
};

std::string Format(const char* format, auto... values) {
    char line[160];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

}  // namespace

backend::Backend& backend::TheBackend() {
    static FakeBackend fake;
    return fake;
}

namespace testing {

void RecordingCanvas::FillRect(const TRect& r, TColor color) {
    Calls.push_back(Format("FillRect %d %d %d %d #%06x", r.Left, r.Top, r.Right, r.Bottom, unsigned(color)));
}
void RecordingCanvas::TextOut(int x, int y, const std::string& text, const TFont&) {
    Calls.push_back(Format("TextOut %d %d '%s'", x, y, text.c_str()));
}
void RecordingCanvas::Ellipse(const TRect& r, TColor brush, TColor pen) {
    Calls.push_back(Format("Ellipse %d %d %d %d #%06x #%06x", r.Left, r.Top, r.Right, r.Bottom, unsigned(brush), unsigned(pen)));
}
void RecordingCanvas::Line(int x1, int y1, int x2, int y2, TColor pen) {
    Calls.push_back(Format("Line %d %d %d %d #%06x", x1, y1, x2, y2, unsigned(pen)));
}

}  // namespace testing
}  // namespace vcl
