// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TGroupBox: a container with an etched frame and its caption set into the frame's top edge.

#include "vcl/control.h"

#include <string>

namespace vcl {

namespace backend { enum class WindowKind; }

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* owner);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Grouping; }
    std::string AccessibleCaption() const override { return Caption(); }

protected:
    // A kind of group box whose window the backend makes as kind.
    TGroupBox(TComponent* owner, backend::WindowKind kind);

    void PaintBackground(TCanvas& canvas) const override;

private:
    std::string caption_;
};

}  // namespace vcl
