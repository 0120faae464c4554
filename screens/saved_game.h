// The saved game: the progress numbers live in the current player's profile,
// the board in "/saves/dump<slot>.dat", the 501 cell records whole.
#pragma once

#include <string>

#include "board/board.h"
#include "board/cellfile.h"

constexpr int DUMP_FILE_BYTES = MAX_CELLS * CELL_RECORD_BYTES;  // 165330

// "/saves/dump" + slot + ".dat", the board file of a player slot.
std::string DumpFileName(int slot);

// Saves the game in progress: the progress numbers into the current profile
// (the highest level only ever rises), the profiles, the current player's
// board file, then the item status of the bonus layer. False when the
// profiles or the board were not written; without a current player no
// board file is written.
bool SaveDump();

// Reads the current player's board file into Cells. False, with the cells
// unchanged, when there is no current player or the file is missing or bad
// (a bad file is set aside).
bool LoadDump();

// Sets CurrentLevel, Score, ScoreShown, Lives, LivesShown, TimeLeft and
// LevelSeconds from the current profile, as continuing a saved game does.
// Call it after loading the profile's level, whose load starts a full hourglass.
void RestoreProgress();
