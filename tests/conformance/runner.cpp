// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/conformance/runner.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

namespace conformance {

namespace {

// Reads a file of cases, plays each on a fresh form through a Driver and prints how it went.
// ReadCases first collects blocks of lines, then works the setups and for-groups into a flat list
// of Case. RunCases takes each through Start, its lines, the invariants and Finish. CaseRun::Do
// turns a line into a call of the driver or a check. A failed check comes back as a Mismatch and
// the case goes on, while an exception ends the case.
struct Line {
    int number;
    std::string text;
};

// One run, fully expanded: no for, from or group placeholder is left to work out. Its lines keep
// their numbers from the file, so a fault in a line taken from a setup points into the setup.
struct Case {
    std::string title;
    std::vector<Line> lines;  // a setup's lines first
};

std::string Trim(const std::string& s) {
    // The carriage return is trimmed as well, so a file with Windows line ends reads the same.
    const auto begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return {};
    return s.substr(begin, s.find_last_not_of(" \t\r") - begin + 1);
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

std::vector<std::string> Split(const std::string& s, char by) {
    std::vector<std::string> parts;
    std::string part;
    // A separator at the very end adds no empty part: "a, b," gives a and b.
    std::istringstream in(s);
    while (std::getline(in, part, by)) parts.push_back(Trim(part));
    return parts;
}

std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> words;
    std::istringstream in(s);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// $0 is the whole group, $1 to $9 its words.
std::string Substitute(std::string text, const std::string& group) {
    const std::vector<std::string> words = Words(group);
    for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at)) {
        // A dollar sign without a digit after it stays as it is.
        if (at + 1 >= text.size() || text[at + 1] < '0' || text[at + 1] > '9') {
            ++at;
            continue;
        }
        const int k = text[at + 1] - '0';
        // With the group "3 blue", $1 is 3, $2 is blue and $3, past the last word, is empty.
        const std::string value = k == 0 ? group : std::size_t(k) <= words.size() ? words[std::size_t(k - 1)] : "";
        text.replace(at, 2, value);
        // The search goes on behind the inserted value, so a dollar sign in it is not expanded
        // again, and the loop ends.
        at += value.size();
    }
    return text;
}

// The cases of the file, each for-group its own case, with the lines of its setup in front.
std::vector<Case> ReadCases(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    struct Block {
        std::string kind, title;
        std::vector<Line> lines;
    };
    std::vector<Block> blocks;
    std::string raw;
    for (int number = 1; std::getline(file, raw); ++number) {
        const std::string text = Trim(raw);
        if (text.empty() || text[0] == '#') continue;
        // The untrimmed line decides: one that begins with a space belongs to the block above, and
        // anything else opens a block, a line indented by a tab too.
        if (raw[0] != ' ') {
            const auto space = text.find(' ');
            blocks.push_back({text.substr(0, space), space == std::string::npos ? "" : Trim(text.substr(space)), {}});
            continue;
        }
        if (blocks.empty()) throw std::runtime_error(path + ":" + std::to_string(number) + ": a line outside any case");
        blocks.back().lines.push_back({number, text});
    }
    // Filled in file order, so a from finds only setups that stand above its case. Setup lines are
    // stored as written: a for or from inside a setup is not worked out here.
    std::map<std::string, std::vector<Line>> setups;
    std::vector<Case> cases;
    for (const Block& block : blocks) {
        if (block.kind == "setup") {
            setups[block.title] = block.lines;
            continue;
        }
        if (block.kind != "case") throw std::runtime_error(path + ": neither a case nor a setup: " + block.kind);
        // One empty group, so that a case without a for line still runs once.
        std::vector<std::string> groups{""};
        std::vector<Line> body;
        for (const Line& line : block.lines) {
            if (StartsWith(line.text, "for ")) {
                // A later for line replaces the groups of an earlier one.
                groups = Split(line.text.substr(4), ',');
            } else if (StartsWith(line.text, "from ")) {
                const auto setup = setups.find(line.text.substr(5));
                if (setup == setups.end()) throw std::runtime_error(path + ": no setup " + line.text.substr(5));
                // The setup's lines go in where the from line stands, and the group is put into
                // them below like into the case's own.
                body.insert(body.end(), setup->second.begin(), setup->second.end());
            } else {
                body.push_back(line);
            }
        }
        // A case titled "count $1" with "for 4, 8" becomes two cases, count 4 and count 8.
        for (const std::string& group : groups) {
            Case c{Substitute(block.title, group), {}};
            for (const Line& line : body) c.lines.push_back({line.number, Substitute(line.text, group)});
            cases.push_back(std::move(c));
        }
    }
    return cases;
}

KeyInput ParseKey(const std::string& text) {
    KeyInput key;
    std::string rest = text;
    for (;;) {
        const auto plus = rest.find('+');
        // A plus sign at the start or end of what is left belongs to the key and does not join a
        // modifier. Shift++ gives Shift and leaves +, which is the key's name.
        if (plus == std::string::npos || plus == 0 || plus + 1 == rest.size()) break;
        const std::string modifier = rest.substr(0, plus);
        if (modifier == "Shift") key.Shift = true;
        else if (modifier == "Ctrl") key.Ctrl = true;
        else if (modifier == "Alt") key.Alt = true;
        else if (modifier == "Logo") key.Logo = true;
        else throw std::runtime_error("no such modifier: " + modifier);
        rest = rest.substr(plus + 1);
    }
    key.Name = rest;
    return key;
}

// A failed expectation: what the case wanted and what the window shows.
struct Mismatch {
    std::string want, got;
};

// Carries out the lines of one case. It holds nothing but the driver, so everything that lasts
// from line to line lives in the driver and its form.
class CaseRun {
public:
    explicit CaseRun(Driver& driver) : d_(driver) {}

