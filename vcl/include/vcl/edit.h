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

protected:
    void FontChanged() override;
};

}  // namespace vcl
