// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TEdit: a one-line text field with a sunken border.

#include "vcl/control.h"

#include <string>

namespace vcl {

class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* owner);

    std::string Text() const;
    void SetText(const std::string& text);
    bool TakesTypedText() const override { return true; }
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::EditableText; }
    std::optional<std::string> AccessibleText() const override { return Text(); }

protected:
    void FontChanged() override;
};

}  // namespace vcl
