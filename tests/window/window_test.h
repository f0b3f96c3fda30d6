#pragma once
// The real window for the window tests. The test program starts the way the program itself
// does (application object with its icon, Initialize, CreateForm, Run), and the tests run
// inside the message loop while Form1 is shown, offscreen. Error boxes are recorded, not shown.
//
// Helpers take window coordinates: a control in Panel1 at panel (x, y) is at (x + 8, y + 8).

#include "vcl/application.h"
#include "vcl/qt_values.h"
#include "vcl/radio_items.h"
#include "vcl/widget_host.h"
#include "window/icons.h"
#include "window/unit1.h"

#include <QImage>
#include <QTimer>
#include <QtTest>

#include <array>
#include <vector>

inline lumetra::TForm1* Form1 = nullptr;
inline std::vector<vcl::TMessageBoxContent> ShownErrors;

constexpr int kPanelLeft = 8, kPanelTop = 8;

inline QWidget* W(const vcl::TWinControl* control) { return control->Host().Widget(); }
inline QRgb Rgb(vcl::TColor color) { return vcl::detail::ToQColor(color).rgb(); }
inline QImage GrabWindow() { return W(Form1)->grab().toImage(); }

// The six controls of position i, in the order their tables are created.
inline std::array<vcl::TControl*, 6> ColumnControls(int i) {
    const lumetra::PositionTables& t = Form1->Tables;
    return {t.BaseLabels[i],  t.PositionButtons[i], t.NavyDiscs[i],
            t.WhiteDiscs[i], t.IndicatorDiscs[i],  t.WeightLabels[i]};
}

// Remembers whether every position control, BitBtn1 and RadioGroup1 is shown and enabled, and
// puts it back: a test may show columns or change enabled states without disturbing the next.
class ColumnsSnapshot {
public:
    ColumnsSnapshot() {
        for (int i = 0; i < lumetra::kPositionCount; ++i)
            for (vcl::TControl* c : ColumnControls(i)) Save(c);
        Save(Form1->BitBtn1);
        Save(Form1->RadioGroup1);
    }
    ~ColumnsSnapshot() {
        for (const Saved& s : saved_) {
            s.control->SetVisible(s.visible);
            s.control->SetEnabled(s.enabled);
        }
    }
    ColumnsSnapshot(const ColumnsSnapshot&) = delete;
    ColumnsSnapshot& operator=(const ColumnsSnapshot&) = delete;

    // Shows every control of position i, its weight label included.
    static void ShowColumn(int i) {
        for (vcl::TControl* c : ColumnControls(i)) c->Show();
    }

private:
    struct Saved {
        vcl::TControl* control;
        bool visible, enabled;
    };
    void Save(vcl::TControl* c) { saved_.push_back({c, c->Visible(), c->Enabled()}); }
    std::vector<Saved> saved_;
};

// The test program's main: the program's own start, with the tests run from inside the loop.
#define LUMETRA_WINDOW_TEST_MAIN(TestClass)                                       \
    int main(int argc, char** argv) {                                             \
        vcl::TApplication application(argc, argv);                                \
        application.SetIcon(lumetra::icons::kApplication);                         \
        application.Initialize();                                                  \
        application.OnShowMessageBox = [](const vcl::TMessageBoxContent& box) {    \
            ShownErrors.push_back(box);                                            \
        };                                                                         \
        application.CreateForm(Form1);                                             \
        int result = 1;                                                            \
        QTimer::singleShot(0, [&] {                                                \
            TestClass test;                                                        \
            QTEST_SET_MAIN_SOURCE_PATH                                             \
            result = QTest::qExec(&test, argc, argv);                              \
            application.Terminate();                                               \
        });                                                                        \
        application.Run();                                                         \
        return result;                                                             \
    }
