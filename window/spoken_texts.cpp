// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/spoken_texts.h"

namespace lumetra {

namespace {

constexpr const char* kCount = "Anzahl der Bitstellen";

std::string Bit(int exponent) { return "Bit " + std::to_string(exponent); }

}  // namespace

std::string OrientationText(bool confirmed) {
    if (confirmed) return "F2 sagt den Stand.";
    return "Lumetra zeigt, wie eine Binärzahl aus Zweierpotenzen entsteht. Zuerst eine Farbe wählen: "
           "Umschalt+Tab führt zur Farbwahl, die Pfeiltasten wählen, Enter bestätigt. F2 sagt den Stand.";
}

std::string StateText(const SpokenBoard& board) {
    // The total first, then how it is made: the sum a sighted pupil reads off the staircase.
    std::string text = "Gesamtwert " + board.total;
    // In words: a screen reader set to speak no punctuation drops "=" and "+".
    if (board.weightsOn.size() > 1) {
        text += " gleich";
        for (std::size_t k = 0; k < board.weightsOn.size(); ++k) text += (k ? " plus " : " ") + board.weightsOn[k];
    }
    text += ". ";
    text += board.confirmed ? "Farbe " + board.colour + ". "
                            : "Farbe " + board.colour + " gewählt, noch nicht bestätigt. ";
    text += "Zuletzt geschaltet " + Bit(std::stoi(board.lastBit.empty() ? "0" : board.lastBit)) + ", Bitwert " +
            board.lastValue + ". ";
    text += std::string(kCount) + " " + std::to_string(board.count) + ", höchste Potenz von 2: " + board.highest + ".";
    // A position that is on but out of play counts in the total without being seen.
    if (!board.onOutOfPlay.empty()) {
        text += " Außerhalb der Bitstellen an: ";
        for (std::size_t k = 0; k < board.onOutOfPlay.size(); ++k) text += (k ? ", " : "") + Bit(board.onOutOfPlay[k]);
        text += ".";
    }
    return text;
}

std::string StepText(const SpokenStep& step) {
    const std::string count = std::to_string(step.count);
    if (!step.moved) return std::string(kCount) + " bleibt " + count;
    std::string text = std::string(kCount) + " " + count;
    // Down to n, the position of exponent n left play; up to n, that of exponent n - 1 came.
    const int exponent = step.up ? step.count - 1 : step.count;
    if (step.bitOn) text += "; " + Bit(exponent) + (step.up ? " ist an" : " bleibt an, Gesamtwert " + step.total);
    // Tab from the window goes to the first button that takes the focus: with the colour
    // confirmed, that is RESET.
    if (step.focusLeft) text += "; " + Bit(exponent) + " ist weg, der Fokus ist beim Fenster, Tab führt zu RESET";
    return text;
}

std::string ClosingText() { return "Lumetra wird beendet."; }

}  // namespace lumetra
