// SPDX-License-Identifier: GPL-3.0-or-later
// What the window costs, each figure beside a floor: the same work done with bare Qt widgets.
//
//   Build          new TForm1 + delete, beside a bare-Qt copy of the window's widget tree (the
//                  same number of widgets, of the same Qt classes, places, texts and fonts)
//                  created and deleted.
//   Switch         a position switched on and off again (its button's Click(), twice) on the
//                  opened board, beside a bare board of plain Qt widgets doing the same changes.
//   SwitchPainted  the same, each click followed by the repaint it causes.
//   Step           the count stepped up and down again (UpDown1), beside the bare board.
//   Reset          BitBtn2 after the board was opened and eight positions switched on, beside
//                  the bare board's reset from the same state (only the reset is timed).
//   Paint          grab() of the whole window on the opened board with every other position on,
//                  beside grab() of the bare-Qt copy of its widget tree (which draws no discs or
//                  labels) and of the bare board (which draws them as widgets of their own).
//
// The bare board (bare_board.h) gives every disc, label and read-out its own Qt widget (205
// widgets in all), where the window draws its discs and labels itself on the panel (65 widgets in
// all).
//
// Run with QT_QPA_PLATFORM=offscreen (the default here when it is unset).
//
// bench_window --count runs each operation and its floor a few times under callgrind instead
// (valgrind --tool=callgrind --collect-atstart=no bench_window --count): every run of an
// operation is collected alone and dumped under its name, so the instruction counts repeat
// exactly where times do not.

#include "bench/bare_board.h"
#include "vcl/application.h"
#include "widget_host.h"
#include "window/font_faces.h"
#include "window/layer_texts.h"
#include "window/unit1.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name) (void)(name)
#endif

#include <array>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

namespace {

using bench::BareBoard;
using lumetra::TForm1;
using vcl::TUDBtnType;

vcl::TApplication* application = nullptr;
int errorBoxes = 0;

QWidget* TopLevel(const TForm1& form) { return vcl::detail::HostOf(form).Widget(); }
int WidgetCount(const QWidget* top) { return int(top->findChildren<QWidget*>().size()) + 1; }

void Settle() { QApplication::processEvents(); }

// The window, shown as the program shows it.
std::unique_ptr<TForm1> ShownWindow() {
    auto form = std::make_unique<TForm1>(application);
    form->Show();
    Settle();
    return form;
}

void Open(TForm1& form, int count) {
    form.BitBtn1->Click();
    while (form.UpDown1->Position() < count) form.UpDown1->Step(TUDBtnType::btNext);
}

bool HandlersFailed(benchmark::State& state) {
    if (errorBoxes == 0) return false;
    state.SkipWithError("a handler raised an error");
    return true;
}

// ---- A bare-Qt copy of a widget tree ---------------------------------------------------------

enum class Kind { Widget, Frame, PushButton, RadioButton, LineEdit, ScrollBar };

struct Node {
    int parent;  // index into the same list; -1 for the top-level
    Kind kind;
    QRect geometry;
    bool hidden;
    QString text;
    bool ownFont;
    QFont font;
};

// The nearest Qt class that makes no child widgets of its own (a scroll area or status bar
// would, and their children are copied one by one anyway).
Kind KindOf(const QWidget* widget) {
    if (qobject_cast<const QPushButton*>(widget)) return Kind::PushButton;
    if (qobject_cast<const QRadioButton*>(widget)) return Kind::RadioButton;
    if (qobject_cast<const QLineEdit*>(widget)) return Kind::LineEdit;
    if (qobject_cast<const QScrollBar*>(widget)) return Kind::ScrollBar;
    if (qobject_cast<const QFrame*>(widget)) return Kind::Frame;
    return Kind::Widget;
}

void Describe(const QWidget* widget, int parent, std::vector<Node>& out) {
    QString text;
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) text = button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) text = edit->text();
    out.push_back({parent, KindOf(widget), widget->geometry(), widget->isHidden(), text,
                   widget->testAttribute(Qt::WA_SetFont), widget->font()});
    const int self = int(out.size()) - 1;
    for (const QObject* child : widget->children())
        if (auto* childWidget = qobject_cast<const QWidget*>(child)) Describe(childWidget, self, out);
}

std::vector<Node> Describe(const QWidget* top) {
    std::vector<Node> nodes;
    Describe(top, -1, nodes);
    return nodes;
}

QWidget* MakeWidget(Kind kind, QWidget* parent, const QString& text) {
    switch (kind) {
        case Kind::PushButton: return new QPushButton(text, parent);
        case Kind::RadioButton: return new QRadioButton(text, parent);
        case Kind::LineEdit: return new QLineEdit(text, parent);
        case Kind::ScrollBar: return new QScrollBar(parent);
        case Kind::Frame: return new QFrame(parent);
        case Kind::Widget: break;
    }
    return new QWidget(parent);
}

