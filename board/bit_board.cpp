// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/bit_board.h"

#include "vcl/bit_btn.h"
#include "vcl/conversions.h"
#include "vcl/edit.h"
#include "vcl/label.h"
#include "vcl/radio_group.h"
#include "vcl/shape.h"
#include "vcl/up_down.h"

#include <array>
#include <cstdio>

namespace lumetra {

namespace {

constexpr int kLastIndex = kPositionCount - 1;  // exponent 0: always in play

// A wrong sender is a wiring fault of the program, never a user's doing: a debug build says
// so, a release build just ignores the click.
void ReportWrongSender() {
#ifndef NDEBUG
    std::fputs("SwitchPosition: the sender is not a position button\n", stderr);
#endif
}

}  // namespace

vcl::TColor ChosenColour(int itemIndex) {
    constexpr std::array colours{vcl::clYellow, vcl::clRed, vcl::clGreen, vcl::clBlue};
    // Without a choice the first colour is taken: an "on" indicator must never stay silver,
    // or the position would read as off while its weight is in the total.
    return itemIndex >= 0 && itemIndex < int(colours.size()) ? colours[std::size_t(itemIndex)] : colours[0];
}

BitBoard::BitBoard(const PositionTables& tables, const BoardControls& controls)
    : tables_(tables), controls_(controls) {}

void BitBoard::StartStatePass() {
    for (int i = 0; i < kLastIndex; ++i) {
        tables_.WhiteDiscs[i]->Hide();
        tables_.NavyDiscs[i]->Hide();
        tables_.IndicatorDiscs[i]->Hide();
        tables_.PositionButtons[i]->Hide();
        tables_.PositionButtons[i]->SetEnabled(false);
        tables_.WeightLabels[i]->Hide();
        tables_.BaseLabels[i]->Hide();
    }
    tables_.PositionButtons[kLastIndex]->SetEnabled(false);
    tables_.WeightLabels[kLastIndex]->Hide();
}

// The exponent is shown first, whichever way the position goes. The amount added or taken
// away is always the number the weight label shows, read from its caption before anything
// changes: a caption that is no number raises the conversion error with the board untouched,
// instead of leaving the indicator and Label3 switched while the total is not. Only the 32
// position buttons are connected here; any other sender's Tag means something else, so it
// switches nothing.
void BitBoard::SwitchPosition(const vcl::TObject* sender) {
    const auto* button = dynamic_cast<const vcl::TComponent*>(sender);
    const int tag = button ? button->Tag() : -1;
    if (tag < 0 || tag > kLastIndex || tables_.PositionButtons[std::size_t(tag)] != button) {
        ReportWrongSender();
        return;
    }
    const auto i = std::size_t(tag);
    vcl::TShape& indicator = *tables_.IndicatorDiscs[i];
    vcl::TLabel& weight = *tables_.WeightLabels[i];
    const std::int64_t amount = vcl::StrToInt64(weight.Caption());

    controls_.lblOutput->SetCaption(vcl::IntToStr(ExponentOf(int(i))));
    if (!IsOn(indicator)) {
        weight.Show();
        indicator.Brush().SetColor(ChosenColour(controls_.RadioGroup1->ItemIndex()));
        controls_.Label3->SetCaption(weight.Caption());
        runningTotal_ += amount;
    } else {
        weight.Hide();
        indicator.Brush().SetColor(vcl::clSilver);
        controls_.Label3->SetCaption("0");
        runningTotal_ -= amount;
    }
    controls_.Label4->SetCaption(vcl::IntToStr(runningTotal_));
}

// Opens the switching phase. All 32 buttons are enabled, hidden ones too, so that a position
// brought into play later can be switched at once.
void BitBoard::ConfirmColour() {
    controls_.BitBtn1->SetEnabled(false);
    controls_.UpDown1->SetEnabled(true);
    controls_.RadioGroup1->SetEnabled(false);
    for (vcl::TButton* button : tables_.PositionButtons) button->SetEnabled(true);
}

// The count has moved by one. Which way is read from the board: if the position at 32 - n is
// still in play, the count went down from n + 1, else up from n - 1. Only the five play
// controls change: a position that leaves play while on stays on, with its weight label
// shown and its weight in the total.
void BitBoard::StepCount() {
    const int n = controls_.UpDown1->Position();
    if (n < 1 || n > kPositionCount) return;  // names no position: nothing to show or hide
    controls_.Edit1->SetText(vcl::IntToStr(n));
    controls_.Label1->SetCaption(vcl::IntToStr(n - 1));
    const bool wentDown = tables_.WhiteDiscs[std::size_t(kPositionCount - n)]->Visible();
    const int index = wentDown ? kLastIndex - n : kPositionCount - n;
    if (index < 0 || index >= kLastIndex) return;  // the exponent-0 position never leaves play
    const auto i = std::size_t(index);
    for (vcl::TControl* control : std::array<vcl::TControl*, 5>{tables_.WhiteDiscs[i], tables_.NavyDiscs[i],
                                                                tables_.IndicatorDiscs[i], tables_.PositionButtons[i],
                                                                tables_.BaseLabels[i]})
        control->SetVisible(!wentDown);
}

// Back to the start state, with one exception: lblOutput keeps the exponent switched last.
// Setting UpDown1's position fires no event, so the start-state pass takes the positions out
// of play itself.
void BitBoard::Reset() {
    runningTotal_ = 0;
    controls_.Label3->SetCaption("0");
    controls_.Label4->SetCaption("0");
    controls_.BitBtn1->SetEnabled(true);
    controls_.RadioGroup1->SetEnabled(true);
    controls_.UpDown1->SetEnabled(false);
    controls_.Edit1->SetText("1");
    controls_.Label1->SetCaption("0");
    controls_.RadioGroup1->SetItemIndex(0);
    for (vcl::TShape* indicator : tables_.IndicatorDiscs) indicator->Brush().SetColor(vcl::clSilver);
    controls_.UpDown1->SetPosition(1);
    StartStatePass();
}

}  // namespace lumetra