    // Gives one line of input, or checks one expectation; a mismatch is returned, not thrown.
    std::optional<Mismatch> Do(const std::string& line) {
        if (StartsWith(line, "repeat ")) {
            // The count begins at 7, behind "repeat ". For "repeat 3 key Tab" n is 3 and "key Tab"
            // is done three times; the first mismatch ends the repeating.
            const auto space = line.find(' ', 7);
            const int n = std::stoi(line.substr(7, space - 7));
            for (int i = 0; i < n; ++i)
                if (auto m = Do(line.substr(space + 1))) return m;
            return std::nullopt;
        }
        const auto space = line.find(' ');
        // Without a space the whole line is the verb and the rest is empty, as for release.
        const std::string verb = line.substr(0, space), rest = space == std::string::npos ? "" : line.substr(space + 1);
        // For step and press any word but up means down, and for leave any word but unheard means
        // an ordinary leave.
        if (verb == "key") d_.Key(ParseKey(rest));
        else if (verb == "click") ClickEach(rest);
        else if (verb == "step") d_.Step(rest == "up");
        else if (verb == "press") d_.Press(rest == "up");
        else if (verb == "leave") d_.Leave(rest == "unheard");
        else if (verb == "release") d_.Release();
        else if (verb == "set") {
            // The new text is what follows the second word, which itself is only skipped: "set
            // Label3 Caption Two words" gives Label3 the caption Two words. With fewer than two
            // words, at throws.
            const std::vector<std::string> w = Words(rest);
            d_.SetCaption(w.at(0), Trim(rest.substr(rest.find(w.at(1)) + w.at(1).size())));
        } else if (verb == "expect") return Expect(rest);
        else throw std::runtime_error("no such step: " + verb);
        return std::nullopt;
    }

