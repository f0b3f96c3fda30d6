// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/application.h"

#include "accessible_events.h"
#include "display_connection.h"
#include "vcl/exceptions.h"
#include "vcl/form.h"
#include "font_faces.h"
#include "form_window.h"
#include "qt_graphics.h"
#include "qt_values.h"
#include "system_palette.h"
#include "vcl/backend.h"
#include "widget_host.h"

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QMessageBox>
#include <QStyleFactory>

#include <utility>


namespace vcl {

TApplication* Application = nullptr;

namespace {

// A key press as the form's dialog keys see it.
backend::KeyPress KeyPressOf(const QKeyEvent& event) {
    using backend::Key;
    static constexpr std::pair<int, Key> kKeys[] = {
        {Qt::Key_Tab, Key::Tab},       {Qt::Key_Backtab, Key::Backtab}, {Qt::Key_Return, Key::Return},
        {Qt::Key_Enter, Key::Enter},   {Qt::Key_Escape, Key::Escape},   {Qt::Key_Left, Key::Left},
        {Qt::Key_Right, Key::Right},   {Qt::Key_Up, Key::Up},           {Qt::Key_Down, Key::Down},
        {Qt::Key_Plus, Key::Plus},     {Qt::Key_Minus, Key::Minus},     {Qt::Key_F4, Key::F4},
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
            if (KeyPressOf(*key).AcceleratorLetter()) key->accept();
            return false;
        }
        return backend::FormKey(*form, KeyPressOf(*key));
    }
};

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

TApplication::TApplication(int argc, char** argv, TDisplayFailureWording word)
    : TComponent(nullptr), impl_(std::make_unique<Impl>()) {
    if (!QApplication::instance()) {
        impl_->programName = argc > 0 && argv && argv[0] ? argv[0] : "";
        impl_->arguments[0] = impl_->programName.data();
        impl_->ownApplication = detail::ConnectToDisplay(impl_->argumentCount, impl_->arguments, word);
    }
    detail::InstallAccessibility();
    Application = this;
}

TApplication::~TApplication() {
    DestroyComponents();
    qApp->removeEventFilter(&impl_->keyFilter);
    if (Application == this) Application = nullptr;
}

void TApplication::Initialize(std::span<const TFontFace> faces) {
    // One look on every desktop: the style and the system colours are the program's own, whatever
    // platform theme (GTK, KDE, dark or light) the desktop has; and the program's own faces for
    // the fonts it names.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(detail::SystemPalette());
    facesNotLoaded_ = detail::RegisterFontFaces(faces);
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
