// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest floor for the start-up: a bare Qt window with one label, as little as a Qt program
// with a window and a text can do. The key C closes it, as it closes Lumetra.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {

class LabelWindow : public QLabel {
public:
    LabelWindow() : QLabel("Lumetra") {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->text().compare("c", Qt::CaseInsensitive) == 0) close();
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    LabelWindow window;
    window.setWindowTitle("Label window");
    window.resize(1169, 606);
    window.show();
    return QApplication::exec();
}
