// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real program window for the board and window tests. The test program starts the way the
// program does (application object with its icon, Initialize, CreateForm, Run) and runs the
// tests inside the message loop while Form1 is shown, offscreen. Before the first test the
// fixture records what the window opened with; after every test function (and data row) it puts
// the window back, so that no test depends on the order in which they run. Error boxes are
// recorded, not opened.
//
// The input helpers click and type as a user does: a disabled or hidden control takes nothing.

#include "tests/support/input.h"
#include "tests/support/test_application.h"

#include "qt_values.h"
#include "radio_items.h"
#include "widget_host.h"
#include "window/icons.h"
#include "window/layer_texts.h"
#include "window/unit1.h"

#include <QTimer>
#include <QtTest>

#include <cstdint>
#include <string>
#include <vector>

inline lumetra::TForm1* Form1 = nullptr;

inline QRgb Rgb(vcl::TColor color) { return vcl::detail::ToQColor(color).rgb(); }
inline std::string S(const QString& text) { return text.toStdString(); }

// ---- Input ---------------------------------------------------------------------------------

// A click at a point of a widget, delivered through the window as the window system delivers
// it: whatever lies there on the screen is hit, so a hidden control is not, and a disabled one
// takes nothing.
inline void ClickAt(const QWidget* widget, QPoint at) {
    QWidget* window = W(Form1);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, at));
}
inline void Click(const vcl::TWinControl* control) { ClickAt(W(control), W(control)->rect().center()); }
inline void ClickPosition(int i) { Click(Form1->Tables.PositionButtons[std::size_t(i)]); }
// A click on the upper or lower arrow of UpDown1.
inline void Step(bool up) { ClickAt(W(Form1->UpDown1), QPoint(12, up ? 6 : 26)); }
inline QWidget* RadioItem(int item) { return vcl::detail::RadioItems(*Form1->RadioGroup1)[std::size_t(item)]; }
inline void ChooseColour(int item) { ClickAt(RadioItem(item), QPoint(6, 8)); }
inline void Confirm() { Click(Form1->BitBtn1); }
// Confirms and widens the board to n positions.
inline void Open(int n) {
    Confirm();
    for (int i = 1; i < n; ++i) Step(true);
}
// A key pressed where the focus is (on the window when no control has it).
inline void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { KeyTo(W(Form1), key, modifiers); }
// A control named as in the description, an item of RadioGroup1 by its text, or "P<i>" for the
// button of position i.
inline QWidget* Named(const QString& name) {
    if (name.startsWith('P') && name.size() > 1 && name[1].isDigit())
        return W(Form1->Tables.PositionButtons[std::size_t(name.mid(1).toInt())]);
    const auto& items = Form1->RadioGroup1->Items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (QString::fromStdString(items[i]) == name) return vcl::detail::RadioItems(*Form1->RadioGroup1)[i];
    return W(dynamic_cast<vcl::TWinControl*>(Form1->FindComponent(name.toStdString())));
}

// ---- What the board shows ------------------------------------------------------------------

inline bool InPlay(int i) { return Form1->Tables.WhiteDiscs[std::size_t(i)]->Visible(); }
inline bool On(int i) { return Form1->Tables.IndicatorDiscs[std::size_t(i)]->Brush().Color() != vcl::clSilver; }
inline std::string Total() { return Form1->Label4->Caption(); }

// ---- The window's state, recorded and put back ---------------------------------------------

// What the tests and the board change of one control: shown, enabled, and the one value its
// class carries (caption, text, brush colour, position or item index).
struct ControlState {
    const vcl::TComponent* control;
    bool visible, enabled;
    std::string value;
    bool operator==(const ControlState&) const = default;
};

struct WindowState {
    std::vector<ControlState> controls;
    int clientWidth, clientHeight;
    std::int64_t runningTotal;
    bool operator==(const WindowState&) const = default;
};

inline WindowState CaptureState() {
    using namespace vcl;
    WindowState state{{}, Form1->ClientWidth(), Form1->ClientHeight(), Form1->Board().RunningTotal()};
    for (int i = 0; i < Form1->ComponentCount(); ++i) {
        auto* c = dynamic_cast<const TControl*>(Form1->Components(i));
        if (!c) continue;
        std::string value;
        if (auto* x = dynamic_cast<const TLabel*>(c)) value = x->Caption();
        if (auto* x = dynamic_cast<const TEdit*>(c)) value = x->Text();
        if (auto* x = dynamic_cast<const TShape*>(c)) value = std::to_string(x->Brush().Color());
        if (auto* x = dynamic_cast<const TUpDown*>(c)) value = std::to_string(x->Position());
        if (auto* x = dynamic_cast<const TRadioGroup*>(c)) value = std::to_string(x->ItemIndex());
        state.controls.push_back({c, c->Visible(), c->Enabled(), value});
    }
    return state;
}

