/*
 * Reads the game's text settings by loading a whole file, upper-casing it and scanning its lines
 * for a key, with the last matching line winning. ReadIniValue searches the whole file.
 * ReadIniSection cuts out the text between the first BEGIN marker and the first END marker, strips
 * comments and splits it into lines, so IniSectionValue can look up many keys without reading the
 * file again. Both go through ReadSettingsFile, which resolves the name with GamePath and creates
 * an empty file when none exists. CR and LF each end a line, so a CR LF pair also yields an empty
 * line, which matches no non-empty key.
 */
#include "diagnostics/ini.h"

#include <cstdio>
#include <string>
#include <vector>

#include "diagnostics/binio.h"
#include "diagnostics/log.h"
#include "diagnostics/paths.h"

namespace {

// Settings files written on this platform may end their lines with LF
// alone; LF is treated like CR so such a file reads the same as a CR LF one.
bool IsLineBreak(char ch) { return ch == '\r' || ch == '\n'; }

// Returns the file's bytes as text, or "" on any read failure. A missing file is created empty;
// append mode never truncates a file that appears in the meantime.
std::string ReadSettingsFile(const std::string& fileName) {
    std::string path = GamePath(fileName);
    std::vector<uint8_t> bytes;
    std::string why;
    if (!ReadWholeFile(path, &bytes, &why)) {
        // GameFileExists separates an unreadable file, which gets a run.log line, from a missing
        // one, which is silently created.
        if (GameFileExists(fileName))
            WriteRunLog("ReadSettingsFile", "Can't read " + path + ": " + why + "; its values are not used");
        else if (FILE* f = std::fopen(path.c_str(), "ab"))
            std::fclose(f);  // created empty
        return "";
    }
    return std::string(bytes.begin(), bytes.end());
}

// Every break ends a line, so n breaks give n+1 lines: "A\r\nB" gives "A", "", "B", and "" gives
// one empty line.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char ch : text) {
        if (IsLineBreak(ch)) {
            lines.push_back(line);
            line.clear();
        } else {
            line += ch;
        }
    }
    // The text after the last break, even when empty, is kept as the final line.
    lines.push_back(line);
    return lines;
}

// Only spaces and tabs count as blanks, so "  ON \t" gives "ON" and an all-blank line gives "".
std::string Trim(const std::string& s) {
    size_t begin = s.find_first_not_of(" \t");
    if (begin == std::string::npos) return "";
    size_t end = s.find_last_not_of(" \t");
    return s.substr(begin, end - begin + 1);
}

std::string RemoveLineBreaks(const std::string& s) {
    std::string out;
    for (char ch : s)
        if (!IsLineBreak(ch)) out += ch;
    return out;
}

// The value of the last line holding key: the text after its last "=".
std::string LastValueIn(const std::vector<std::string>& upperLines, const std::string& upperKey) {
    std::string result;
    for (const std::string& line : upperLines) {
        // This is a substring test anywhere in the line, the value part included: key "VOL" also
        // matches a line "MUSICVOL=3".
        if (line.find(upperKey) == std::string::npos) continue;
        size_t eq = line.rfind('=');
        // A line that holds the key but has no "=" is skipped and leaves an earlier result in
        // place.
        if (eq == std::string::npos) continue;
        // The text after the last "=" is taken, so "A=B=C" gives "C". A later match overwrites the
        // result even when its value is empty.
        result = RemoveLineBreaks(Trim(line.substr(eq + 1)));
    }
    return result;
}

std::string LastValueOf(const std::string& upperText, const std::string& upperKey) {
    return LastValueIn(SplitLines(upperText), upperKey);
}

// Drops each "//" and everything up to, but not including, the next CR or LF, so the line
// structure stays. A "//" inside a value is removed as well.
std::string StripLineComments(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 2, "//") == 0) {
            size_t brk = i + 2;
            while (brk < text.size() && !IsLineBreak(text[brk])) ++brk;
            if (brk == text.size()) {
                // When a comment reaches the end of the text, a CR is left in its place.
                out += '\r';
                break;
            }
            i = brk;
            continue;
        }
        out += text[i++];
    }
    return out;
}

std::string StripBlockComments(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        size_t open = std::string::npos;
        if (text.compare(i, 2, "/*") == 0) {
            open = i;
        } else if (text[i] == '*' && !out.empty() && out.back() == '/') {
            // A removed comment joined a "/" before it to a "*" after it.
            out.pop_back();
            open = i - 1;
        }
        if (open == std::string::npos) {
            out += text[i++];
            continue;
        }
        size_t close = text.find("*/", open + 2 > i ? open + 2 : i + 1);
        // With no close, everything from the opener onward is dropped.
        if (close == std::string::npos) break;
        i = close + 2;
    }
    return out;
}

}  // namespace

std::string UpperCase(std::string text) {
    for (char& ch : text)
        if (ch >= 'a' && ch <= 'z') ch = char(ch - 'a' + 'A');
    return text;
}

std::string StripComments(const std::string& text) {
    return StripBlockComments(StripLineComments(text));
}

// Both the text and the key are upper-cased, so keys match in any case and the returned value
// comes back upper-cased.
std::string ReadIniValue(const std::string& fileName, const std::string& key) {
    return LastValueOf(UpperCase(ReadSettingsFile(fileName)), UpperCase(key));
}

IniSection ReadIniSection(const std::string& fileName, const std::string& section) {
    std::string text = UpperCase(ReadSettingsFile(fileName));
    std::string beginMarker = "[" + UpperCase(section) + ":BEGIN]";
    std::string endMarker = "[" + UpperCase(section) + ":END]";
    size_t begin = text.find(beginMarker);
    size_t end = text.find(endMarker);
    // Each marker is found by its first occurrence. If the first END comes before the first BEGIN,
    // the section is empty even when a proper pair appears later.
    if (begin == std::string::npos || end == std::string::npos || end <= begin) return {};
    size_t bodyStart = begin + beginMarker.size();
    if (end < bodyStart) return {};
    // The markers are found before comments are stripped, so a marker that sits inside a comment
    // still counts.
    return {SplitLines(UpperCase(StripComments(text.substr(bodyStart, end - bodyStart))))};
}

std::string IniSectionValue(const IniSection& section, const std::string& key) {
    return LastValueIn(section.lines, UpperCase(key));
}

std::string ReadIniSectionValue(const std::string& fileName, const std::string& section,
                                const std::string& key) {
    return IniSectionValue(ReadIniSection(fileName, section), key);
}

std::string ReadMachineRegistryString(const std::string&, const std::string&) { return ""; }
