// SPDX-License-Identifier: GPL-3.0-or-later
// Which changed descriptions a screen reader is told after an input (backend::TakeChangedDescriptions).
#include "vcl/accessibility.h"
#include "vcl/backend.h"
#include "vcl/control.h"
#include "vcl/form.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace vcl {

namespace {

struct Noted {
    // The controls noted since the last take, in the order first noted.
    std::vector<const TControl*> changed;
    // What a reader knows of each control: the description last told, or the one before its
    // first change.
    std::unordered_map<const TControl*, std::string> known;
};

Noted& Notes() {
    // Never destroyed: a control that outlives main() still takes its entries out.
    static auto& noted = *new Noted;
    return noted;
}

void Note(const TControl& control) {
    Noted& noted = Notes();
    if (!noted.known.contains(&control)) noted.known.emplace(&control, AccessibleInfo(control).Description);
    if (std::find(noted.changed.begin(), noted.changed.end(), &control) == noted.changed.end()) noted.changed.push_back(&control);
}

}  // namespace

void backend::DescriptionsChanging(const TControl& control) {
    // A reader knows nothing yet of a window that has not been shown: the changes that build it
    // are not news.
    const TForm* form = control.ParentForm();
    if (!form || !form->Visible() || !backend::TheBackend().ReaderListening()) return;
    Note(control);
    for (const TControl* affected : AccessibleInfo(control).Affects) Note(*affected);
}

void backend::ForgetDescriptions(const TControl& control) {
    Noted& noted = Notes();
    std::erase(noted.changed, &control);
    noted.known.erase(&control);
}

std::vector<backend::ToldDescription> backend::TakeChangedDescriptions() {
    Noted& noted = Notes();
    std::vector<ToldDescription> told;
    for (const TControl* control : std::exchange(noted.changed, {})) {
        std::string description = AccessibleInfo(*control).Description;
        std::string& known = noted.known[control];
        if (description == known) continue;
        known = description;
        told.push_back({control, std::move(description)});
    }
    return told;
}

}  // namespace vcl
