// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_session.h"

#include "accessible_events.h"
#include "display_connection.h"
#include "font_configuration.h"
#include "font_faces.h"
#include "form_window.h"
#include "qt_graphics.h"
#include "qt_values.h"
#include "system_palette.h"
#include "vcl/form.h"
#include "vcl/graphics.h"
#include "widget_host.h"

#include <QFont>
#include <QMessageBox>
#include <QStyleFactory>

namespace vcl::detail {

QtSession::QtSession(int argc, char** argv, TDisplayFailureWording word) {
    UseOwnFontConfiguration();
    if (!QApplication::instance()) {
        programName_ = argc > 0 && argv && argv[0] ? argv[0] : "";
        arguments_[0] = programName_.data();
        ownApplication_ = ConnectToDisplay(argumentCount_, arguments_, word);
    }
    InstallAccessibility();
}

QtSession::~QtSession() {
    qApp->removeEventFilter(&keyFilter_);
    qApp->removeEventFilter(&menuFilter_);
}

std::vector<TFontFace> QtSession::Prepare(std::span<const TFontFace> faces) {
    // One look on every desktop: the style and the system colours are the program's own, whatever
    // platform theme (GTK, KDE, dark or light) the desktop has; and the program's own faces for
    // the fonts it names.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(SystemPalette());
    std::vector<TFontFace> notLoaded = RegisterFontFaces(faces);
    // Every control starts with the layer's default font; widgets the layer does not set up (the
    // scroll area, the status bar's grip) then use the same face instead of loading another.
    QApplication::setFont(ToQFont(TFont()));
    qApp->installEventFilter(&keyFilter_);
    qApp->installEventFilter(&menuFilter_);
    // The extra frame of a bitmap button follows the focus.
    QObject::connect(qApp, &QApplication::focusChanged, qApp, &RepaintEnterFrames);
    return notLoaded;
}

std::string QtSession::ProgramFile() const { return QApplication::applicationFilePath().toStdString(); }

void QtSession::ActivateWindow(TForm& form) { HostOf(form).Widget()->activateWindow(); }

void QtSession::RunLoop() {
    QApplication::exec();
    AwaitHeldKeys();
}

void QtSession::Quit() { QApplication::quit(); }

void QtSession::SetApplicationIcon(const char* const* xpm, std::span<const TIconPicture> larger) {
    QApplication::setWindowIcon(ToQIcon(xpm, larger));
}

void QtSession::SetDesktopFileName(const std::string& id) { QGuiApplication::setDesktopFileName(ToQString(id)); }

void QtSession::ShowErrorBox(const std::string& caption, const std::string& text) {
    QMessageBox box(QMessageBox::Critical, ToQString(caption), ToQString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

}  // namespace vcl::detail
