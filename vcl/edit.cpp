/*
 * Wraps a Qt line edit as a windowed control; the text is kept in the Qt widget alone and
 * converted on each read and write, so there is no second copy to keep in step.
 */
#include "vcl/edit.h"

#include "vcl/qt_values.h"
#include "vcl/widget_host.h"

#include <QLineEdit>

namespace vcl {

namespace {
// The unchecked cast holds because the constructor attaches a host made with a QLineEdit.
QLineEdit* LineEdit(const TEdit& edit) { return static_cast<QLineEdit*>(edit.Host().Widget()); }
}

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
    auto* widget = new QLineEdit;
    widget->setFrame(true);
    // LineEdit reaches the widget through Host(), so nothing that uses it may run before this.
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
