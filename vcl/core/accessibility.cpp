// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/accessibility.h"

#include "step_news.h"
#include "vcl/backend.h"
#include "vcl/form.h"
#include "vcl/texts.h"
#include "vcl/up_down.h"

#include <utility>

namespace vcl {

namespace {

// A label's caption as the name of the control it labels: "Anzahl:" names a field "Anzahl".
std::string LabelName(const TControl& label) {
    // Colons and spaces go from the end in any mix, so "Anzahl : " gives "Anzahl" too; a caption
    // of nothing else gives an empty name.
    std::string name = label.AccessibleCaption();
    while (!name.empty() && (name.back() == ':' || name.back() == ' ')) name.pop_back();
    return name;
}

}  // namespace

// Holds only what the form's describer filled in; without a parent form or a describer the info
// comes back as constructed.
TAccessibleInfo backend::Described(const TControl& control) {
    TAccessibleInfo info;
    if (const TForm* form = control.ParentForm(); form && form->AccessibleDescriber()) form->AccessibleDescriber()(control, info);
    return info;
}

void SetAccessibleDescriber(TForm& form, TAccessibleDescriber describer) { form.describer_ = std::move(describer); }

void SetAccessibleNarration(TForm& form, TAccessibleNarration narration) { form.narration_ = std::move(narration); }

void Announce(const TForm& form, std::string text) { detail::AnnounceAfterSteps(form, std::move(text)); }

// With the name "Anzahl" and position 5, a step that moved gives "Anzahl 5"; otherwise the layer's
// Stays text goes between the two.
std::string backend::SteppedNews(const TUpDown& upDown, bool moved) {
    const std::string position = std::to_string(upDown.Position());
    return AccessibleInfo(upDown).Name + " " + (moved ? position : LayerTexts().Stays + " " + position);
}

std::string backend::SteppedNarration(const TUpDown& upDown, bool moved) {
    const TForm* form = upDown.ParentForm();
    if (form && form->AccessibleNarration().Stepped) {
        std::string news = form->AccessibleNarration().Stepped(upDown, moved, upDown.LastStepUp());
        // An empty answer from the form's Stepped callback falls through to the standard news.
        if (!news.empty()) return news;
    }
    return SteppedNews(upDown, moved);
}

const std::string& backend::ClosingNews(const TForm& form) { return form.AccessibleNarration().Closing; }

TAccessibleInfo AccessibleInfo(const TControl& control) {
    TAccessibleInfo info = backend::Described(control);
    // The describer's name wins, then the label's caption, then the control's own. A label whose
    // caption strips to nothing leaves the name empty: the control's own caption is not tried
    // after it.
    if (info.Name.empty()) info.Name = info.LabelledBy ? LabelName(*info.LabelledBy) : control.AccessibleCaption();
    if (info.Description.empty()) info.Description = control.AccessibleValue();
    // The key the form answers with its state (see the form's keys).
    if (const TForm* form = control.AsForm(); form && form->AccessibleNarration().State) info.Shortcut = "F2";
    return info;
}

}  // namespace vcl
