// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_connection.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <sys/stat.h>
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
// "error: XDG_RUNTIME_DIR…"): both name the cause of a failure in words the user should not have
// to read. When the connection succeeds, what was held is dropped: it is English, and names
// nothing the user has to do.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> heldMessages;

// The capture's own descriptors lie above the three standard ones, so that it never takes one
// that is closed: with stderr closed, stderr points into the capture while the toolkit connects
// (so the connection cannot take descriptor 2) and is closed again afterwards.
class StderrCapture {
public:
    void Start() {
#ifdef LUMETRA_CAPTURE_STDERR
        std::fflush(stderr);
        std::FILE* file = std::tmpfile();
        if (!file) return;
        file_ = fcntl(fileno(file), F_DUPFD_CLOEXEC, 3);
        std::fclose(file);
        if (file_ < 0) return;
        saved_ = fcntl(2, F_DUPFD_CLOEXEC, 3);  // -1: stderr is closed
        dup2(file_, 2);
#endif
    }
    // Puts stderr back as it was and returns what was written to it meanwhile.
    std::string Stop() {
        std::string text;
#ifdef LUMETRA_CAPTURE_STDERR
        if (file_ < 0) return text;
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, 2);
            close(saved_);
        } else {
            close(2);
        }
        saved_ = -1;
        char buffer[4096];
        for (ssize_t n; (n = pread(file_, buffer, sizeof buffer, off_t(text.size()))) > 0;) text.append(buffer, size_t(n));
        close(file_);
        file_ = -1;
#endif
        return text;
    }

private:
    int file_ = -1;
    int saved_ = -1;
};
StderrCapture libraryOutput;
std::string libraryText;

bool Held(const QString& text) {
    for (const HeldMessage& message : heldMessages)
        if (message.text.contains(text)) return true;
    return false;
}

// The display the program is connected to, as its user named it.
std::string DisplayName() {
    return Environment(QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ? "WAYLAND_DISPLAY" : "DISPLAY");
}

TPlatformProblem X11Problem() {
    const std::string display = Environment("DISPLAY");
    if (display.empty()) return {TPlatformProblem::TCause::NoDisplayNamed, "xcb", display};
    // The server answered but turned the connection down: the user holds no key to it (a
    // program started with sudo, or as another user, has not the session's XAUTHORITY).
    for (const char* refusal : {"Authorization required", "No protocol specified", "Invalid MIT-MAGIC-COOKIE"})
        if (libraryText.find(refusal) != std::string::npos) return {TPlatformProblem::TCause::Refused, "xcb", display};
    return {TPlatformProblem::TCause::Unreachable, "xcb", display};
}

TPlatformProblem ProblemOf(const std::string& platform) {
    if (Held(QLatin1String("Could not find the Qt platform plugin \"%1\"").arg(QString::fromStdString(platform))))
        return {TPlatformProblem::TCause::Unknown, platform, {}};
    if (platform == "xcb") return X11Problem();
    if (platform.starts_with("wayland"))
        return {TPlatformProblem::TCause::NoServerRunning, platform, Environment("WAYLAND_DISPLAY")};
    return {TPlatformProblem::TCause::NotStarted, platform, {}};
}

// Qt tries the platforms of QT_QPA_PLATFORM in turn ("wayland;xcb"); without it, the one it
// chose from the session (X11, or Wayland in a Wayland session), named in its message.
TDisplayFailure NoPlatform() {
    TDisplayFailure failure{TDisplayFailure::TKind::NoPlatform, Environment("QT_QPA_PLATFORM"), {}, {}};
    std::vector<std::string> platforms;
    for (const QString& name : QString::fromStdString(failure.PlatformSetting).split(u';', Qt::SkipEmptyParts))
        platforms.push_back(name.trimmed().toStdString());
    if (platforms.empty()) {
        const QRegularExpression loadFailed(QStringLiteral("Could not load the Qt platform plugin \"([^\"]+)\""));
        for (const HeldMessage& message : heldMessages)
            if (const auto match = loadFailed.match(message.text); match.hasMatch())
                platforms.push_back(match.captured(1).toStdString());
        if (platforms.empty()) platforms.push_back("xcb");
    }
    for (const std::string& platform : platforms) failure.Problems.push_back(ProblemOf(platform));
    return failure;
}

TDisplayFailureWording wording = nullptr;

