// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/conformance/form_reading.h"

#include "vcl/edit.h"
#include "vcl/graphics.h"
#include "vcl/radio_group.h"
#include "vcl/shape.h"
#include "vcl/up_down.h"

#include <cstdio>
#include <stdexcept>

namespace conformance {

namespace {

// Translates between the names written in the cases and the form's controls, and turns properties,
// colours and roles into the words that the cases compare. Find tries the position tables through
// Entry and then the form's named components, and ReadProperty builds on it, casting the control
// to the class that has the property. Entry answers null for a name of another table but throws
// for a bad index in its own, so a mistyped index is not looked up as a component.
template <class Table>
vcl::TControl* Entry(const Table& table, const std::string& name, const char* tableName) {
    const std::string prefix = std::string(tableName) + "[";
    if (name.rfind(prefix, 0) != 0) return nullptr;
    // stoi stops at the bracket: for NavyDiscs[12] it is given 12] and returns 12. Text that is no
    // number throws.
    const int i = std::stoi(name.substr(prefix.size()));
    if (i < 0 || i >= int(table.size())) throw std::runtime_error("no entry " + name);
    return table[std::size_t(i)];
}

std::string ColourName(vcl::TColor color) {
    using namespace vcl;
    const std::pair<TColor, const char*> names[] = {{clSilver, "clSilver"}, {clYellow, "clYellow"}, {clRed, "clRed"},
                                                    {clGreen, "clGreen"},   {clBlue, "clBlue"},     {clWhite, "clWhite"},
                                                    {clNavy, "clNavy"}};
    for (const auto& [value, name] : names)
        if (value == color) return name;
    // Room for the hash sign, six digits and the closing zero; the masks keep each part to two
    // digits.
    char hex[8];
    // The lowest byte is written first: 0x336699 becomes #996633.
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", unsigned(color) & 0xff, (unsigned(color) >> 8) & 0xff,
                  (unsigned(color) >> 16) & 0xff);
    return hex;
}

std::string Bool(bool value) { return value ? "true" : "false"; }

}  // namespace

vcl::TControl& Find(lumetra::TForm1& form, const std::string& name) {
    const lumetra::PositionTables& t = form.Tables;
    // The whole list is built before the loop starts, so an index out of range throws here
    // whichever table it names.
    for (vcl::TControl* entry : {Entry(t.PositionButtons, name, "PositionButtons"), Entry(t.BaseLabels, name, "BaseLabels"),
                                 Entry(t.NavyDiscs, name, "NavyDiscs"), Entry(t.WhiteDiscs, name, "WhiteDiscs"),
                                 Entry(t.IndicatorDiscs, name, "IndicatorDiscs"), Entry(t.WeightLabels, name, "WeightLabels")})
        if (entry) return *entry;
    // A component that is no TControl casts to null and is reported like a missing one.
    if (auto* control = dynamic_cast<vcl::TControl*>(form.FindComponent(name))) return *control;
    throw std::runtime_error("no control " + name);
}

int RadioItem(const lumetra::TForm1& form, const std::string& text) {
    const auto& items = form.RadioGroup1->Items();
    // With equal texts the first item wins.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == text) return int(i);
    return -1;
}

std::string NameOf(const lumetra::TForm1& form, const vcl::TControl& control) {
    if (!control.Name().empty()) return control.Name();
    const lumetra::PositionTables& t = form.Tables;
    // Among controls without a name only the position buttons are told apart, by their address in
    // the table.
    for (std::size_t i = 0; i < t.PositionButtons.size(); ++i)
        if (t.PositionButtons[i] == &control) return "PositionButtons[" + std::to_string(i) + "]";
    return "a control without a name";
}

bool Reachable(const vcl::TControl& control) {
    // A control's own flags do not tell of its parents, so the chain is walked to the top.
    for (const vcl::TControl* c = &control; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

std::string ReadProperty(lumetra::TForm1& form, const std::string& name, const std::string& property) {
    using namespace vcl;
    TControl& c = Find(form, name);
    // The control's own flag, whatever its parents show.
    if (property == "Visible") return Bool(c.Visible());
    if (property == "Enabled") return Bool(c.Enabled());
    // A control of none of these three classes runs on to the exception at the end.
    if (property == "Caption") {
        if (auto* x = dynamic_cast<TLabel*>(&c)) return x->Caption();
        if (auto* x = dynamic_cast<TStaticText*>(&c)) return x->Caption();
        if (auto* x = dynamic_cast<TButton*>(&c)) return x->Caption();
    }
    if (auto* x = dynamic_cast<TEdit*>(&c); x && property == "Text") return x->Text();
    if (auto* x = dynamic_cast<TShape*>(&c); x && property == "Color") return ColourName(x->Brush().Color());
    if (auto* x = dynamic_cast<TUpDown*>(&c); x && property == "Position") return std::to_string(x->Position());
    if (auto* x = dynamic_cast<TRadioGroup*>(&c); x && property == "ItemIndex") return std::to_string(x->ItemIndex());
    throw std::runtime_error(name + " has no property " + property);
}

std::string RoleWord(vcl::TAccessibleRole role) {
    using enum vcl::TAccessibleRole;
    // There is no default: a value outside the list leaves the switch and gives unknown.
    switch (role) {
    case PushButton: return "button";
    case SpinBox: return "spin button";
    case Grouping: return "group";
    case StaticText: return "text";
    case EditableText: return "edit";
    case Graphic: return "graphic";
    case StatusBar: return "status bar";
    case Window: return "window";
    case Client: return "client";
    case Pane: return "pane";
    }
    return "unknown";
}

}  // namespace conformance