// Returns the top-level; deleting it deletes the copy.
QWidget* BuildCopy(const std::vector<Node>& nodes) {
    std::vector<QWidget*> made;
    made.reserve(nodes.size());
    for (const Node& node : nodes) {
        QWidget* widget = MakeWidget(node.kind, node.parent < 0 ? nullptr : made[std::size_t(node.parent)], node.text);
        if (node.parent < 0) {
            widget->setWindowTitle("Copy");
            widget->resize(node.geometry.size());
        } else {
            widget->setGeometry(node.geometry);
            widget->setHidden(node.hidden);
        }
        if (node.ownFont) widget->setFont(node.font);
        made.push_back(widget);
    }
    return made.front();
}

// ---- The bare board, shown ------------------------------------------------------------------

std::unique_ptr<BareBoard> ShownBareBoard() {
    auto board = std::make_unique<BareBoard>();
    board->TopLevel()->show();
    Settle();
    return board;
}

// ---- Build -----------------------------------------------------------------------------------

void BM_Build(benchmark::State& state) {
    for (auto _ : state) delete new TForm1(application);
    Settle();
    TForm1 form(application);
    state.counters["widgets"] = WidgetCount(TopLevel(form));
    HandlersFailed(state);
}

void BM_Build_Floor(benchmark::State& state) {
    std::vector<Node> nodes;
    {
        TForm1 form(application);
        nodes = Describe(TopLevel(form));
    }
    for (auto _ : state) delete BuildCopy(nodes);
    Settle();
    state.counters["widgets"] = double(nodes.size());
}

// ---- Switch ----------------------------------------------------------------------------------

// Switches position i on and off again, i running over all 32 positions.
void BM_Switch(benchmark::State& state) {
    const bool painted = state.range(0) != 0;
    auto form = ShownWindow();
    Open(*form, 32);
    Settle();
    int i = 0;
    for (auto _ : state) {
        vcl::TButton& button = *form->Tables.PositionButtons[std::size_t(i)];
        button.Click();
        if (painted) Settle();
        button.Click();
        if (painted) Settle();
        i = (i + 1) % 32;
    }
    if (HandlersFailed(state)) return;
    if (form->Board().RunningTotal() != 0) state.SkipWithError("the positions did not switch back off");
}

void BM_Switch_Floor(benchmark::State& state) {
    const bool painted = state.range(0) != 0;
    auto board = ShownBareBoard();
    board->Open();
    Settle();
    int i = 0;
    for (auto _ : state) {
        board->Switch(i);
        if (painted) Settle();
        board->Switch(i);
        if (painted) Settle();
        i = (i + 1) % 32;
    }
    if (board->Total() != 0) state.SkipWithError("the positions did not switch back off");
}

// ---- Step ------------------------------------------------------------------------------------

void BM_Step(benchmark::State& state) {
    auto form = ShownWindow();
    Open(*form, 16);
    Settle();
    for (auto _ : state) {
        form->UpDown1->Step(TUDBtnType::btNext);
        form->UpDown1->Step(TUDBtnType::btPrev);
    }
    if (HandlersFailed(state)) return;
    if (form->UpDown1->Position() != 16 || !form->Tables.WhiteDiscs[16]->Visible() || form->Tables.WhiteDiscs[15]->Visible())
        state.SkipWithError("the count did not step back");
}

void BM_Step_Floor(benchmark::State& state) {
    auto board = ShownBareBoard();
    board->Open();
    for (int n = 32; n > 16; --n) board->Step(false);
    Settle();
    for (auto _ : state) {
        board->Step(true);
        board->Step(false);
    }
}

// ---- Reset -----------------------------------------------------------------------------------

constexpr std::array kSwitchedBeforeReset{0, 4, 9, 13, 18, 22, 27, 31};

// The reset alone is timed, in CPU time of this thread (the machine is shared), so that the
// figure compares with the CPU times of the other benchmarks.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

void BM_Reset(benchmark::State& state) {
    auto form = ShownWindow();
    for (auto _ : state) {
        Open(*form, 32);
        for (int i : kSwitchedBeforeReset) form->Tables.PositionButtons[std::size_t(i)]->Click();
        Settle();
        const double start = ThreadSeconds();
        form->BitBtn2->Click();
        state.SetIterationTime(ThreadSeconds() - start);
        Settle();
    }
    if (HandlersFailed(state)) return;
    if (form->Board().RunningTotal() != 0 || form->UpDown1->Position() != 1 || !form->BitBtn1->Enabled())
        state.SkipWithError("the board is not back in its start state");
}

void BM_Reset_Floor(benchmark::State& state) {
    auto board = ShownBareBoard();
    for (auto _ : state) {
        board->Open();
        for (int i : kSwitchedBeforeReset) board->Switch(i);
        Settle();
        const double start = ThreadSeconds();
        board->Reset();
        state.SetIterationTime(ThreadSeconds() - start);
        Settle();
    }
    if (board->Total() != 0) state.SkipWithError("the bare board was not reset");
}

// ---- Paint -----------------------------------------------------------------------------------