    // The invariants of the board, as a mismatch naming the first that fails.
    std::optional<Mismatch> Invariants() {
        const int n = std::stoi(d_.Read("UpDown1", "Position"));
        // 64 bits, since all 32 weights together make 4294967295, more than a 32-bit int holds.
        std::int64_t total = 0;
        for (int i = 0; i < 32; ++i) {
            const std::string at = "[" + std::to_string(i) + "]";
            const bool on = d_.Read("WeightLabels" + at, "Visible") == "true";
            // Position 31 weighs 1 and position 0 weighs 2147483648. With 30 and 31 on, the total
            // is 3.
            if (on) total += std::int64_t(1) << (31 - i);
            // A position is on exactly while its indicator is not silver, in play or not.
            if ((d_.Read("IndicatorDiscs" + at, "Color") != "clSilver") != on)
                return Mismatch{"IndicatorDiscs" + at + " Color " + (on ? "not clSilver, as its weight is shown" : "clSilver"),
                                d_.Read("IndicatorDiscs" + at, "Color")};
            // The positions in play are the last n: with a count of 8 they are 24 to 31.
            const std::string inPlay = i >= 32 - n ? "true" : "false";
            for (const char* table : {"WhiteDiscs", "NavyDiscs", "IndicatorDiscs", "PositionButtons", "BaseLabels"})
                if (const std::string got = d_.Read(table + at, "Visible"); got != inPlay)
                    return Mismatch{std::string(table) + at + " Visible " + inPlay + " (count " + std::to_string(n) + ")", got};
        }
        // With a count of 8, Edit1 must read 8 and Label1 must read 7.
        const std::pair<std::string, std::string> readOuts[] = {
            {"Label4 Caption", std::to_string(total)}, {"Edit1 Text", std::to_string(n)}, {"Label1 Caption", std::to_string(n - 1)}};
        for (const auto& [what, want] : readOuts) {
            const auto space = what.find(' ');
            if (const std::string got = d_.Read(what.substr(0, space), what.substr(space + 1)); got != want)
                return Mismatch{what + " " + want, got};
        }
        return std::nullopt;
    }

private:
    // Both ends are clicked: PositionButtons[2..4] clicks 2, 3 and 4 in that order. stoi stops at
    // the closing bracket after the last number. A target without two dots is clicked as one name.
    void ClickEach(const std::string& target) {
        const auto dots = target.find("..");
        if (dots == std::string::npos) return d_.Click(target);
        const auto open = target.find('[');
        const int from = std::stoi(target.substr(open + 1, dots - open - 1));
        const int to = std::stoi(target.substr(dots + 2));
        for (int i = from; i <= to; ++i) d_.Click(target.substr(0, open) + "[" + std::to_string(i) + "]");
    }

    // Puts the whole board into one line of text, so that a single expect board checks it at once.
    // Its wording is part of the case format: a changed comma or word here fails every such
    // expectation.
    std::string Summary() {
        bool allOn = true, allOff = true;
        std::string on;
        for (int i = 0; i < 32; ++i) {
            const std::string at = "[" + std::to_string(i) + "]";
            const bool enabled = d_.Read("PositionButtons" + at, "Enabled") == "true";
            // All 32 buttons count, those out of play too, so a single one that differs from the
            // rest leaves the phase mixed.
            allOn &= enabled, allOff &= !enabled;
            // Each index brings its own space: with 30 and 31 on the line has "on: 30 31", with
            // none just "on:".
            if (d_.Read("WeightLabels" + at, "Visible") == "true") on += " " + std::to_string(i);
        }
        const auto enabled = [this](const char* name) { return d_.Read(name, "Enabled") == "true"; };
        std::string phase = "mixed";
        if (enabled("BitBtn2") && enabled("BitBtn1") && enabled("RadioGroup1") && !enabled("UpDown1") && allOff)
            phase = "colour choice";
        if (enabled("BitBtn2") && !enabled("BitBtn1") && !enabled("RadioGroup1") && enabled("UpDown1") && allOn)
            phase = "switching";
        return phase + ", " + d_.Read("UpDown1", "Position") + " in play, on:" + on + ", lblOutput " +
               d_.Read("lblOutput", "Caption") + ", Label3 " + d_.Read("Label3", "Caption") + ", Label4 " +
               d_.Read("Label4", "Caption") + ", item " + d_.Read("RadioGroup1", "ItemIndex");
    }

    std::optional<Mismatch> Same(const std::string& want, const std::string& got) {
        if (want == got) return std::nullopt;
        return Mismatch{want, got};
    }