// Without the program's words: the failure's facts, in one line.
std::string Plainly(const TDisplayFailure& failure) {
    switch (failure.Kind) {
    case TDisplayFailure::TKind::NoPlatform: {
        std::string line = "no usable display:";
        for (const TPlatformProblem& problem : failure.Problems)
            line += " " + problem.Platform + (problem.Place.empty() ? "" : " " + problem.Place);
        return line;
    }
    case TDisplayFailure::TKind::TooFewColours: return "display " + failure.Display + ": too few colours";
    case TDisplayFailure::TKind::ConnectionLost: return "display " + failure.Display + ": connection lost";
    }
    return {};
}

[[noreturn]] void Fail(const TDisplayFailure& failure) {
    const std::string line = wording ? wording(failure) : Plainly(failure);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        libraryText = libraryOutput.Stop();
        Fail(NoPlatform());
    }
    heldMessages.push_back({type, context.category, text});
}

// While the program runs, the toolkit ends it with an English line when the display goes away
// (the X server or the Wayland compositor ended); the user gets the program's line instead. The
// toolkit's other messages are English notes for its developers and reach no terminal; only a
// fatal one goes out as the toolkit writes it, as the toolkit ends the process after it.
QtMessageHandler toolkitHandler = nullptr;
void WatchConnection(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("The X11 connection broke")) ||
        text.startsWith(QLatin1String("The Wayland connection broke"))) {
        Fail({TDisplayFailure::TKind::ConnectionLost, {}, {}, DisplayName()});
    }
    if (type == QtFatalMsg && toolkitHandler) toolkitHandler(type, context, text);
}

// The window is drawn in true colour; on a display of 256 colours or fewer the toolkit has no
// picture format to paint into and the window would stay black.
constexpr int kLeastDepth = 15;

// One environment variable set (or, given no value, unset) while the object lives; the value it
// had before is put back after.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), previous_(qgetenv(name)) {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~ScopedVariable() {
        if (wasSet_)
            qputenv(name_, previous_);
        else
            qunsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    bool wasSet_;
    QByteArray previous_;
};

// At start the toolkit looks in the session's runtime folder (XDG_RUNTIME_DIR) for the sign of a
// sandbox. Where the variable is unset or names no folder the toolkit takes as it is (a folder,
// not a link, the user's own, open to the user alone), the toolkit makes one (the folder named,
// or runtime-<user> in the folder for temporary files) or sets its permissions, and says so in
// English. The program writes nothing: while the toolkit starts, it is shown no runtime folder,
// and TMPDIR names /dev/null, in which no folder can be made, so that its fallback ends with
// none; nothing else of the toolkit reads TMPDIR then. Both are put back once the application
// object stands: nothing the program does later asks for the runtime folder.
class NoRuntimeFolderMade {
public:
    NoRuntimeFolderMade() {
#ifdef LUMETRA_CAPTURE_STDERR
        if (const char* folder = std::getenv("XDG_RUNTIME_DIR"); folder && *folder && Private(folder)) return;
        runtime_.emplace("XDG_RUNTIME_DIR", nullptr);
        temporary_.emplace("TMPDIR", "/dev/null");
#endif
    }

private:
#ifdef LUMETRA_CAPTURE_STDERR
    static bool Private(const char* folder) {
        struct stat status {};
        return lstat(folder, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
               (status.st_mode & 0777) == 0700;
    }
#endif
    std::optional<ScopedVariable> runtime_, temporary_;
};

}  // namespace

std::unique_ptr<QApplication> ConnectToDisplay(int& argc, char** argv, TDisplayFailureWording word) {
    wording = word;
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    std::unique_ptr<QApplication> application;
    {
        const NoRuntimeFolderMade noRuntimeFolder;
        // The toolkit's own event loop instead of GLib's. GLib's wakes the loop with a system call
        // for every event posted, and building the window posts one for each of its 65 widgets and
        // more as they are shown (about 130 calls, some 1.5 ms of the start); the toolkit's own
        // wakes it once until the loop has run. The program uses nothing that needs GLib's loop.
        // The choice is read only while the application object is made; the variable is put back
        // then.
        const ScopedVariable ownEventLoop("QT_NO_GLIB", "1");
        libraryOutput.Start();
        application = std::make_unique<QApplication>(argc, argv);
        libraryOutput.Stop();
    }
    qInstallMessageHandler(previous);
    heldMessages.clear();

    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && screen->depth() < kLeastDepth)
        Fail({TDisplayFailure::TKind::TooFewColours, {}, {}, DisplayName(), screen->depth(), kLeastDepth});
    toolkitHandler = qInstallMessageHandler(WatchConnection);
    return application;
}

}  // namespace vcl::detail
