// The one graphics device, the game window that shows it, and the choice
// of resolution and window mode.
//
// The game is laid out in a 1280 x 1024 (5:4) design space. The chosen
// resolution is the size of the window's client area (or, in full screen,
// of the picture's detail); the back buffer is the largest 5:4 rectangle
// inside it, so ScaleX equals ScaleY and every layout keeps its proportions
// on any screen. The platform shows the back buffer centred in the window
// or on the screen with dark bars beside it, and maps the pointer back
// through the same fit.
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"

constexpr int RESOLUTION_COUNT = 6;      // indices 0..5 of the resolution table
constexpr int MAX_DISPLAY_MODES = 100;   // pairs per row of the mode list
constexpr int MODE_ROW_REFERENCE = 0;
constexpr int MODE_ROW_HARDWARE = 1;
constexpr int SWAP_EFFECT_COPY = 3;

// Presentation parameters, kept for the whole run.
struct PresentParameters {
    int32_t BackBufferWidth = 0, BackBufferHeight = 0;   // 5:4, inside the screen size
    int32_t BackBufferFormat = 0;
    int32_t BackBufferCount = 0, MultiSampleType = 0;
    int32_t SwapEffect = SWAP_EFFECT_COPY;
    int32_t Windowed = 1;
    int32_t ScreenWidth = 0, ScreenHeight = 0;   // the chosen resolution: the window's client area
};

// One row of the display-mode list: distinct sizes in the order first met.
struct ModeRow {
    int32_t Count = 0;
    int32_t Width[MAX_DISPLAY_MODES] = {};
    int32_t Height[MAX_DISPLAY_MODES] = {};
};

extern PresentParameters d3dpp;
extern DisplayModeInfo DesktopMode;
extern ModeRow DisplayModes[2];
extern bool DeviceExists;
extern bool UsingReferenceDevice;
extern int32_t FormOuterWidth, FormOuterHeight;   // what the resize event restores

// The resolution table: index 0 is the desktop; outside 0..5 gives 0 x 0
// and "".
void ResolutionSize(int index, int32_t* width, int32_t* height);
std::string ResolutionName(int index);
// 128, 256 or 512 by the diagonal of the resolution.
int32_t TextureSizeForResolution(int index);
// The back buffer for a screen of w x h: the largest 5:4 rectangle inside
// it, in whole steps of 5 x 4 pixels so that width / 1280 and height / 1024
// are the same factor (1920 x 1080 gives 1350 x 1080, 1024 x 768 gives
// 960 x 768). 0 x 0 when the screen is smaller than one step.
void DesignBackBufferSize(int32_t w, int32_t h, int32_t* backBufferWidth, int32_t* backBufferHeight);

// Fills the mode list from the platform's display modes.
void EnumerateDisplayModes();
// Adds a size to a row unless it is there or the row is full.
void AddDisplayMode(int row, int32_t width, int32_t height);
// In a window: strictly inside the desktop; in full screen: in the row.
bool IsResolutionAvailable(int row, int32_t width, int32_t height);
bool IsHardwareDeviceAvailable();
// The resolution to use in a window for the one asked for: itself when it
// fits strictly inside the desktop, else the default 1280 x 1024 or the
// next smaller size that fits, else 0 (the desktop).
int WindowResolutionFor(int index);
// The resolution to use in full screen: itself when the display lists it,
// else 0 (the desktop).
int FullScreenResolutionFor(int index);
// The installed platform version code; 0 where it cannot be read.
int32_t GetDirectXVersion();

// Start-up presentation parameters, then the screen factors and what is
// laid out on them. A resolution the display cannot show (not listed for
// full screen, not strictly inside the desktop for a window) falls back as
// WindowResolutionFor / FullScreenResolutionFor say, with a run.log line;
// the desktop setting (0) is used as it is.
void SetStartupParameters();
// Options change: parameters with the availability test; an unusable
// resolution becomes 0 ("DESKTOP") in the settings.
void SetNewd3dpp();
// Sets the screen factors from d3dpp, then runs the screen-factors hook.
void ApplyScreenFactors();

bool CreateGraphicsDevice();
// Sizes and centres the window so its client area is width x height.
bool SetFormSize(int32_t width, int32_t height);
void AdjustWindow();
void ForceReset();
void ForceResetLight();
// Alt+Enter: full screen on or off at once, with a full reset, saved in
// config.dat with the rest of the file as it stands. Going to full screen
// keeps the resolution when the display lists it (else the desktop); going
// back to a window restores the window's resolution of before.
void ToggleFullScreen();
// Run after every message pump of a frame: Alt+Enter pressed (Return going
// down while Alt is held) toggles full screen once per press.
void FullScreenKeyCheck();
bool TryResetDevice();
void ResetDevice();
void RenderPrepare();
void SetSystemCursorVisible(bool visible);

// Start-up steps of the display: version check, device object, modes,
// parameters, device, device states, window, render prepare. False (with
// the critical run.log line written) when the game cannot go on.
bool InitializeGraphics();
// The application end: releases the device.
void ReleaseGraphics();

// Called after every reset to rebuild what follows the back-buffer size
// (the menus' buttons); the game-screen buttons are rebuilt directly.
void SetAfterResetHook(void (*hook)());
// Called whenever the screen factors change, so what is laid out on them
// (the board) follows; the start-up sequence sets it.
void SetScreenFactorsHook(void (*hook)());

void ResetDeviceState();
