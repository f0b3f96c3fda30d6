// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display_messages.h"

namespace lumetra {

namespace {

using Cause = vcl::TPlatformProblem::TCause;

// Turns a display failure into one German line for the user: what went wrong, then usually what to
// do about it. DisplayFailureLine chooses the text by the kind of failure. When no platform could
// be used it passes the failure to NoPlatform, which has Word phrase each problem and joins the
// results. The text is built from the failure alone and no state is kept between calls.
std::string Quoted(const std::string& text) { return "„" + text + "“"; }

// Spliced in after "oder ", hence the lower-case start. As a plain pointer it can't be added to a
// literal, so the text before it is made a std::string first.
constexpr const char* kWithoutScreen = "ohne Bildschirm mit: xvfb-run lumetra";

// The desktop program's platforms are its toolkit's: X11 ("xcb") finds its display in DISPLAY,
// Wayland its compositor's socket in WAYLAND_DISPLAY, and QT_QPA_PLATFORM (the platform setting)
// chooses among them; the words name them so.

// One platform's problem: the cause as a sentence, the cause in brief (after the platform's
// name in a list of them), and what to do about it.
struct Wording {
    // Opens the sentence and carries no closing punctuation, since NoPlatform appends "; " and the
    // remedy.
    std::string what;
    // Leaves out the platform's name, which the list already puts in front of it.
    std::string brief;
    // Used only when there is a single problem; a list ends in one shared piece of advice instead.
    std::string remedy;
};

Wording Word(const vcl::TPlatformProblem& problem) {
    const std::string place = Quoted(problem.Place);
    switch (problem.Cause) {
    case Cause::Unknown:
        return {"Die Plattform " + Quoted(problem.Platform) + " aus QT_QPA_PLATFORM gibt es nicht", "gibt es nicht",
                "QT_QPA_PLATFORM löschen oder z. B. auf xcb setzen"};
    case Cause::NoDisplayNamed:
        return {"Keine grafische Anzeige (DISPLAY ist nicht gesetzt)", "DISPLAY ist nicht gesetzt",
                std::string("in einer Desktop-Sitzung starten oder ") + kWithoutScreen};
    case Cause::Refused:
        return {"Die Anzeige " + place + " verweigert die Verbindung (keine Berechtigung)",
                "die Anzeige " + place + " verweigert die Verbindung",
                "als der Benutzer starten, dem die Desktop-Sitzung gehört (nicht mit sudo), oder XAUTHORITY prüfen"};
    case Cause::Unreachable:
        return {"Keine Verbindung zur Anzeige " + place, "keine Verbindung zur Anzeige " + place,
                std::string("läuft dort ein Anzeige-Server? DISPLAY prüfen oder ") + kWithoutScreen};
    case Cause::NoServerRunning: {
        // Tests the raw Place, because the quoted copy holds its quotation marks even when the
        // name is empty.
        const std::string where = problem.Place.empty() ? "WAYLAND_DISPLAY ist nicht gesetzt" : "WAYLAND_DISPLAY " + place;
        return {"Kein Wayland-Compositor erreichbar (" + where + ")", "kein Wayland-Compositor (" + where + ")",
                "in einer Wayland-Sitzung starten oder QT_QPA_PLATFORM löschen"};
    }
    // Leaves the switch for the general wording below, which names the platform but no cause.
    case Cause::NotStarted: break;
    }
    return {"Die Plattform " + Quoted(problem.Platform) + " aus QT_QPA_PLATFORM lässt sich nicht starten",
            "lässt sich nicht starten", "QT_QPA_PLATFORM löschen oder z. B. auf xcb setzen"};
}

std::string NoPlatform(const vcl::TDisplayFailure& failure) {
    if (failure.Problems.size() == 1) {
        const Wording wording = Word(failure.Problems.front());
        return wording.what + "; " + wording.remedy;
    }
    const bool set = !failure.PlatformSetting.empty();
    std::string line = set ? "Keine der Plattformen aus QT_QPA_PLATFORM " + Quoted(failure.PlatformSetting) + " ist nutzbar:"
                           : "Keine grafische Anzeige nutzbar:";
    // A space follows the heading's colon, "; " parts later entries: „xcb“: DISPLAY ist nicht
    // gesetzt; „wayland“: kein Wayland-Compositor (…).
    for (std::size_t i = 0; i < failure.Problems.size(); ++i)
        line += (i ? "; " : " ") + Quoted(failure.Problems[i].Platform) + ": " + Word(failure.Problems[i]).brief;
    return line + (set ? "; QT_QPA_PLATFORM löschen oder auf eine nutzbare beschränken"
                       : std::string("; in einer Desktop-Sitzung starten oder ") + kWithoutScreen);
}

}  // namespace

std::string DisplayFailureLine(const vcl::TDisplayFailure& failure) {
    std::string line;
    switch (failure.Kind) {
    case vcl::TDisplayFailure::TKind::NoPlatform: line = NoPlatform(failure); break;
    case vcl::TDisplayFailure::TKind::TooFewColours:
        line = "Die Anzeige " + Quoted(failure.Display) + " hat nur " + std::to_string(failure.Depth) +
               " Bit Farbtiefe, das Fenster braucht mindestens " + std::to_string(failure.LeastDepth) +
               "; die Anzeige mit 24 Bit betreiben (z. B. Xvfb -screen 0 1600x900x24)";
        break;
    case vcl::TDisplayFailure::TKind::ConnectionLost:
        line = "Die Verbindung zur Anzeige " + Quoted(failure.Display) +
               " ist abgebrochen (Anzeige-Server beendet?); das Fenster ist verloren, das Programm endet";
        break;
    }
    // The prefix is added once here, so the texts above must not carry it.
    return "Lumetra: " + line;
}

}  // namespace lumetra
