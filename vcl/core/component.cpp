// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/component.h"

#include <algorithm>
#include <cctype>

namespace vcl {

TComponent::TComponent(TComponent* owner) : owner_(owner) {
    if (owner_) owner_->components_.push_back(this);
}

// Owned components go first, while this one is still registered with its owner.
TComponent::~TComponent() {
    DestroyComponents();
    if (owner_) std::erase(owner_->components_, this);
}

void TComponent::SetName(const std::string& name) { name_ = name; }

// Ignores case and searches only the components owned directly; among equal names the one created
// first wins. Without a match the result is null.
TComponent* TComponent::FindComponent(const std::string& name) const {
    const auto sameName = [&](const TComponent* c) {
        return std::equal(c->name_.begin(), c->name_.end(), name.begin(), name.end(), [](unsigned char a, unsigned char b) {
            return std::tolower(a) == std::tolower(b);
        });
    };
    // The classic algorithms rather than std::ranges: the browser build's library lacks them.
    const auto found = std::find_if(components_.begin(), components_.end(), sameName);
    return found == components_.end() ? nullptr : *found;
}

// Deletes in reverse order of creation. Each component is taken off the list and loses its owner
// before the delete, so its destructor does not touch this list. The list is read anew each round,
// since a destructor may delete other components from it.
void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        TComponent* last = components_.back();
        components_.pop_back();
        last->owner_ = nullptr;
        delete last;
    }
}

}  // namespace vcl
