// The options screen: full screen or window, the resolution, and the
// volume and on/off switch of the sound effects and of the music.
#pragma once

// Options screen widget codes.
enum OptionsCode : int {
    OPT_CHECK_BOX = 0,
    OPT_RESOLUTION_LABEL = 1,
    OPT_SOUND_LABEL = 2,
    OPT_MUSIC_LABEL = 3,
    OPT_FULL_SCREEN_LABEL = 4,
    OPT_OK = 5,
    OPT_RESOLUTION_DOWN = 6,
    OPT_RESOLUTION_UP = 7,
    OPT_SOUND_DOWN = 8,
    OPT_SOUND_UP = 9,
    OPT_MUSIC_DOWN = 10,
    OPT_MUSIC_UP = 11,
    OPT_CHECK_MARK = 12,
    OPT_RESOLUTION_NAME = 14,
    OPT_SOUND_BAR = 15,
    OPT_MUSIC_BAR = 16,
};

// The options screen; leaves on "OK" (saving, with a question when the
// display changed) or Escape (nothing saved).
void Options();
// Moves Config.ResolutionIndex by delta (-1, 0, +1) to the next mode this
// display can show in the chosen window or full screen; after a full
// cycle without one, the index it started from stays.
void StepResolution(int delta);
// Writes Config to "/config.dat"; when the display settings differ from
// the file's, resets the display first. False when the file cannot be written.
bool SaveConfig();
// The volumes and switches of Config, applied to the sound and the music now.
void ApplyVolumes();
// One step of a volume (0.01 up or down, kept within 0..1).
double StepVolume(double volume, int direction);