    std::optional<Mismatch> Expect(const std::string& what) {
        const std::vector<std::string> w = Words(what);
        // Gives the text behind the first words of the expectation, with its inner spacing kept as
        // joining the words again would not. For "accessible BitBtn1 name Save  all", after(3) is
        // "Save  all" with both spaces. The search moves on behind each word, so a word that
        // occurs twice is found in its turn.
        const auto after = [&](std::size_t words) {
            std::size_t at = 0;
            for (std::size_t k = 0; k < words; ++k) at = what.find(w[k], at) + w[k].size();
            return Trim(what.substr(at));
        };
        // An expect with nothing behind it throws here and ends the case as an error.
        const std::string& kind = w.at(0);
        if (kind == "board") return Same(after(1), Summary());
        if (kind == "focus") return Same(after(1), d_.Focus());
        if (kind == "closed") return Same(after(1), d_.Closed() ? "yes" : "no");
        if (kind == "error") return Same(after(1), d_.ErrorShown());
        if (kind == "accessible") return Same(after(3), d_.Accessible(w.at(1), w.at(2)));
        // Told and news need only contain the wanted text, unlike the other texts, which must
        // match in full.
        if (kind == "told") {
            const std::string told = d_.Told();
            if (told.find(after(1)) != std::string::npos) return std::nullopt;
            return Mismatch{"told of " + after(1), told.empty() ? "nothing told" : told};
        }
        if (kind == "news") {
            const std::string news = d_.News();
            if (news.find(after(1)) != std::string::npos) return std::nullopt;
            return Mismatch{"news of " + after(1), news.empty() ? "no news" : news};
        }
        if (kind == "steps") return Steps();
        if (kind == "still") {
            const std::string before = d_.Read("UpDown1", "Position");
            // Long enough to matter only if something is still stepping: any change of the
            // position between the two readings is a mismatch.
            d_.Wait(600);
            const std::string after = d_.Read("UpDown1", "Position");
            if (after == before) return std::nullopt;
            return Mismatch{"still at " + before, "went on from " + before + " to " + after};
        }
        // Any other first word is the name of a control and the second its property, so the kinds
        // above cannot be used as control names.
        return Same(after(2), d_.Read(w.at(0), w.at(1)));
    }

    // Two more steps within 3 s, and never more than one at a time.
    std::optional<Mismatch> Steps() {
        const int start = std::stoi(d_.Read("UpDown1", "Position"));
        int last = start;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        // Ends at the second step up from the start or when the time is over, whichever is first.
        while (last < start + 2 && std::chrono::steady_clock::now() < deadline) {
            d_.Wait(20);
            const int now = std::stoi(d_.Read("UpDown1", "Position"));
            // Read every 20 ms or so, a position that goes from 8 to 10 between two readings is a
            // mismatch, from 8 to 9 is not.
            if (now > last + 1) return Mismatch{"one step at a time", "from " + std::to_string(last) + " to " + std::to_string(now)};
            last = now;
        }
        // Judged by the position and not the clock, so a second step seen in the last reading
        // still counts.
        if (last >= start + 2) return std::nullopt;
        return Mismatch{"stepping on from " + std::to_string(start), "at " + std::to_string(last) + " after 3 s"};
    }

    Driver& d_;
};

}  // namespace

int RunCases(Driver& driver, const std::string& casesFile, const std::string& filter) {
    int failed = 0, passed = 0, notRun = 0;
    for (const Case& c : ReadCases(casesFile)) {
        // The filter is looked for anywhere in the expanded title; cases passed over are not
        // counted.
        if (!filter.empty() && c.title.find(filter) == std::string::npos) continue;
        std::vector<std::string> faults;
        std::string notHere;
        driver.Start();
        try {
            CaseRun run(driver);
            // A mismatch does not stop the case: the later lines still run, and all their faults
            // are listed together.
            for (const Line& line : c.lines)
                if (auto m = run.Do(line.text))
                    faults.push_back("line " + std::to_string(line.number) + ": " + line.text + "\n      got: " + m->got);
            // A closed window has no board to check; on an open one the invariants are checked
            // once, after the last line.
            if (!driver.Closed())
                if (auto m = run.Invariants()) faults.push_back("invariant: " + m->want + "\n      got: " + m->got);
        } catch (const NotHere& why) {
            notHere = why.what();
        } catch (const std::exception& error) {
            faults.push_back(std::string("error: ") + error.what());
        }
        // Reached after an exception from a step too, so the form is gone before the next Start.
        driver.Finish();
        // A step that this driver cannot do decides the outcome: the case counts as not run,
        // whatever was noted before it.
        if (!notHere.empty()) {
            ++notRun;
            std::printf("NOT RUN  %s: %s\n", c.title.c_str(), notHere.c_str());
        } else if (faults.empty()) {
            ++passed;
            std::printf("PASS     %s\n", c.title.c_str());
        } else {
            ++failed;
            std::printf("FAIL     %s\n", c.title.c_str());
            for (const std::string& fault : faults) std::printf("    %s\n", fault.c_str());
        }
        // Flushed after each case, so the results so far are out even if a later case brings the
        // program down.
        std::fflush(stdout);
    }
    std::printf("%d passed, %d failed, %d not run here\n", passed, failed, notRun);
    // Cases not run leave the exit code at 0; only failures make it 1.
    return failed ? 1 : 0;
}

}  // namespace conformance
