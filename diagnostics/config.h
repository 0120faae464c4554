// The settings record, kept whole in "/config.dat" (50 bytes,
// little-endian, no padding). A missing file reads as all zeros: desktop
// resolution, windowed, both volumes 0, sound and music off.
#pragma once

#include <cstdint>

constexpr int CONFIG_FILE_BYTES = 50;
constexpr int MAX_QUALITY_LEVEL = 3;
constexpr int MAX_RESOLUTION_INDEX = 5;

struct ConfigRecord {
    uint8_t Reserved0[8] = {};
    int32_t QualityLevel = 0;      // 0..3
    int32_t Reserved1 = 0;
    int32_t Scratch = 0;           // a per-frame working value of the game frame
    int32_t Reserved2 = 0;
    int32_t ResolutionIndex = 0;   // 0..5
    double MusicVolume = 0;        // 0.0..1.0
    double SoundVolume = 0;
    bool MusicOn = false;
    bool SoundOn = false;
    bool FullScreen = false;
};

extern ConfigRecord Config;

// The settings a new installation starts with: a 1280 x 1024 window, sound
// 0.8 and music 0.6, both on. The fields of a damaged file take these.
ConfigRecord DefaultConfig();

// Reads "/config.dat" into *out; false (and *out all zeros) when the file
// is missing. A damaged file (another size than 50 bytes, or values outside
// their ranges) is read as far as it is sound: each field that lies whole
// inside the file and holds a value of its range is kept, every other one
// takes its DefaultConfig value. The damaged file is then set aside as
// "config.dat.bad" with a run.log line naming its faults, and the repaired
// record is written in its place; false as well. True for a sound file.
bool ReadConfigFile(ConfigRecord* out);
// Writes the record to "/config.dat"; a failed write leaves the old file
// and writes a run.log line.
bool WriteConfigFile(const ConfigRecord& record);
// Config back to all zeros, as before the file is read.
void ResetConfig();
