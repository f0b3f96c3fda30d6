// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/application.h"

#include "accessible_events.h"
#include "vcl/exceptions.h"
#include "vcl/form.h"
#include "font_faces.h"
#include "form_keys.h"
#include "qt_values.h"
#include "widget_host.h"

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace vcl {

TApplication* Application = nullptr;

namespace {

// Sees every key before the focused widget does, so that the dialog keys of a form act
// wherever the focus is.
class DialogKeyFilter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        TForm* form = detail::FormOf(widget);
        if (!form) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (type == QEvent::ShortcutOverride) {
            // Claim the keys the form handles, so that Qt's own shortcuts (the Alt+letter of a
            // button caption) never fire: the form's KeyPress handling runs instead.
            if (detail::AcceleratorLetter(*key)) key->accept();
            return false;
        }
        return detail::HandleFormKey(*form, *key);
    }
};

// While the application connects to the display, Qt's messages are held back. When no display
// can be used, Qt ends the process with a fatal message (telling the user to reinstall) and an
// abort; instead the program prints one line that names the problem and exits with code 1.
// When the connection succeeds, the held messages go out as usual.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> heldMessages;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string DisplayProblem() {
    for (const HeldMessage& message : heldMessages)
        if (message.text.contains(QLatin1String("Could not find the Qt platform plugin")))
            return "Lumetra: Die Plattform „" + Environment("QT_QPA_PLATFORM") +
                   "“ aus QT_QPA_PLATFORM gibt es nicht; QT_QPA_PLATFORM löschen oder z. B. auf xcb setzen.";
    const std::string x11 = Environment("DISPLAY"), wayland = Environment("WAYLAND_DISPLAY");
    if (x11.empty() && wayland.empty())
        return "Lumetra: Keine grafische Anzeige (DISPLAY ist nicht gesetzt); in einer Desktop-Sitzung starten "
               "oder ohne Bildschirm mit: xvfb-run lumetra";
    return "Lumetra: Keine Verbindung zur Anzeige „" + (x11.empty() ? wayland : x11) +
           "“; läuft dort ein Anzeige-Server? DISPLAY prüfen oder ohne Bildschirm mit: xvfb-run lumetra";
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", DisplayProblem().c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages.push_back({type, context.category, text});
}

std::unique_ptr<QApplication> ConnectToDisplay(int& argc, char** argv) {
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
    return application;
}

}  // namespace

struct TApplication::Impl {
    // Qt keeps its arguments for the application's lifetime; it gets the program name alone,
    // so that no command-line option of the toolkit can change the window.
    std::string programName;
    char* arguments[2] = {};
    int argumentCount = 1;
    std::unique_ptr<QApplication> ownApplication;
    DialogKeyFilter keyFilter;
    // The application's icon, handed to the toolkit once the main form stands (see Run).
    QIcon icon;
    bool iconHandedOver = false;
};

TApplication::TApplication(int argc, char** argv) : TComponent(nullptr), impl_(std::make_unique<Impl>()) {
    if (!QApplication::instance()) {
        impl_->programName = argc > 0 && argv && argv[0] ? argv[0] : "lumetra";
        impl_->arguments[0] = impl_->programName.data();
        impl_->ownApplication = ConnectToDisplay(impl_->argumentCount, impl_->arguments);
    }
    detail::InstallAccessibility();
    Application = this;
}

TApplication::~TApplication() {
    DestroyComponents();
    qApp->removeEventFilter(&impl_->keyFilter);
    if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {
    // One look on every desktop, and the program's own faces for the fonts it names.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
    detail::RegisterFontFaces();
    // Every control starts with the layer's default font; widgets the layer does not set up (the
    // scroll area, the status bar's grip) then use the same face instead of loading another.
    QApplication::setFont(detail::ToQFont(TFont()));
    title_ = TitleFromPath(QApplication::applicationFilePath().toStdString());
    qApp->installEventFilter(&impl_->keyFilter);
    // The extra frame of a bitmap button follows the focus.
    QObject::connect(qApp, &QApplication::focusChanged, qApp, &detail::RepaintEnterFrames);
}

int TApplication::Run() {
    if (mainForm_) {
        mainForm_->Show();
        HandOverIcon();
        QWidget* window = detail::HostOf(*mainForm_).Widget();
        window->activateWindow();
        if (!mainForm_->ActiveControl()) mainForm_->SelectNext(true);
    }
    QApplication::exec();
    return 0;
}

void TApplication::Terminate() { QApplication::quit(); }

void TApplication::SetIcon(const char* const* xpm, TLargerIcons larger) {
    impl_->icon = detail::ToQIcon(xpm, larger);
    if (impl_->iconHandedOver) QApplication::setWindowIcon(impl_->icon);
}

// A window made while the toolkit knows an application icon is first given that icon, decoded
// and sent to the display, and then its own. So the toolkit learns the application's icon only
// once the main form stands (or an error box needs it); windows without an icon of their own
// get it then.
void TApplication::HandOverIcon() {
    impl_->iconHandedOver = true;
    if (!impl_->icon.isNull()) QApplication::setWindowIcon(impl_->icon);
}

void TApplication::SetDesktopFileName(const std::string& id) {
    QGuiApplication::setDesktopFileName(detail::ToQString(id));
}

void TApplication::HandleException(const std::exception& error) {
    if (dynamic_cast<const EAbort*>(&error)) return;
    ShowException(error);
}

void TApplication::ShowException(const std::exception& error) {
    const auto* own = dynamic_cast<const Exception*>(&error);
    const TMessageBoxContent content{title_, ErrorBoxText(own ? own->Message() : error.what())};
    if (OnShowMessageBox) {
        OnShowMessageBox(content);
        return;
    }
    HandOverIcon();
    QMessageBox box(QMessageBox::Critical, detail::ToQString(content.Caption), detail::ToQString(content.Text),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

}  // namespace vcl
