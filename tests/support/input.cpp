// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/input.h"

#include "widget_host.h"

#include <QApplication>
#include <QtTest>

// Reaches a control's widget through its host and simulates key clicks; control must not be null.
QWidget* W(const vcl::TWinControl* control) { return vcl::detail::HostOf(*control).Widget(); }
QWidget* W(const vcl::TWinControl& control) { return W(&control); }

void KeyTo(QWidget* window, int key, Qt::KeyboardModifiers modifiers) {
    // The focus is application-wide, so a focused widget outside window still takes the key.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : window, Qt::Key(key), modifiers);
}
