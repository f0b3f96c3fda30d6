// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the start-up measurement: a bare Qt window of the program's size holding as
// many text widgets as the program's window shows texts, 195 labels and 35 push buttons with
// captions, so it pays for setting up fonts and drawing text as any window with text does.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Text window");
    window.resize(1169, 606);
    for (int i = 0; i < 195; ++i) {
        auto* label = new QLabel(QString::number(1u << (i % 32)), &window);
        label->move(8 + 32 * (i % 32), 80 + 24 * (i / 32));
    }
    for (int i = 0; i < 35; ++i) {
        auto* button = new QPushButton(QString::number(i), &window);
        button->setGeometry(8 + 32 * (i % 32), 40 + 200 * (i / 32), 30, 25);
    }
    window.show();
    return QApplication::exec();
}
