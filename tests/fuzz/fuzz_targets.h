// Fuzz targets: one per file the game reads. Each one writes the bytes it
// is given where the game looks for that file (a scratch installation
// directory), reads them with the game's own reader, and then runs what
// uses the result: a level is loaded, filled and played for some frames, a
// save is loaded and its game continued, a settings file is applied. A
// target aborts when the game breaks one of its own promises (a file it
// wrote itself does not read back), so the fuzzer reports that as a crash.
//
// The same functions serve the libFuzzer programs (fuzz_main.cpp, clang)
// and the replay program (fuzz_replay.cpp, any compiler) that CTest runs
// over the corpora in tests/fuzz/corpus/<target>/.
#pragma once

#include <cstddef>
#include <cstdint>

using FuzzRun = void (*)(const uint8_t* data, size_t size);

struct FuzzTarget {
    const char* name;  // also the corpus folder's name
    FuzzRun run;
    bool wholeGame;    // resets every module; false: all but the board and bonus layer
};

// Every target, and their number.
extern const FuzzTarget kFuzzTargets[];
extern const int kFuzzTargetCount;

// The target of that name, nullptr when there is none.
const FuzzTarget* FindFuzzTarget(const char* name);

// Writes and reads back the saved game (some 160 KB of board, most of a
// level input's time) and the item files for one input in oneIn, chosen by the input's bytes so a
// found input replays the same way. The replay program checks every input.
void SetSaveCheckSampling(int oneIn);

// Runs one input through a target from a fresh game state.
void RunFuzzInput(const FuzzTarget& target, const uint8_t* data, size_t size);
