// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_connection.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#if __has_include(<unistd.h>)
#include <unistd.h>
#define LUMETRA_CAPTURE_STDERR 1
#endif

namespace vcl::detail {

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// While the application connects, Qt's messages are held back, and so is what the display
// libraries write straight to stderr (Xlib's "Authorization required…", libwayland's
// "error: XDG_RUNTIME_DIR…"): both name the cause in words the user should not have to read.
// When the connection succeeds, everything held goes out as usual.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> heldMessages;

class StderrCapture {
public:
    void Start() {
#ifdef LUMETRA_CAPTURE_STDERR
        std::fflush(stderr);
        file_ = std::tmpfile();
        saved_ = file_ ? dup(2) : -1;
        if (saved_ >= 0) dup2(fileno(file_), 2);
#endif
    }
    // Puts stderr back and returns what was written to it meanwhile.
    std::string Stop() {
        std::string text;
#ifdef LUMETRA_CAPTURE_STDERR
        if (saved_ < 0) return text;
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        saved_ = -1;
        std::rewind(file_);
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file_)) > 0;) text.append(buffer, n);
        std::fclose(file_);
        file_ = nullptr;
#endif
        return text;
    }

private:
    std::FILE* file_ = nullptr;
    int saved_ = -1;
};
StderrCapture libraryOutput;
std::string libraryText;

bool Held(const QString& text) {
    for (const HeldMessage& message : heldMessages)
        if (message.text.contains(text)) return true;
    return false;
}

std::string Quoted(const std::string& text) { return "„" + text + "“"; }

// The display the program is connected to, as its user named it.
std::string DisplayName() {
    return Environment(QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ? "WAYLAND_DISPLAY" : "DISPLAY");
}

// Why one platform could not be used: the cause as a sentence, the cause in brief (after the
// platform's name in a list of them), and what to do about it.
struct Cause {
    std::string what;
    std::string brief;
    std::string remedy;
};

Cause X11Cause() {
    const std::string display = Environment("DISPLAY");
    if (display.empty())
        return {"Keine grafische Anzeige (DISPLAY ist nicht gesetzt)", "DISPLAY ist nicht gesetzt",
                "in einer Desktop-Sitzung starten oder ohne Bildschirm mit: xvfb-run lumetra"};
    // The server answered but turned the connection down: the user holds no key to it (a
    // program started with sudo, or as another user, has not the session's XAUTHORITY).
    for (const char* refusal : {"Authorization required", "No protocol specified", "Invalid MIT-MAGIC-COOKIE"})
        if (libraryText.find(refusal) != std::string::npos)
            return {"Die Anzeige " + Quoted(display) + " verweigert die Verbindung (keine Berechtigung)",
                    "die Anzeige " + Quoted(display) + " verweigert die Verbindung",
                    "als der Benutzer starten, dem die Desktop-Sitzung gehört (nicht mit sudo), oder XAUTHORITY prüfen"};
    return {"Keine Verbindung zur Anzeige " + Quoted(display), "keine Verbindung zur Anzeige " + Quoted(display),
            "läuft dort ein Anzeige-Server? DISPLAY prüfen oder ohne Bildschirm mit: xvfb-run lumetra"};
}

Cause PlatformCause(const std::string& platform) {
    if (Held(QLatin1String("Could not find the Qt platform plugin \"%1\"").arg(QString::fromStdString(platform))))
        return {"Die Plattform " + Quoted(platform) + " aus QT_QPA_PLATFORM gibt es nicht", "gibt es nicht",
                "QT_QPA_PLATFORM löschen oder z. B. auf xcb setzen"};
    if (platform == "xcb") return X11Cause();
    if (platform.starts_with("wayland")) {
        const std::string socket = Environment("WAYLAND_DISPLAY");
        const std::string where =
            socket.empty() ? std::string("WAYLAND_DISPLAY ist nicht gesetzt") : "WAYLAND_DISPLAY " + Quoted(socket);
        return {"Kein Wayland-Compositor erreichbar (" + where + ")", "kein Wayland-Compositor (" + where + ")",
                "in einer Wayland-Sitzung starten oder QT_QPA_PLATFORM löschen"};
    }
    return {"Die Plattform " + Quoted(platform) + " aus QT_QPA_PLATFORM lässt sich nicht starten",
            "lässt sich nicht starten",
            "QT_QPA_PLATFORM löschen oder z. B. auf xcb setzen"};
}

