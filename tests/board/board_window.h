#pragma once
// The real program window for board tests, with the clicks and keys a user makes and a check
// of every board invariant.

#include "tests/support/test_application.h"

#include "vcl/qt_values.h"
#include "vcl/radio_items.h"
#include "vcl/widget_host.h"
#include "window/unit1.h"

#include <QRadioButton>
#include <QtTest>

#include <cstdint>
#include <string>

namespace board_test {

using vcl::TWinControl;
using vcl::TControl;
using vcl::clSilver;

inline QWidget* W(const TWinControl& control) { return control.Host().Widget(); }
inline std::string S(const QString& text) { return text.toStdString(); }

class Window {
public:
    Window() : form_(new lumetra::TForm1(&TestApplication())) {
        form_->Show();
        if (!QTest::qWaitForWindowActive(W(*form_))) qWarning("window not active");
        form_->SelectNext(true);  // as the program does when its window first becomes active
    }
    ~Window() { delete form_; }
    lumetra::TForm1& operator*() const { return *form_; }
    lumetra::TForm1* operator->() const { return form_; }

    void Click(const TWinControl& control) const { QTest::mouseClick(W(control), Qt::LeftButton); }
    void ClickPosition(int index) const { Click(*form_->Tables.PositionButtons[std::size_t(index)]); }
    void Step(bool up) const {
        QTest::mouseClick(W(*form_->UpDown1), Qt::LeftButton, {}, QPoint(12, up ? 6 : 26));
    }
    void ChooseColour(int item) const {
        QTest::mouseClick(vcl::detail::RadioItems(*form_->RadioGroup1)[std::size_t(item)], Qt::LeftButton, {}, QPoint(6, 8));
    }
    void Confirm() const { Click(*form_->BitBtn1); }
    // Confirms and widens the board to n positions.
    void Open(int n) const {
        Confirm();
        for (int i = 1; i < n; ++i) Step(true);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : W(*form_);
        QTest::keyClick(target, key, modifiers);
    }

    bool InPlay(int i) const { return form_->Tables.WhiteDiscs[std::size_t(i)]->Visible(); }
    bool On(int i) const { return form_->Tables.IndicatorDiscs[std::size_t(i)]->Brush().Color() != clSilver; }
    std::string Total() const { return form_->Label4->Caption(); }

    // Every invariant of the board: the total is the sum of the weights that are on, weight
    // labels are shown exactly for positions that are on, the n rightmost positions are in play
    // with all five play controls, and the count read-outs agree.
    void CheckInvariants() const {
        const auto& t = form_->Tables;
        std::int64_t sum = 0;
        const int n = form_->UpDown1->Position();
        for (std::size_t i = 0; i < 32; ++i) {
            if (On(int(i))) sum += std::int64_t(1) << (31 - i);
            QCOMPARE(t.WeightLabels[i]->Visible(), On(int(i)));
            const bool inPlay = int(i) >= 32 - n;
            for (const TControl* c : std::initializer_list<const TControl*>{
                     t.WhiteDiscs[i], t.NavyDiscs[i], t.IndicatorDiscs[i], t.PositionButtons[i], t.BaseLabels[i]})
                QCOMPARE(c->Visible(), inPlay);
        }
        QCOMPARE(form_->Board().RunningTotal(), sum);
        QCOMPARE(Total(), std::to_string(sum));
        QCOMPARE(form_->Edit1->Text(), std::to_string(n));
        QCOMPARE(form_->Label1->Caption(), std::to_string(n - 1));
    }

private:
    lumetra::TForm1* form_;
};

}  // namespace board_test
