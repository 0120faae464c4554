// Level files: "\levels\lvl<n>.dat" (the shape: 501 records of X, Y, Type)
// and "\levels\lvl<n>.dat2" (the allowed jewel kinds and the time limit).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

constexpr int LEVEL_COUNT = 65;
constexpr int LEVEL_RECORDS = 501;
constexpr int LEVEL_LAYOUT_BYTES = LEVEL_RECORDS * 12;  // 6012
constexpr int LEVEL_INFO_BYTES = 84;
// The ranges a level file's values must keep; the level compiler
// (tools/levelc) writes only values inside them.
constexpr int MAX_LEVEL_BUBBLES = 8;       // Type 2..9: the bubble ring shows at most 8
constexpr int MAX_LEVEL_COORD = 4096;      // level units either way, far past any screen
constexpr int MAX_LEVEL_SECONDS = 3600;    // LevelTimeLimit 0..3599: 1 s .. an hour

// One record of the layout file.
struct LevelCellRecord {
    int32_t X = 0;     // level units, 64 per cell
    int32_t Y = 0;
    int32_t Type = 0;  // <= 0 hole, 1 plain cell, n >= 2 a jewel inside n - 1 bubbles
};

// The level-info file.
struct LevelInfoRecord {
    bool Allowed[40] = {};        // kind i + 1 may appear
    int32_t LevelTimeLimit = 0;   // the level lasts LevelTimeLimit + 1 seconds
};

// The level whose files the board holds now (0 before any).
extern int LoadedLevel;

// Reads level n (clamped to 1..65) into the board: every cell 0..115 and
// its floating text, the kind list, the top cells, the hourglass and the
// stage background. Leaves CurrentLevel, score and lives alone. Returns
// false, with a run.log line naming the file, when a file is missing,
// shorter than its size, or holds a coordinate or time limit outside its
// range; the board is then left as it was. Values the board can live with
// are brought into range with a run.log line: kinds without a picture
// (17..40) are not drawn from, more than 8 bubbles become 8.
bool LoadLevel(int n);

// Checks a decoded level against the ranges above. Returns false with the
// reason when it cannot be played; otherwise brings the kinds and bubbles
// into range in place and names what it changed in *changed ("" none).
bool CheckLevelValues(LevelCellRecord layout[LEVEL_RECORDS], LevelInfoRecord* info, std::string* reason,
                      std::string* changed);

// File names of level n, relative to the installation directory.
std::string LevelLayoutName(int n);
std::string LevelInfoName(int n);

// Decoders of the two files; false when the bytes are fewer than the size.
bool ParseLevelLayout(const uint8_t* bytes, size_t size, LevelCellRecord out[LEVEL_RECORDS]);
bool ParseLevelInfo(const uint8_t* bytes, size_t size, LevelInfoRecord* out);
