// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a widget shows on the screen against what it would paint now. grab() paints a widget
// afresh, so it cannot see a control that changed its look without asking to be repainted; the
// window's backing store, once the pending repaints have run, still holds the old picture then.

#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>

// The widget's area of the window as last flushed to the screen.
inline QImage OnScreen(const QWidget& widget) {
    const QWidget* window = widget.window();
    const QPoint at = widget.mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Whether the screen shows what the widget paints now, after letting the pending repaints run
// (Qt coalesces them and flushes a few milliseconds later).
inline bool ScreenShowsCurrentLook(QWidget& widget) {
    const QImage fresh = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int attempt = 0; attempt < 10; ++attempt) {
        QTest::qWait(10);
        if (OnScreen(widget) == fresh) return true;
    }
    return false;
}
