// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit_window.h"

#include "qt_canvas.h"
#include "qt_values.h"

#include <QLineEdit>
#include <QPainter>

namespace vcl::detail {

namespace {

// A line edit framed by the sunken border of an edit, two pixels wide: shadow and dark shadow
// above and left, highlight and face below and right. The style's own frame is one pixel; the
// border is painted over it and the pixel inside it, so the text keeps its place.
class EditWidget : public QLineEdit {
protected:
    void paintEvent(QPaintEvent* event) override {
        QLineEdit::paintEvent(event);
        QPainter painter(this);
        QtCanvas canvas(painter);
        const int right = width() - 1, bottom = height() - 1;
        const auto ring = [&](int inset, TColor upperLeft, TColor lowerRight) {
            canvas.Line(inset, inset, right - inset, inset, upperLeft);
            canvas.Line(inset, inset, inset, bottom - inset, upperLeft);
            canvas.Line(inset, bottom - inset, right - inset, bottom - inset, lowerRight);
            canvas.Line(right - inset, inset, right - inset, bottom - inset, lowerRight);
        };
        ring(0, clBtnShadow, clBtnHighlight);
        ring(1, cl3DDkShadow, clBtnFace);
    }
};

QLineEdit* MakeLineEdit() {
    auto* widget = new EditWidget;
    widget->setFrame(true);
    return widget;
}

}  // namespace

EditWindow::EditWindow(TWinControl& control) : WidgetHost(control, MakeLineEdit()) {}

QLineEdit* EditWindow::LineEdit() const { return static_cast<QLineEdit*>(Widget()); }  // made above

std::string EditWindow::Text() const { return FromQString(LineEdit()->text()); }

void EditWindow::SetText(const std::string& text) { LineEdit()->setText(ToQString(text)); }

// Disabled, the edit keeps the style's greyed text.
void EditWindow::SetTextColor(TColor color) {
    QPalette palette = LineEdit()->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) palette.setColor(group, QPalette::Text, ToQColor(color));
    LineEdit()->setPalette(palette);
}

}  // namespace vcl::detail
