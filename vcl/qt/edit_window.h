// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The native window of an edit: a line edit with the sunken border of an edit.

#include "widget_host.h"

class QLineEdit;

namespace vcl::detail {

class EditWindow : public WidgetHost {
public:
    explicit EditWindow(TWinControl& control);

    std::string Text() const override;
    void SetText(const std::string& text) override;
    void SetTextColor(TColor color) override;

private:
    QLineEdit* LineEdit() const;
};

}  // namespace vcl::detail
