// The high-score table: the ten best game scores with the players' names,
// kept in "/saves/hs.dat". Row 0 is the candidate row: the entry to be
// inserted stands there, and between insertions it reads "CURRENT" / "0".
#pragma once

#include <cstdint>
#include <string>

constexpr int HIGH_SCORE_ROWS = 11;         // row 0 the candidate, rows 1..10 the table
constexpr int HIGH_SCORE_NAME_WIDTH = 40;   // names are blank-padded to 40 characters
constexpr int MAX_SCORE_TEXT = 11;          // a sign and the 10 digits of a 32-bit score

struct HighScoreTable {
    std::string Names[HIGH_SCORE_ROWS];     // always 40 characters, blank-padded
    std::string Scores[HIGH_SCORE_ROWS];    // decimal text; empty counts as 0
};

extern HighScoreTable HighScores;

// The value a score text stands for: its number, 0 for an empty text or one
// that is not a decimal number.
int64_t HighScoreValue(const std::string& text);

// Clears the table, then reads "/saves/hs.dat". False when no table was
// read: the file is missing, or was bad and has been set aside.
bool LoadHighScores();
// Writes the table whole; false (the old file kept, a run.log line) on failure.
bool SaveHighScores();
// Inserts the candidate row: it enters above the first of rows 9..1 (from
// the bottom) whose score is lower, pushing row 10 out; row 10 itself is
// never compared, and an equal score stays below the older one. The
// candidate row then reads "CURRENT" / "0".
void InsertHighScore();
// The default table (rows 1..10 "NONAME" with 200000 down to 20000), the
// candidate inserted, and the table saved.
bool ResetHighScores();

// Offers a finished game's score to the table: load, candidate row (name
// cut or blank-padded to 40 characters), insert, save.
void EnterHighScore(const std::string& name, int score);

// The high-score screen: loads the table, shows it until "BACK" or Escape;
// "RESET" asks and restores the default table.
void ShowHighScores();

void ResetHighScoreState();
