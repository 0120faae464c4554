/*
 * Keeps the high-score table in memory and in its save file. Loading clears HighScores, reads the
 * file under a size cap and parses it into a separate table, copied in only when every check
 * passes; a bad file is set aside. Saving writes the 11 padded names and then the 11 score texts,
 * the order the parser reads back. Entering and resetting both put an entry in row 0 and let
 * InsertHighScore move it into rows 1..10 before saving.
 */
#include "screens/high_scores.h"

#include <vector>

#include "diagnostics/binio.h"
#include "diagnostics/log.h"
#include "diagnostics/paths.h"
#include "screens/players.h"
#include "screens/save_files.h"

HighScoreTable HighScores;

namespace {

const char* const kHighScoresFile = "/saves/hs.dat";
// This is the largest valid file: 11 names of 40 bytes plus 11 score texts of at most 2 + 11 bytes
// each, 583 bytes in all.
constexpr size_t kMaxHighScoresBytes =
    HIGH_SCORE_ROWS * HIGH_SCORE_NAME_WIDTH + HIGH_SCORE_ROWS * (2 + MAX_SCORE_TEXT);

// "AB" becomes AB followed by 38 blanks; a 50-character name is cut to 40.
std::string PaddedName(const std::string& name) {
    std::string padded = name.substr(0, HIGH_SCORE_NAME_WIDTH);
    padded.resize(HIGH_SCORE_NAME_WIDTH, ' ');
    return padded;
}

// A name as the table keeps it: the characters of the name rules only.
bool IsTableName(const std::string& name) {
    for (char ch : name)
        if (!IsNameCharacter(ch)) return false;
    return true;
}

// An optional minus sign and 1..10 digits.
bool IsDecimalNumber(const std::string& text) {
    // "-1234567890" passes, while "", "-" and any 11-digit text fail.
    size_t first = (!text.empty() && text[0] == '-') ? 1 : 0;
    if (text.size() == first || text.size() - first > 10) return false;
    for (size_t i = first; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

void ClearTable(HighScoreTable* table) {
    for (int row = 0; row < HIGH_SCORE_ROWS; ++row) {
        table->Names[row] = PaddedName("");
        table->Scores[row].clear();
    }
}

void SetCandidate(const std::string& name, const std::string& score) {
    HighScores.Names[0] = PaddedName(name);
    HighScores.Scores[0] = score;
}

// Reads hs.dat's bytes into table; false with the reason unless they are
// exactly 11 names and 11 score texts that are numbers or empty.
bool ParseHighScores(const std::vector<uint8_t>& bytes, HighScoreTable* table, std::string* reason) {
    ByteReader r(bytes);
    for (std::string& name : table->Names) name = r.FixedString(HIGH_SCORE_NAME_WIDTH);
    for (std::string& score : table->Scores) score = r.String16(MAX_SCORE_TEXT);
    if (!r.ok) {
        *reason = "the table ends early or holds a score text longer than " + std::to_string(MAX_SCORE_TEXT);
        return false;
    }
    if (r.Remaining() != 0) {
        *reason = std::to_string(r.Remaining()) + " bytes after the table";
        return false;
    }
    for (int row = 0; row < HIGH_SCORE_ROWS; ++row) {
        const std::string& score = table->Scores[row];
        if (!IsTableName(table->Names[row])) {
            *reason = "row " + std::to_string(row) + ": the name has characters outside the name rules";
            return false;
        }
        if (!score.empty() && !IsDecimalNumber(score)) {
            *reason = "row " + std::to_string(row) + ": the score is not a number";
            return false;
        }
    }
    return true;
}

}  // namespace

int64_t HighScoreValue(const std::string& text) {
    if (!IsDecimalNumber(text)) return 0;
    // The text has at most 10 digits, so the value always fits the 64-bit result.
    return std::stoll(text);
}

bool LoadHighScores() {
    // The table is cleared first, so a missing or bad file leaves blank rows, not the previous
    // table.
    ClearTable(&HighScores);
    std::string path = GamePath(kHighScoresFile);
    std::vector<uint8_t> bytes;
    if (ReadSaveFile(path, kMaxHighScoresBytes, "LoadHighScores", &bytes) != SAVE_FILE_READ) return false;
    HighScoreTable read;
    std::string reason;
    if (!ParseHighScores(bytes, &read, &reason)) {
        SetAsideBadFile(path, "LoadHighScores", reason);
        return false;
    }
    HighScores = read;
    return true;
}

bool SaveHighScores() {
    ByteWriter w;
    for (const std::string& name : HighScores.Names) w.FixedString(name, HIGH_SCORE_NAME_WIDTH);
    for (const std::string& score : HighScores.Scores) w.String16(score);
    return WriteSaveFile(GamePath(kHighScoresFile), w.bytes, "SaveHighScores");
}

void InsertHighScore() {
    int64_t candidate = HighScoreValue(HighScores.Scores[0]);
    int pos = 0;
    // Going from the bottom up, each row lower than the candidate moves down one and pos follows
    // it upward. With the default table (row r holding (11 - r) * 20000) and a candidate of
    // 150000, rows 9..4 move down and rows 3..1 stay. The candidate lands in row 4 and the old
    // 20000 is lost.
    for (int row = 9; row >= 1; --row) {
        if (HighScoreValue(HighScores.Scores[row]) >= candidate) continue;
        HighScores.Names[row + 1] = HighScores.Names[row];
        HighScores.Scores[row + 1] = HighScores.Scores[row];
        pos = row;
    }
    // pos stays 0 when no row is lower, and then the candidate does not enter.
    if (pos > 0) {
        HighScores.Names[pos] = HighScores.Names[0];
        HighScores.Scores[pos] = HighScores.Scores[0];
    }
    SetCandidate("CURRENT", "0");
}

bool ResetHighScores() {
    for (int row = 1; row < HIGH_SCORE_ROWS; ++row) {
        HighScores.Names[row] = PaddedName("NONAME");
        HighScores.Scores[row] = std::to_string((11 - row) * 20000);
    }
    InsertHighScore();
    return SaveHighScores();
}

void EnterHighScore(const std::string& name, int score) {
    LoadHighScores();
    // Player names keep to the name rules already; anything else is dropped
    // so the table stays one the reader takes back.
    std::string kept;
    for (char ch : name)
        if (IsNameCharacter(ch)) kept += ch;
    SetCandidate(kept, std::to_string(score));
    InsertHighScore();
    SaveHighScores();
}

void ResetHighScoreState() { ClearTable(&HighScores); }
