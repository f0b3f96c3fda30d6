// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_key_filter.h"

#include "vcl/backend.h"
#include "form_window.h"

#include <QKeyEvent>
#include <QWidget>

#include <utility>

namespace vcl::detail {

namespace {

// A key press as the form's dialog keys see it.
backend::KeyPress KeyPressOf(const QKeyEvent& event) {
    using backend::Key;
    static constexpr std::pair<int, Key> kKeys[] = {
        {Qt::Key_Tab, Key::Tab},       {Qt::Key_Backtab, Key::Backtab}, {Qt::Key_Return, Key::Return},
        {Qt::Key_Enter, Key::Enter},   {Qt::Key_Escape, Key::Escape},   {Qt::Key_Left, Key::Left},
        {Qt::Key_Right, Key::Right},   {Qt::Key_Up, Key::Up},           {Qt::Key_Down, Key::Down},
        {Qt::Key_Plus, Key::Plus},     {Qt::Key_Minus, Key::Minus},     {Qt::Key_F4, Key::F4},
        {Qt::Key_F2, Key::F2},
    };
    backend::KeyPress press;
    const int key = event.key();
    for (const auto& [qtKey, code] : kKeys)
        if (key == qtKey) press.Code = code;
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        press.Code = Key::Letter;
        press.Letter = char('a' + (key - Qt::Key_A));
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    press.Shift = modifiers.testFlag(Qt::ShiftModifier);
    press.Ctrl = modifiers.testFlag(Qt::ControlModifier);
    press.Alt = modifiers.testFlag(Qt::AltModifier);
    press.Meta = modifiers.testFlag(Qt::MetaModifier);
    return press;
}

}  // namespace

bool DialogKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    TForm* form = FormOf(widget);
    if (!form) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::ShortcutOverride) {
        // Claim the keys the form handles, so that Qt's own shortcuts (the Alt+letter of a
        // button caption) never fire: the form's KeyPress handling runs instead.
        if (KeyPressOf(*key).AcceleratorLetter()) key->accept();
        return false;
    }
    return backend::FormKey(*form, KeyPressOf(*key));
}

}  // namespace vcl::detail
