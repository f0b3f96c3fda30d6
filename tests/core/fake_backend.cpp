// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_backend.h"

#include "vcl/control.h"
#include "vcl/form.h"
#include "vcl/loaded_font.h"
#include "vcl/up_down.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

namespace vcl {

namespace {

// A window that keeps its place and knows its parent; the focus is one window at a time, and on
// a radio group's window one of its items or the group itself.
class FakeWindow : public backend::NativeWindow {
public:
    using NativeWindow::NativeWindow;
    // Clears the focus when the focused window goes, so that HasFocus never starts its walk from a
    // freed window.
    ~FakeWindow() override {
        if (testing::FocusedWindow() == this) testing::FocusedWindow() = nullptr;
    }
    // The cast holds because CreateWindow makes a FakeWindow for every kind; a null parent stays
    // null and ends the walk in HasFocus.
    void SetParent(NativeWindow* parent) override { parent_ = static_cast<FakeWindow*>(parent); }
    // As a toolkit's resize event does, a new size lays the aligned children out again.
    void SetGeometry(int, int, int width, int height) override {
        if (width == width_ && height == height_) return;
        // The size is stored before ClientResized, so that a layout which asks ClientWidth and
        // ClientHeight gets the new one.
        width_ = width, height_ = height;
        ClientResized();
    }
    void SetVisible(bool) override {}
    void SetEnabled(bool) override {}
    void SetFont(const TFont&) override {}
    void SetName(const std::string&) override {}
    // A form's window closes as the desktop closes it: it says so, and the core hears of it.
    void Close() override {
        // The line is written before the core hears of it, so whatever the core does in answer,
        // such as "Quit", stands after it. The cast below holds only for the window of a form.
        testing::Told().push_back("Close " + Control().Name());
        backend::FormClosed(static_cast<TForm&>(Control()));
    }
    void Invalidate() override {}
    void InvalidateClient(const TRect&) override {}
    int ClientWidth() const override { return width_; }
    int ClientHeight() const override { return height_; }
    bool HasFocus() const override {
        // Walks from the focused window up through its parents, so a container has the focus too
        // while a control inside it has it: with a text focused in an inner panel, the text, the
        // inner panel and the outer one all answer true.
        for (const FakeWindow* w = static_cast<FakeWindow*>(testing::FocusedWindow()); w; w = w->parent_)
            if (w == this) return true;
        return false;
    }
    void SetFocus() override {
        testing::FocusedWindow() = this;
        focusedItem_ = -1;
    }
    void FocusByKey(bool) override { SetFocus(); }
    // Takes the focus away from this window or one inside it and says whether there was any to
    // take; focus held elsewhere stays.
    bool ReleaseFocus() override {
        if (!HasFocus()) return false;
        testing::FocusedWindow() = nullptr;
        return true;
    }

    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override { text_ = text; }

