// The game frame: one call per pass of the game loop advances the board by
// the time elapsed, draws the game screen and decides the level flow.
// Provisional: background, HUD texts, the six buttons, the board and its
// cell pass; banners, tips, bonuses and the shop join it later.
#pragma once

#include <cstdint>
#include <string>

extern bool TimeUp;
extern bool GameOverShowing;
extern bool AllGold;
extern bool LevelComplete;
extern bool LevelCompleteAnim;
extern int32_t LevelCompleteFrame;
extern int32_t LevelCompletePulse;
extern double LevelCompletePending;
extern int32_t HighlightTurns;
extern double HighlightAngle;
extern double FrameRate, FrameRateAvg;
// Life-gain slots 1..10 of the hearts (entry 0 unused): a slot at 1 slides
// a new heart into the row; LivesShown counts it once it is home.
constexpr int LIFE_SLOT_COUNT = 10;
extern int32_t LifeSlot[LIFE_SLOT_COUNT + 1];
extern double LifeProgress[LIFE_SLOT_COUNT + 1];
extern double LifeOffset[LIFE_SLOT_COUNT + 1];

// A life was won (Lives has been raised): a heart slides into the row.
void StartLifeGain();

void GameFrame();
// Flies the board in (mode 1) or out (mode 0).
void LevelTransition(int mode);
// The step between two levels.
void BetweenLevels();
void RestartLevel();
void NextLevel();
// Begins play on the board in memory: fills it, grows the items in, clears
// the selection, the level's end and the move scan, and restarts the frame
// and hourglass clocks. The main loop calls it for the board the menu prepared.
void BeginLevelPlay();
// The one level start: loads CurrentLevel (kept within 1..65), begins play
// on it and flies it in. A level whose files fail to load sends the player
// back to the menu (LeaveToMenu; run.log names the files).
void StartLevel();
// The per-pass settings of the level flow (main loop, each outer pass).
void ResetLevelFlow();

// The HUD's time text: "Time Left: " and MM:SS of round(TimeLeft x LevelSeconds).
std::string TimeLeftText();

void ResetGameFrameState();