// Qt tries the platforms of QT_QPA_PLATFORM in turn ("wayland;xcb"); without it, the one it
// chose from the session (X11, or Wayland in a Wayland session), named in its message.
std::string DisplayProblem() {
    const std::string setting = Environment("QT_QPA_PLATFORM");
    std::vector<std::string> platforms;
    for (const QString& name : QString::fromStdString(setting).split(u';', Qt::SkipEmptyParts))
        platforms.push_back(name.trimmed().toStdString());
    if (platforms.empty()) {
        const QRegularExpression loadFailed(QStringLiteral("Could not load the Qt platform plugin \"([^\"]+)\""));
        for (const HeldMessage& message : heldMessages)
            if (const auto match = loadFailed.match(message.text); match.hasMatch())
                platforms.push_back(match.captured(1).toStdString());
        if (platforms.empty()) platforms.push_back("xcb");
    }
    if (platforms.size() == 1) {
        const Cause cause = PlatformCause(platforms.front());
        return "Lumetra: " + cause.what + "; " + cause.remedy;
    }
    std::string line = setting.empty() ? "Lumetra: Keine grafische Anzeige nutzbar:"
                                       : "Lumetra: Keine der Plattformen aus QT_QPA_PLATFORM " + Quoted(setting) + " ist nutzbar:";
    for (size_t i = 0; i < platforms.size(); ++i)
        line += (i ? "; " : " ") + Quoted(platforms[i]) + ": " + PlatformCause(platforms[i]).brief;
    return line + (setting.empty() ? "; in einer Desktop-Sitzung starten oder ohne Bildschirm mit: xvfb-run lumetra"
                                   : "; QT_QPA_PLATFORM löschen oder auf eine nutzbare beschränken");
}

[[noreturn]] void Fail(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        libraryText = libraryOutput.Stop();
        Fail(DisplayProblem());
    }
    heldMessages.push_back({type, context.category, text});
}

// While the program runs, the toolkit ends it with an English line when the display goes away
// (the X server or the Wayland compositor ended); the user gets the German line instead.
QtMessageHandler toolkitHandler = nullptr;
void WatchConnection(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("The X11 connection broke")) ||
        text.startsWith(QLatin1String("The Wayland connection broke"))) {
        Fail("Lumetra: Die Verbindung zur Anzeige " + Quoted(DisplayName()) +
             " ist abgebrochen (Anzeige-Server beendet?); das Fenster ist verloren, das Programm endet");
    }
    if (toolkitHandler) toolkitHandler(type, context, text);
}

// The window is drawn in true colour; on a display of 256 colours or fewer the toolkit has no
// picture format to paint into and the window would stay black.
constexpr int kLeastDepth = 15;

}  // namespace

std::unique_ptr<QApplication> ConnectToDisplay(int& argc, char** argv) {
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    libraryOutput.Start();
    auto application = std::make_unique<QApplication>(argc, argv);
    const std::string libraryLines = libraryOutput.Stop();
    qInstallMessageHandler(previous);
    std::fputs(libraryLines.c_str(), stderr);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();

    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && screen->depth() < kLeastDepth)
        Fail("Lumetra: Die Anzeige " + Quoted(DisplayName()) + " hat nur " + std::to_string(screen->depth()) +
             " Bit Farbtiefe, das Fenster braucht mindestens " + std::to_string(kLeastDepth) +
             "; die Anzeige mit 24 Bit betreiben (z. B. Xvfb -screen 0 1600x900x24)");
    toolkitHandler = qInstallMessageHandler(WatchConnection);
    return application;
}

}  // namespace vcl::detail
