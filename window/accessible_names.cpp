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

void DescribeForScreenReader(const TForm1& form, const TControl& control, TAccessibleInfo& info) {
    const std::pair<const TControl*, const TControl*> labelled[] = {
        {form.lblOutput, form.StaticText1}, {form.Label3, form.StaticText6}, {form.Label4, form.StaticText7},
        {form.Edit1, form.StaticText4},     {form.UpDown1, form.StaticText4}, {form.Label1, form.StaticText5},
    };
    for (const auto& [field, label] : labelled) {
        if (field != &control) continue;
        info.LabelledBy = label;
        // Every position button tells the total.
        if (field == form.Label4) info.Affects.assign(form.Tables.PositionButtons.begin(), form.Tables.PositionButtons.end());
        return;
    }

    // A control of a position column carries its position index in its Tag.
    const int i = control.Tag();
    if (i < 0 || i >= kPositionCount) return;
    const PositionTables& tables = form.Tables;
    const TShape* indicator = tables.IndicatorDiscs[std::size_t(i)];
    if (!indicator) return;  // the columns are not made yet
    const std::string bit = "Bit " + IntToStr(ExponentOf(i));
    if (&control == tables.PositionButtons[std::size_t(i)]) {
        info.Name = bit;
        // The total belongs to it: a switch changes the focused button's description, and a
        // screen reader speaks that change right after the key.
        info.Description = "Wertigkeit " + tables.WeightLabels[std::size_t(i)]->Caption() + ", " +
                           (IsOn(*indicator) ? "an" : "aus") + ", Gesamtwert " + form.Label4->Caption();
        info.Checked = IsOn(*indicator);
    } else if (&control == indicator) {
        info.Name = "Anzeige " + bit;
        info.Description = ColourName(form, *indicator);
        // Switching the position recolours the indicator: the button's description and checked
        // state change with it.
        info.Affects = {tables.PositionButtons[std::size_t(i)]};
    }
}

}  // namespace lumetra