// The first control whose state differs, for a failure message.
inline QString FirstDifference(const WindowState& a, const WindowState& b) {
    for (std::size_t i = 0; i < std::min(a.controls.size(), b.controls.size()); ++i) {
        const ControlState &x = a.controls[i], &y = b.controls[i];
        if (x == y) continue;
        auto* c = dynamic_cast<const vcl::TControl*>(x.control);
        return QString("%1 (Tag %2): visible %3/%4, enabled %5/%6, value '%7'/'%8'")
            .arg(QString::fromStdString(c->Name())).arg(c->Tag())
            .arg(x.visible).arg(y.visible).arg(x.enabled).arg(y.enabled)
            .arg(QString::fromStdString(x.value), QString::fromStdString(y.value));
    }
    return QString("client %1x%2 / %3x%4, total %5 / %6")
        .arg(a.clientWidth).arg(a.clientHeight).arg(b.clientWidth).arg(b.clientHeight)
        .arg(a.runningTotal).arg(b.runningTotal);
}

inline void RestoreState(const WindowState& state) {
    using namespace vcl;
    for (const ControlState& s : state.controls) {
        auto* c = const_cast<TControl*>(dynamic_cast<const TControl*>(s.control));
        c->SetVisible(s.visible);
        c->SetEnabled(s.enabled);
        if (auto* x = dynamic_cast<TLabel*>(c)) x->SetCaption(s.value);
        if (auto* x = dynamic_cast<TEdit*>(c)) x->SetText(s.value);
        if (auto* x = dynamic_cast<TShape*>(c)) x->Brush().SetColor(TColor(std::stol(s.value)));
        if (auto* x = dynamic_cast<TUpDown*>(c)) x->SetPosition(std::int16_t(std::stoi(s.value)));
        if (auto* x = dynamic_cast<TRadioGroup*>(c)) x->SetItemIndex(std::stoi(s.value));
    }
    Form1->SetClientSize(state.clientWidth, state.clientHeight);
}

// What the window opened with, recorded once before the first test.
struct StartOfProgram {
    WindowState state;
    const vcl::TWinControl* focus;
    std::vector<vcl::TMessageBoxContent> errors;  // shown while the window was built
};
inline StartOfProgram& Start() {
    static StartOfProgram start{};
    return start;
}

// Puts the window back as it opened. RunningTotal has no setter: the program's own reset
// zeroes it, and the recorded state then restores everything else (lblOutput included).
inline void RestoreWindow() {
    Form1->BitBtn2Click(Form1->BitBtn2);
    RestoreState(Start().state);
    Form1->Show();
    QTRY_COMPARE(W(Form1)->size(), QSize(Start().state.clientWidth, Start().state.clientHeight));
    QVERIFY(QTest::qWaitForWindowActive(W(Form1)));
    if (Start().focus) const_cast<vcl::TWinControl*>(Start().focus)->SetFocus();
    ShownMessageBoxes().clear();
    const WindowState now = CaptureState();
    QVERIFY2(now == Start().state, qPrintable("not restored: " + FirstDifference(now, Start().state)));
}

// The test program's main: the program's own start, with the tests run from inside the loop.
// A test class calls RestoreWindow() from its cleanup().
#define LUMETRA_WINDOW_TEST_MAIN(TestClass)                                    \
    int main(int argc, char** argv) {                                          \
        lumetra::UseGermanLayerTexts();                                         \
        vcl::TApplication application(argc, argv);                             \
        application.SetIcon(lumetra::icons::kApplication);                      \
        application.Initialize(lumetra::FontFaces());                           \
        application.OnShowMessageBox = [](const vcl::TMessageBoxContent& box) { \
            ShownMessageBoxes().push_back(box);                                 \
        };                                                                      \
        application.CreateForm(Form1);                                          \
        int result = 1;                                                         \
        QTimer::singleShot(0, [&] {                                             \
            if (!QTest::qWaitForWindowActive(W(Form1))) qWarning("not active"); \
            Start() = {CaptureState(), Form1->ActiveControl(), ShownMessageBoxes()}; \
            ShownMessageBoxes().clear();                                        \
            TestClass test;                                                     \
            QTEST_SET_MAIN_SOURCE_PATH                                          \
            result = QTest::qExec(&test, argc, argv);                           \
            application.Terminate();                                            \
        });                                                                     \
        application.Run();                                                      \
        return result;                                                          \
    }