// The window on its fullest board: all 32 positions in play, every other one on.
std::unique_ptr<TForm1> FullWindow() {
    auto form = ShownWindow();
    Open(*form, 32);
    for (int i = 0; i < 32; i += 2) form->Tables.PositionButtons[std::size_t(i)]->Click();
    Settle();
    return form;
}

void BM_Paint(benchmark::State& state) {
    auto form = FullWindow();
    QWidget* top = TopLevel(*form);
    for (auto _ : state) benchmark::DoNotOptimize(top->grab());
    state.counters["widgets"] = WidgetCount(top);
    HandlersFailed(state);
}

void BM_Paint_FloorSameWidgets(benchmark::State& state) {
    auto form = FullWindow();
    std::unique_ptr<QWidget> copy(BuildCopy(Describe(TopLevel(*form))));
    form.reset();
    copy->show();
    Settle();
    for (auto _ : state) benchmark::DoNotOptimize(copy->grab());
    state.counters["widgets"] = WidgetCount(copy.get());
}

void BM_Paint_FloorBareBoard(benchmark::State& state) {
    auto board = ShownBareBoard();
    board->Open();
    for (int i = 0; i < 32; i += 2) board->Switch(i);
    Settle();
    for (auto _ : state) benchmark::DoNotOptimize(board->TopLevel()->grab());
    state.counters["widgets"] = WidgetCount(board->TopLevel());
}

// ---- Instruction counts ----------------------------------------------------------------------

// Runs op alone in callgrind's collection and dumps what it cost under name, a few times over:
// the first run may still load something once (a glyph, a cache), the later ones show the
// steady cost.
template <class Op, class Prepare>
void Count(const char* name, Op op, Prepare prepare) {
    for (int run = 0; run < 3; ++run) {
        prepare();
        CALLGRIND_ZERO_STATS;
        CALLGRIND_TOGGLE_COLLECT;
        op();
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT(name);
    }
}
template <class Op>
void Count(const char* name, Op op) {
    Count(name, op, [] {});
}

void CountAll() {
    {
        Count("build", [] { delete new TForm1(application); });
        std::vector<Node> nodes;
        {
            TForm1 form(application);
            nodes = Describe(TopLevel(form));
        }
        Count("build floor", [&] { delete BuildCopy(nodes); });
    }
    {
        auto form = ShownWindow();
        Open(*form, 32);
        Settle();
        auto board = ShownBareBoard();
        board->Open();
        Settle();
        // A switch on and off again, each followed by its repaint and flush.
        Count("switch", [&] {
            for (int i = 0; i < 2; ++i) {
                form->Tables.PositionButtons[9]->Click();
                Settle();
            }
        });
        Count("switch floor", [&] {
            for (int i = 0; i < 2; ++i) {
                board->Switch(9);
                Settle();
            }
        });
        Count("step", [&] {
            form->UpDown1->Step(TUDBtnType::btPrev);
            Settle();
            form->UpDown1->Step(TUDBtnType::btNext);
            Settle();
        });
        Count("step floor", [&] {
            board->Step(false);
            Settle();
            board->Step(true);
            Settle();
        });
        // Each reset starts from the board opened to 32 positions with eight of them on.
        Count("reset", [&] {
            form->BitBtn2->Click();
            Settle();
        }, [&] {
            Open(*form, 32);
            for (int i : kSwitchedBeforeReset) form->Tables.PositionButtons[std::size_t(i)]->Click();
            Settle();
        });
        Count("reset floor", [&] {
            board->Reset();
            Settle();
        }, [&] {
            board->Open();
            for (int i : kSwitchedBeforeReset) board->Switch(i);
            Settle();
        });
    }
    {
        auto form = FullWindow();
        Count("paint", [&] { TopLevel(*form)->grab(); });
        auto board = ShownBareBoard();
        board->Open();
        for (int i = 0; i < 32; i += 2) board->Switch(i);
        Settle();
        Count("paint floor", [&] { board->TopLevel()->grab(); });
    }
}

}  // namespace

BENCHMARK(BM_Build)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Build_Floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Switch)->ArgName("painted")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Switch_Floor)->ArgName("painted")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step_Floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Reset)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Reset_Floor)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paint_FloorSameWidgets)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paint_FloorBareBoard)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // The offscreen platform says on every window shown that it keeps no size hints.
    static const QtMessageHandler qtHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.contains("propagateSizeHints")) qtHandler(type, context, message);
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApplication(argc, argv);
    // As in the program: the application object on the running Qt application, with its style
    // and font faces. An error box would stop the run, so it is counted instead.
    lumetra::UseGermanLayerTexts();
    vcl::TApplication lumetraApplication(argc, argv);
    lumetraApplication.Initialize(lumetra::FontFaces());
    lumetraApplication.OnShowMessageBox = [](const vcl::TMessageBoxContent&) { ++errorBoxes; };
    application = &lumetraApplication;

    if (argc > 1 && std::strcmp(argv[1], "--count") == 0) {
        CountAll();
        return errorBoxes == 0 ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
