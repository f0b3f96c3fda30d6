// The floor for the start-up measurement: the least a Qt program does to put a window of the
// program's size on the screen.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Minimal window");
    window.resize(1169, 606);
    window.show();
    return QApplication::exec();
}
