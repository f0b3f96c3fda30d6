// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for clicks under X (clicks.sh): the bare board as a window of its own ("Bare board"),
// whose controls do what the window's do when clicked. A position button switches its position,
// "Farbwahl OK?" confirms the colour, the two arrows left of the count step it up and down
// (between 1 and 32, usable once the colour is confirmed, as the window's up-down) and RESET
// resets. Closing the window ends the program.

#include "bench/bare_board.h"

#include <QApplication>
#include <QToolButton>

namespace {

// The window's up-down is 25 × 33 pixels left of the count: up in the upper half, down in the
// lower. Each arrow here is one of those halves.
QToolButton* Arrow(QWidget* parent, Qt::ArrowType arrow, const QRect& geometry) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setGeometry(geometry);
    button->setEnabled(false);
    return button;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    bench::BareBoard board;
    // The count only shows the number, as the window's does: it takes no focus, so no cursor
    // blinks in it once the confirm button, disabled, hands the focus on.
    board.CountEdit()->setEnabled(false);
    QWidget* panel = board.Panel();
    QToolButton* up = Arrow(panel, Qt::UpArrow, QRect(1024, 432, 25, 16));
    QToolButton* down = Arrow(panel, Qt::DownArrow, QRect(1024, 448, 25, 17));
    // Where the window has its RESET: below the confirm button.
    auto* reset = new QPushButton("RESET", panel);
    reset->setGeometry(664, 488, 177, 25);

    for (int i = 0; i < bench::BareBoard::kCount; ++i)
        QObject::connect(board.PositionButton(i), &QPushButton::clicked, [&board, i] { board.Switch(i); });
    QObject::connect(board.ConfirmButton(), &QPushButton::clicked, [&] {
        board.Confirm();
        up->setEnabled(true);
        down->setEnabled(true);
    });
    QObject::connect(up, &QToolButton::clicked, [&board] {
        if (board.Count() < bench::BareBoard::kCount) board.Step(true);
    });
    QObject::connect(down, &QToolButton::clicked, [&board] {
        if (board.Count() > 1) board.Step(false);
    });
    QObject::connect(reset, &QPushButton::clicked, [&] {
        board.Reset();
        up->setEnabled(false);
        down->setEnabled(false);
    });

    board.TopLevel()->show();
    return application.exec();
}