    void SetItems(const std::vector<std::string>& items) override {
        // Only the number of items is kept, as the range for SetItemIndex; new items start with
        // none selected.
        items_ = int(items.size());
        itemIndex_ = -1;
    }
    int ItemIndex() const override { return itemIndex_; }
    // An index out of range selects nothing: of 3 items, 2 is taken, while 3 and -1 both give -1.
    void SetItemIndex(int index) override { itemIndex_ = index >= 0 && index < items_ ? index : -1; }
    // focusedItem_ is not cleared when the focus moves to another window, so it counts only while
    // this one is the focused window.
    int FocusedItem() const override { return testing::FocusedWindow() == this ? focusedItem_ : -1; }
    void FocusItemByKey(int item, bool) override {
        itemIndex_ = item;
        testing::FocusedWindow() = this;
        focusedItem_ = item;
    }

private:
    FakeWindow* parent_ = nullptr;
    int width_ = 0, height_ = 0;
    std::string text_;
    int items_ = 0, itemIndex_ = -1, focusedItem_ = -1;
};

// The application's session tells of each call that reaches beyond the core; its loop returns
// at once, and its program file is kProgramFile.
class FakeSession : public backend::Session {
public:
    std::vector<TFontFace> Prepare(std::span<const TFontFace>) override {
        testing::Told().push_back("Prepare");
        return {};
    }
    std::string ProgramFile() const override { return testing::kProgramFile; }
    void ActivateWindow(TForm& form) override { testing::Told().push_back("ActivateWindow " + form.Name()); }
    void RunLoop() override { testing::Told().push_back("RunLoop"); }
    void Quit() override { testing::Told().push_back("Quit"); }
    void SetApplicationIcon(const char* const* xpm, std::span<const TIconPicture>) override {
        // Only the first string of the picture is recorded, so a test can pass an array of one
        // string as its icon.
        testing::Told().push_back(std::string("ApplicationIcon ") + xpm[0]);
    }
    void SetDesktopFileName(const std::string& id) override { testing::Told().push_back("DesktopFileName " + id); }
    void ShowErrorBox(const std::string& caption, const std::string& text) override {
        testing::Told().push_back("ErrorBox " + caption + ": " + text);
    }
};

// Every font alike: kCharWidth pixels a character (byte), kLineHeight a line. Loading a font and
// measuring a text in it go into the font log.
class FakeFont : public backend::LoadedFont {
public:
    explicit FakeFont(const backend::FontRequest& request) : name_(request.Name) {
        std::string line = "Load " + name_ + " " + std::to_string(request.Pixels);
        if (HasStyle(request.Style, TFontStyle::fsBold)) line += " bold";
        if (request.Own) line += " as " + std::string(request.Own->Family);
        testing::FontLog().push_back(line);
    }
    int TextWidth(const std::string& text) const override {
        // Written on each call, so the log shows how often a text was measured. The width counts
        // bytes: "Bit" is 3 * 7 = 21, and a letter of two bytes in UTF-8 is 14 wide.
        testing::FontLog().push_back("Measure '" + text + "' in " + name_);
        return int(text.size()) * testing::kCharWidth;
    }
    int LineHeight() const override { return testing::kLineHeight; }

private:
    std::string name_;
};

// The time all timers share, moved only by AdvanceClock and not set back between tests; due times
// are points on it.
int clockMs = 0;

class FakeTimer;
// The timers that exist, in the order they were made. The list owns none: each enters itself when
// made and leaves when destroyed, so AdvanceClock meets no freed timer.
std::vector<FakeTimer*>& Timers() {
    static std::vector<FakeTimer*> timers;
    return timers;
}

class FakeTimer : public backend::Timer {
public:
    explicit FakeTimer(std::function<void()> elapsed) : elapsed_(std::move(elapsed)) { Timers().push_back(this); }
    ~FakeTimer() override { std::erase(Timers(), this); }
    // Starting a running timer replaces its due time: at clock 100, Start(50) makes it due at 150.
    void Start(int ms) override { due_ = clockMs + ms; }
    void Stop() override { due_.reset(); }
    std::optional<int> Due() const { return due_; }
    void Elapse() {
        // Cleared before the call, so that a function which starts its timer again keeps the new
        // due time.
        due_.reset();
        elapsed_();
    }

private:
    std::function<void()> elapsed_;
    std::optional<int> due_;
};

class FakeBackend : public backend::Backend {
public:
    std::unique_ptr<backend::LoadedFont> LoadFont(const backend::FontRequest& request) override {
        return std::make_unique<FakeFont>(request);
    }
    std::unique_ptr<backend::NativeWindow> CreateWindow(backend::WindowKind, TWinControl& control) override {
        return std::make_unique<FakeWindow>(control);
    }
    std::unique_ptr<backend::Timer> CreateTimer(std::function<void()> elapsed) override {
        return std::make_unique<FakeTimer>(std::move(elapsed));
    }
    void VisibilityChanged(const TControl&) override {}
    void CaptionChanged(const TControl& control, const std::string& before) override {
        testing::Told().push_back("CaptionChanged " + control.Name() + " from '" + before + "'");
    }
    void BrushChanged(const TControl&) override {}
    void FocusLeft(const TForm&) override { testing::Told().push_back("FocusLeft"); }
    void ControlDestroyed(const TControl&) override {}
    void PositionChanged(const TUpDown& upDown) override {
        testing::Told().push_back("PositionChanged " + upDown.Name());
    }
    void Stepped(const TUpDown& upDown, bool moved) override {
        testing::Told().push_back("Stepped " + upDown.Name() + (moved ? " moved" : " stays"));
    }
    void Announce(const TForm&, std::string text) override { testing::Told().push_back("Announce " + text); }

    std::unique_ptr<backend::Session> StartSession(int, char**, TDisplayFailureWording) override {
        return std::make_unique<FakeSession>();
    }
};

std::string Format(const char* format, auto... values) {
    // Holds 159 characters and the closing null; snprintf cuts a longer line there.
    char line[160];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

}  // namespace

// Lets the earliest due timer elapse and then searches afresh, since its function may start, stop,
// make or destroy timers. From clock 0, a timer that restarts itself with 100 elapses at 100 and
// 200 under AdvanceClock(250) and is left due at 300. A function that restarts its timer must give
// a time above 0, or the loop does not end.
void testing::AdvanceClock(int ms) {
    const int until = clockMs + ms;
    for (;;) {
        FakeTimer* next = nullptr;
        // Of timers due at the same time the one made first is taken, as a later one must be
        // strictly earlier to replace it.
        for (FakeTimer* timer : Timers())
            if (timer->Due() && *timer->Due() <= until && (!next || *timer->Due() < *next->Due())) next = timer;
        if (!next) break;
        // The clock stands at the due time during the call, so a Start in the function counts from
        // there and not from the end of the span.
        clockMs = *next->Due();
        next->Elapse();
    }
    clockMs = until;
}

backend::Backend& backend::TheBackend() {
    static FakeBackend fake;
    return fake;
}

namespace testing {

// Returns a reference so that a test can put the focus on a window directly, even where the form
// is hidden.
backend::NativeWindow*& FocusedWindow() {
    static backend::NativeWindow* focused = nullptr;
    return focused;
}

// Lines gather for the whole run of the program, so a test clears them before the step it checks.
std::vector<std::string>& Told() {
    static std::vector<std::string> told;
    return told;
}

std::vector<std::string>& FontLog() {
    static std::vector<std::string> log;
    return log;
}

void RecordingCanvas::FillRect(const TRect& r, TColor color) {
    // The colour is printed as its raw number, which has red in the lowest byte: clYellow comes
    // out as #00ffff.
    Calls.push_back(Format("FillRect %d %d %d %d #%06x", r.Left, r.Top, r.Right, r.Bottom, unsigned(color)));
}
void RecordingCanvas::TextOut(int x, int y, const std::string& text, const TFont&) {
    // The font is left out of the line; the quotes make blanks at the ends of the text visible.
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
