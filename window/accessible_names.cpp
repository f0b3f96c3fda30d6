// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/accessible_names.h"

#include "window/unit1.h"

#include "vcl/conversions.h"

#include <cctype>
#include <utility>

namespace lumetra {

using namespace vcl;

namespace {

// The colour an indicator shows, as the colour choice names it ("Grün" is "grün"), or "aus".
std::string ColourName(const TForm1& form, const TShape& indicator) {
    if (!IsOn(indicator)) return "aus";
    const std::vector<std::string>& items = form.RadioGroup1->Items();
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (ChosenColour(int(k)) != indicator.Brush().Color() || items[k].empty()) continue;
        std::string name = items[k];
        name[0] = char(std::tolower(static_cast<unsigned char>(name[0])));
        return name;
    }
    return "an";
}

}  // namespace

SpokenBoard SpokenBoardOf(const TForm1& form) {
    SpokenBoard board;
    board.confirmed = !form.BitBtn1->Enabled();
    board.colour = form.RadioGroup1->Items().at(std::size_t(form.RadioGroup1->ItemIndex()));
    board.total = form.Label4->Caption();
    for (int i = 0; i < kPositionCount; ++i) {
        const TShape* indicator = form.Tables.IndicatorDiscs[std::size_t(i)];
        if (!IsOn(*indicator)) continue;
        board.weightsOn.push_back(form.Tables.WeightLabels[std::size_t(i)]->Caption());
        if (!form.Tables.WhiteDiscs[std::size_t(i)]->Visible()) board.onOutOfPlay.push_back(ExponentOf(i));
    }
    board.lastBit = form.lblOutput->Caption();
    board.lastValue = form.Label3->Caption();
    board.count = form.UpDown1->Position();
    board.highest = form.Label1->Caption();
    return board;
}

SpokenStep SpokenStepOf(const TForm1& form, bool moved, bool up) {
    SpokenStep step{.moved = moved, .up = up, .count = form.UpDown1->Position(), .total = form.Label4->Caption()};
    if (!moved) return step;
    // Down to n the position of exponent n leaves play, up to n that of exponent n - 1 comes.
    const int i = kPositionCount - 1 - (up ? step.count - 1 : step.count);
    step.bitOn = IsOn(*form.Tables.IndicatorDiscs[std::size_t(i)]);
    step.focusLeft = !up && form.ActiveControl() == form.Tables.PositionButtons[std::size_t(i)];
    return step;
}

void DescribeForScreenReader(const TForm1& form, const TControl& control, TAccessibleInfo& info) {
    // The window says what the program is and what to do first as it opens, and again when a
    // screen reader is asked where it is.
    if (&control == &form) {
        info.Description = OrientationText(!form.BitBtn1->Enabled());
        return;
    }
    // The read-outs are read by their caption's words; the captions keep their own text, so a
    // review line reads "Aktuell geschaltener Gesamtwert: 33".
    const std::pair<const TControl*, const TControl*> labelled[] = {
        {form.lblOutput, form.StaticText1}, {form.Label3, form.StaticText6}, {form.Label4, form.StaticText7},
        {form.Label1, form.StaticText5},
    };
    for (const auto& [field, label] : labelled) {
        if (field != &control) continue;
        info.LabelledBy = label;
        // Its caption reads the same words without a colon: this one says that it shows them.
        if (field == form.Label1) info.Name = "Anzeige höchste Potenz von 2";
        // Every position button tells the total.
        if (field == form.Label4) info.Affects.assign(form.Tables.PositionButtons.begin(), form.Tables.PositionButtons.end());
        return;
    }
    // The count is the up-down's name and value; the edit beside it shows the number, and the
    // caption above them both says no more than the up-down's name.
    if (&control == form.UpDown1) info.Name = "Anzahl der Bitstellen";
    if (&control == form.Edit1) info.Name = "Anzeige Anzahl der Bitstellen";
    if (&control == form.StaticText4) info.Ignored = true;
    if (&control == form.Panel1) info.Name = "Stellenwerttafel";
    if (&control == form.StatusBar1) info.Name = "Statusleiste";

    // A control of a position column carries its position index in its Tag (the fixed ones carry
    // 0 too, so each is matched by its table entry).
    const int i = control.Tag();
    if (i < 0 || i >= kPositionCount) return;
    const PositionTables& tables = form.Tables;
    const TShape* indicator = tables.IndicatorDiscs[std::size_t(i)];
    if (!indicator) return;  // the columns are not made yet
    const std::string bit = "Bit " + IntToStr(ExponentOf(i));
    const TLabel* weight = tables.WeightLabels[std::size_t(i)];
    if (&control == tables.PositionButtons[std::size_t(i)]) {
        info.Name = bit;
        // The total belongs to it: a switch changes the focused button's description, and a
        // screen reader speaks that change right after the key.
        info.Description = "Wertigkeit " + weight->Caption() + ", " + (IsOn(*indicator) ? "an" : "aus") +
                           ", Gesamtwert " + form.Label4->Caption();
        info.Checked = IsOn(*indicator);
    } else if (&control == indicator) {
        info.Name = "Anzeige " + bit;
        info.Text = ColourName(form, *indicator);
        // Switching the position recolours the indicator: the button's description and checked
        // state change with it.
        info.Affects = {tables.PositionButtons[std::size_t(i)]};
    } else if (&control == weight) {
        info.Name = "Wertigkeit von " + bit + ": " + weight->Caption();
    } else if (&control == tables.NavyDiscs[std::size_t(i)] || &control == tables.WhiteDiscs[std::size_t(i)] ||
               &control == tables.BaseLabels[std::size_t(i)]) {
        // The discs are the indicator's setting, and the base "2" is said by the button's
        // "Wertigkeit": they add nothing to hear.
        info.Ignored = true;
    }
}

}  // namespace lumetra
