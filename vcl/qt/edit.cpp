// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/edit.h"

#include "qt_canvas.h"
#include "qt_values.h"
#include "widget_host.h"

#include <QLineEdit>
#include <QPainter>

namespace vcl {

namespace {

// A line edit framed by the sunken border of an edit, two pixels wide: shadow and dark shadow
// above and left, highlight and face below and right. The style's own frame is one pixel; the
// border is painted over it and the pixel inside it, so the text keeps its place.
class EditWidget : public QLineEdit {
protected:
    void paintEvent(QPaintEvent* event) override {
        QLineEdit::paintEvent(event);
        QPainter painter(this);
        detail::QtCanvas canvas(painter);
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

QLineEdit* LineEdit(const TEdit& edit) { return static_cast<QLineEdit*>(detail::HostOf(edit).Widget()); }

}  // namespace

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
    auto* widget = new EditWidget;
    widget->setFrame(true);
    Attach(std::make_unique<detail::WidgetHost>(*this, widget));
    SetTabStop(true);
    SetColor(clWhite);
    SetBounds(0, 0, 121, 21);
}

std::string TEdit::Text() const { return detail::FromQString(LineEdit(*this)->text()); }

void TEdit::SetText(const std::string& text) { LineEdit(*this)->setText(detail::ToQString(text)); }

void TEdit::FontChanged() {
    TWinControl::FontChanged();
    // The font's colour while the edit is enabled; disabled, it shows greyed text, as edits do.
    QPalette palette = LineEdit(*this)->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Text, detail::ToQColor(Font().Color()));
    LineEdit(*this)->setPalette(palette);
}

}  // namespace vcl
