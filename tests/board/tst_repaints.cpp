// SPDX-License-Identifier: GPL-3.0-or-later
// What a click repaints. A switch, a count step or the reset changes a few discs and labels far
// apart on the panel; the layer repaints the areas of those controls and nothing else. Every
// graphic control that a click repaints must have changed its look, or lie under one that did
// (stacked discs share their pixels). The window is painted afresh before and after to see
// which controls changed.

#include "tests/support/screen_check.h"
#include "tests/support/window_fixture.h"

#include <QPaintEvent>

#include <functional>
#include <map>

using namespace vcl;

namespace {

// The areas painted in each watched container while it is installed.
class PaintLog : public QObject {
public:
    // The log keeps plain pointers and its destructor goes through them again, so the watched
    // widgets must outlive it.
    explicit PaintLog(std::vector<QWidget*> watched) : watched_(std::move(watched)) {
        for (QWidget* w : watched_) w->installEventFilter(this);
    }
    ~PaintLog() override {
        for (QWidget* w : watched_) w->removeEventFilter(this);
    }
    // The region is in the widget's own coordinates, and is empty for a widget that got no paint
    // event.
    QRegion Painted(QWidget* w) const { return painted_.contains(w) ? painted_.at(w) : QRegion(); }

protected:
    // Adds up the regions of successive paint events, since one click may cause several. Returning
    // false lets the widget still handle the event and really paint.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted_[static_cast<QWidget*>(watched)] += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    std::vector<QWidget*> watched_;
    std::map<QWidget*, QRegion> painted_;
};

// One graphic control as it stood at one moment. The pixels are cut from the picture of the whole
// container, so they include whatever overlaps the control; for a hidden control they show only
// what lies in its place.
struct Look {
    const TGraphicControl* control;
    QRect area;  // in its container
    bool visible;
    QImage pixels;
};

// Entries follow the order of the containers and of their Controls, so two results can be compared
// index by index as long as no control is added, removed or reordered in between. Grabbing sends
// paint events of its own, so this must not run while a PaintLog is installed.
std::vector<Look> Looks(const std::vector<TWinControl*>& containers) {
    std::vector<Look> looks;
    for (TWinControl* container : containers) {
        const QImage image = vcl::detail::HostOf(*container).Client()->grab().toImage();
        for (int i = 0; i < container->ControlCount(); ++i) {
            const auto* graphic = dynamic_cast<const TGraphicControl*>(container->Controls(i));
            if (!graphic) continue;
            const QRect area(graphic->Left(), graphic->Top(), graphic->Width(), graphic->Height());
            looks.push_back({graphic, area, graphic->Visible(), image.copy(area)});
        }
    }
    return looks;
}

}  // namespace

class TstRepaints : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { RestoreWindow(); }

    void clickRepaintsOnlyWhatChanged_data() {
        using Action = std::function<void()>;
        QTest::addColumn<Action>("prepare");
        QTest::addColumn<Action>("click");
        const Action open = [] { Open(8); };
        // Open(8) brings indexes 24 to 31 into play, so 28 here, and 26 and 30 below, have buttons
        // that can be clicked.
        QTest::newRow("switch on") << open << Action([] { ClickPosition(28); });
        QTest::newRow("switch off") << Action([] {
            Open(8);
            ClickPosition(28);
        }) << Action([] { ClickPosition(28); });
        QTest::newRow("count up") << open << Action([] { Step(true); });
        QTest::newRow("count down") << open << Action([] { Step(false); });
        QTest::newRow("reset") << Action([] {
            Open(8);
            ClickPosition(26);
            ClickPosition(30);
        }) << Action([] { Click(Form1->BitBtn2); });
    }
    void clickRepaintsOnlyWhatChanged() {
        QFETCH(std::function<void()>, prepare);
        QFETCH(std::function<void()>, click);
        prepare();
        const std::vector<TWinControl*> containers{Form1->Panel1, Form1->GroupBox1};
        // The screen must be up to date before logging starts, or a repaint left over from prepare
        // would count as the click's.
        QVERIFY(ScreenShowsCurrentLook(*W(Form1)));
        const std::vector<Look> before = Looks(containers);
        std::map<const TWinControl*, QRegion> painted;
        {
            // The block ends the log before Looks grabs the containers again.
            PaintLog log({W(Form1->Panel1), W(Form1->GroupBox1)});
            click();
            QTest::qWait(50);  // the repaints run and reach the screen
            for (const TWinControl* container : containers) painted[container] = log.Painted(W(container));
        }
        const std::vector<Look> after = Looks(containers);
        int repaints = 0;
        {
            std::vector<QRect> changed;
            // Pixels count only for a control visible afterwards. Both the old and the new area
            // are noted, because a control that moves also uncovers the place it left.
            for (std::size_t i = 0; i < before.size(); ++i)
                if (before[i].visible != after[i].visible || before[i].area != after[i].area ||
                    (after[i].visible && before[i].pixels != after[i].pixels)) {
                    changed.push_back(before[i].area);
                    changed.push_back(after[i].area);
                }
            // A click that changed nothing would prove nothing about its repaints.
            QVERIFY(!changed.empty());
            for (std::size_t i = 0; i < before.size(); ++i) {
                const Look& look = before[i];
                // A control hidden before the click either stays hidden or has appeared, which is
                // itself a change.
                if (!look.visible) continue;
                if (!painted[look.control->Parent()].intersects(look.area)) continue;
                ++repaints;
                const bool touchesChange =
                    std::any_of(changed.begin(), changed.end(), [&](const QRect& r) { return r.intersects(look.area); });
                if (!touchesChange)
                    QFAIL(qPrintable(QString("%1 at (%2, %3) repainted with its look unchanged")
                                         .arg(look.control->Name().empty() ? QString("A control")
                                                                           : QString::fromStdString(look.control->Name()))
                                         .arg(look.area.x())
                                         .arg(look.area.y())));
            }
        }
        // With an empty log the loop above would accept every control, so at least one repaint
        // must have been seen.
        QVERIFY(repaints > 0);
        // The loop catches repainting too much; this catches repainting too little, which would
        // leave an old look on the screen.
        QVERIFY(ScreenShowsCurrentLook(*W(Form1)));
    }
};

LUMETRA_WINDOW_TEST_MAIN(TstRepaints)
#include "tst_repaints.moc"
