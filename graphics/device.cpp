/*
 * Chooses the screen size and window mode, creates and resets the graphics device through the
 * Platform table, and keeps the results in d3dpp and the other globals. InitializeGraphics runs
 * the start-up order: list the display modes, read the desktop mode, set the start-up parameters
 * from Config, create the device, then size or maximise the window. The back buffer is the largest
 * 5:4 size inside the screen, and the screen factors follow it. ToggleFullScreen goes through
 * ForceReset, which rebuilds the parameters, resets the device, fits the window and re-creates the
 * buttons and fonts; the display settings are then saved.
 */
#include "graphics/device.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "diagnostics/config.h"
#include "diagnostics/ini.h"
#include "diagnostics/log.h"
#include "diagnostics/paths.h"
#include "graphics/buttons.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "graphics/window.h"
#include "graphics/window_style.h"

PresentParameters d3dpp;
DisplayModeInfo DesktopMode;
ModeRow DisplayModes[2];
bool DeviceExists = false;
bool UsingReferenceDevice = false;
int32_t FormOuterWidth = 0, FormOuterHeight = 0;

namespace {

// This is the first size the window fallback tries, stepping down from there.
constexpr int WINDOW_DEFAULT_RESOLUTION = 4;   // 1280 x 1024
constexpr int DESIGN_WIDTH_STEP = 5;           // 1280 x 1024 is 5:4
constexpr int DESIGN_HEIGHT_STEP = 4;

// Optional callbacks set by SetAfterResetHook and SetScreenFactorsHook; a null callback adds
// nothing.
void (*afterResetHook)() = nullptr;
void (*screenFactorsHook)() = nullptr;

// Alt+Enter: the key's latch, and the window's resolution while the game
// is in full screen (-1 before the first switch).
struct FullScreenKeyState {
    bool latch = false;
    int windowResolution = -1;
};
FullScreenKeyState fullScreenKey;

struct VersionEntry {
    const char* text;
    int32_t code;
};

// Exact version strings and their codes for GetDirectXVersion. A string that is not listed keeps
// the code computed from its digits.
const VersionEntry versionTable[] = {
    {"4.02.0095", 100},      {"4.03.00.1096", 200},   {"4.04.0068", 300},      {"4.04.0069", 301},
    {"4.05.00.0155", 500},   {"4.05.01.1721", 501},   {"4.05.01.1998", 502},   {"4.06.02.0436", 600},
    {"4.07.00.0700", 700},   {"4.07.00.0716", 701},   {"4.08.00.0400", 800},   {"4.08.01.0810", 810},
    {"4.08.01.0881", 811},   {"4.09.0000.0900", 900}, {"4.09.00.0900", 901},   {"4.09.0000.0901", 910},
    {"4.09.00.0901", 911},   {"4.09.0000.0902", 920}, {"4.09.00.0902", 921},   {"4.09.00.0904", 930},
    {"4.09.0000.0904", 931},
};

// The size and mode are copied from d3dpp as it stands, so d3dpp must be set before this is
// called.
DeviceParams CurrentDeviceParams(bool reference) {
    DeviceParams p;
    p.Width = d3dpp.BackBufferWidth;
    p.Height = d3dpp.BackBufferHeight;
    p.Windowed = d3dpp.Windowed != 0;
    p.Reference = reference;
    return p;
}

bool IsAcceptedFormat(int32_t format) {
    return format == FORMAT_R8G8B8 || format == FORMAT_A8R8G8B8 || format == FORMAT_X8R8G8B8;
}

// Screen size for a resolution setting: index 0 and sizes 0 x 0 mean the
// desktop.
void SizeForSetting(int index, int32_t* w, int32_t* h) {
    ResolutionSize(index, w, h);
    // Index 0, or an index outside the table (which ResolutionSize leaves at 0 x 0), falls back to
    // the desktop size.
    if (index == 0 || *w == 0 || *h == 0) {
        *w = DesktopMode.Width;
        *h = DesktopMode.Height;
    }
}

// The screen size and the 5:4 back buffer inside it.
void SetScreenSize(int32_t w, int32_t h) {
    d3dpp.ScreenWidth = w;
    d3dpp.ScreenHeight = h;
    DesignBackBufferSize(w, h, &d3dpp.BackBufferWidth, &d3dpp.BackBufferHeight);
}

// A window must lie strictly inside the desktop: one as large as the
// desktop would put its frame off the screen.
bool FitsInsideDesktop(int32_t w, int32_t h) { return w < DesktopMode.Width && h < DesktopMode.Height; }

bool IsModeListed(int row, int32_t w, int32_t h) {
    if (row < 0 || row > 1) return false;
    const ModeRow& r = DisplayModes[row];
    for (int i = 0; i < r.Count; ++i)
        if (r.Width[i] == w && r.Height[i] == h) return true;
    return false;
}

// A table size (indices 1..5) that a window or full screen can show.
bool TableSizeFits(int index, bool fullScreen) {
    if (index < 1 || index >= RESOLUTION_COUNT) return false;
    int32_t w, h;
    ResolutionSize(index, &w, &h);
    // Full screen checks the hardware row of listed modes, and a window checks that it fits inside
    // the desktop.
    return fullScreen ? IsModeListed(MODE_ROW_HARDWARE, w, h) : FitsInsideDesktop(w, h);
}

// The resolution the game starts with: the setting, or where the display
// cannot show it, its fallback (with a run.log line). The desktop is used
// as it is.
int StartupResolution(int index) {
    // The desktop setting needs no check.
    if (index == 0) return 0;
    bool full = Config.FullScreen;
    // Full screen has no fallback except the desktop (0), while a window steps down to a smaller
    // table size that fits.
    int usable = full ? FullScreenResolutionFor(index) : WindowResolutionFor(index);
    if (usable != index) {
        std::string name = ResolutionName(index);
        WriteRunLog("SetStartupParameters", "Resolution " + (name.empty() ? std::to_string(index) : name) +
                                                " can't be shown " + (full ? "in full screen" : "in a window") +
                                                "; using " + ResolutionName(usable));
    }
    return usable;
}

// config.dat as it stands, with the display settings of Config: settings a
// screen is still changing without having saved them stay as saved.
void SaveDisplaySettings() {
    ConfigRecord saved = Config;
    // When config.dat is missing, every field is written from Config.
    if (GameFileExists("config.dat")) ReadConfigFile(&saved);
    saved.FullScreen = Config.FullScreen;
    saved.ResolutionIndex = Config.ResolutionIndex;
    WriteConfigFile(saved);
}

// The device-owned objects and the window after a reset.
void RebuildAfterReset() {
    // Buttons are placed from the back buffer size and the scale factors, so they are prepared
    // again after every reset.
    PrepareButtons();
    CreateTextFonts();  // the system fonts follow the new screen size
    if (afterResetHook) afterResetHook();
}

}  // namespace

void ResolutionSize(int index, int32_t* w, int32_t* h) {
    // Index 0 is read from DesktopMode at call time, and an index out of range gives 0 x 0.
    static const int32_t sizes[RESOLUTION_COUNT][2] = {{0, 0},     {640, 480},   {800, 600},
                                                       {1024, 768}, {1280, 1024}, {1600, 1200}};
    *w = *h = 0;
    if (index < 0 || index >= RESOLUTION_COUNT) return;
    if (index == 0) {
        *w = DesktopMode.Width;
        *h = DesktopMode.Height;
        return;
    }
    *w = sizes[index][0];
    *h = sizes[index][1];
}

std::string ResolutionName(int index) {
    static const char* const names[RESOLUTION_COUNT] = {"DESKTOP",  "640x480",   "800x600",
                                                        "1024x768", "1280x1024", "1600x1200"};
    if (index < 0 || index >= RESOLUTION_COUNT) return "";
    return names[index];
}

void DesignBackBufferSize(int32_t w, int32_t h, int32_t* bw, int32_t* bh) {
    // For a 1920 x 1080 screen, min(384, 270) = 270 steps gives a 1350 x 1080 back buffer.
    int32_t steps = std::min(w / DESIGN_WIDTH_STEP, h / DESIGN_HEIGHT_STEP);
    // Negative sizes give 0 x 0.
    if (steps < 0) steps = 0;
    *bw = steps * DESIGN_WIDTH_STEP;
    *bh = steps * DESIGN_HEIGHT_STEP;
}

int32_t TextureSizeForResolution(int index) {
    int32_t w, h;
    ResolutionSize(index, &w, &h);
    // The screen diagonal: 640 x 480 (800) keeps the small pictures,
    // 1024 x 768 (1280) the authored size, 1280 x 1024 (1639) the large.
    double d = std::sqrt(double(w) * w + double(h) * h);
    if (d < 950) return 128;
    if (d < 1300) return 256;
    return 512;
}

void AddDisplayMode(int row, int32_t w, int32_t h) {
    if (row < 0 || row > 1) return;
    ModeRow& r = DisplayModes[row];
    for (int i = 0; i < r.Count; ++i)
        if (r.Width[i] == w && r.Height[i] == h) return;
    // Duplicate modes are ignored, and once a row holds MAX_DISPLAY_MODES entries further modes
    // are dropped.
    if (r.Count >= MAX_DISPLAY_MODES) return;
    r.Width[r.Count] = w;
    r.Height[r.Count] = h;
    r.Count++;
}

void EnumerateDisplayModes() {
    TraceEnter("EnumerateDisplayModes()");
    DisplayModes[0] = ModeRow();
    DisplayModes[1] = ModeRow();
    // A platform without GetModeCount lists no modes, which leaves full screen only the desktop
    // setting.
    int count = Platform.GetModeCount ? Platform.GetModeCount() : 0;
    // Without a hardware device, the hardware row stays empty.
    bool hardware = IsHardwareDeviceAvailable();
    for (int i = 0; i < count; ++i) {
        DisplayModeInfo m;
        if (!Platform.GetMode(i, &m) || !IsAcceptedFormat(m.Format)) continue;
        // Full screen shows the desktop's own mode with the back buffer
        // scaled into it, so every listed mode suits both renderers.
        if (hardware) AddDisplayMode(MODE_ROW_HARDWARE, m.Width, m.Height);
        AddDisplayMode(MODE_ROW_REFERENCE, m.Width, m.Height);
    }
    TraceExit("OK");
}

bool IsResolutionAvailable(int row, int32_t w, int32_t h) {
    // The row is consulted only in full screen.
    if (!Config.FullScreen) return FitsInsideDesktop(w, h);
    return IsModeListed(row, w, h);
}

// On a 1280 x 1024 desktop, setting 4 (1280 x 1024) does not fit strictly inside, so the search
// from 4 downward returns 3 (1024 x 768).
int WindowResolutionFor(int index) {
    if (TableSizeFits(index, false)) return index;
    for (int i = WINDOW_DEFAULT_RESOLUTION; i >= 1; --i)
        if (TableSizeFits(i, false)) return i;
    // When no table size fits, the result is 0, the desktop.
    return 0;
}

int FullScreenResolutionFor(int index) { return TableSizeFits(index, true) ? index : 0; }

bool IsHardwareDeviceAvailable() {
    return Platform.IsHardwareAvailable && Platform.IsHardwareAvailable();
}

int32_t GetDirectXVersion() {
    std::string version = ReadMachineRegistryString("Software\\Microsoft\\DirectX", "Version");
    // A string of four or more characters is first coded as its third and fourth characters times
    // 100, and an exact table match then overrides that. For example, "4.09.00.0904" first gives
    // 900, then 930 from the table. Shorter strings give 0.
    int32_t code = version.size() >= 4 ? std::atoi(version.substr(2, 2).c_str()) * 100 : 0;
    for (const VersionEntry& e : versionTable)
        if (version == e.text) code = e.code;
    return code;
}

void ApplyScreenFactors() {
    // The screen factors follow the back buffer, not the screen.
    SetScreenFactors(d3dpp.BackBufferWidth, d3dpp.BackBufferHeight);
    if (screenFactorsHook) screenFactorsHook();
}

void SetStartupParameters() {
    d3dpp = PresentParameters();
    d3dpp.Windowed = Config.FullScreen ? 0 : 1;
    d3dpp.SwapEffect = SWAP_EFFECT_COPY;
    d3dpp.BackBufferFormat = DesktopMode.Format;
    // The start-up index is corrected before sizing, and the corrected value is written back into
    // Config.
    Config.ResolutionIndex = StartupResolution(Config.ResolutionIndex);
    int32_t w, h;
    SizeForSetting(Config.ResolutionIndex, &w, &h);
    SetScreenSize(w, h);
    ApplyScreenFactors();
}

// Unlike SetStartupParameters, this keeps the rest of d3dpp. When the setting cannot be shown, it
// drops straight to the desktop instead of stepping down.
void SetNewd3dpp() {
    d3dpp.Windowed = Config.FullScreen ? 0 : 1;
    d3dpp.SwapEffect = SWAP_EFFECT_COPY;
    d3dpp.BackBufferFormat = DesktopMode.Format;
    int32_t w, h;
    ResolutionSize(Config.ResolutionIndex, &w, &h);
    // In a window, IsResolutionAvailable checks only the desktop fit and ignores the hardware row.
    if (!IsResolutionAvailable(MODE_ROW_HARDWARE, w, h)) {
        Config.ResolutionIndex = 0;
        w = DesktopMode.Width;
        h = DesktopMode.Height;
    }
    SetScreenSize(w, h);
    ApplyScreenFactors();
    // The system cursor shows only in a window.
    SetSystemCursorVisible(d3dpp.Windowed != 0);
}

bool CreateGraphicsDevice() {
    TraceEnter("CreateGraphicsDevice()");
    bool windowed = d3dpp.Windowed != 0;
    MainFormStyle.ControlBox(windowed);
    // data.ini values come back upper-cased, so "true" in any case counts.
    bool reference = ReadIniValue("data.ini", "Force Reference Rasterizer (REF)") == "TRUE" ||
                     !IsHardwareDeviceAvailable();
    // If creating the reference device fails, a hardware device is tried anyway.
    if (reference && Platform.CreateDevice(CurrentDeviceParams(true))) {
        DeviceExists = true;
        UsingReferenceDevice = true;
        TraceExit("OK");
        return true;
    }
    bool ok = Platform.CreateDevice(CurrentDeviceParams(false));
    DeviceExists = ok;
    UsingReferenceDevice = false;
    SetSystemCursorVisible(windowed);
    TraceExit("OK");
    return ok;
}

// Sets the outer size, measures how far the client area falls short, and grows the outer size by
// that difference. For example, asking 800 x 600 might give a 784 x 561 client area, so the second
// call sets 816 x 639.
bool SetFormSize(int32_t w, int32_t h) {
    Platform.SetWindowOuterSize(w, h);
    int cw = 0, ch = 0, ow = 0, oh = 0;
    Platform.GetWindowClientSize(&cw, &ch);
    Platform.GetWindowOuterSize(&ow, &oh);
    Platform.SetWindowOuterSize(ow + (w - cw), oh + (h - ch));
    Platform.GetWindowClientSize(&cw, &ch);
    Platform.GetWindowOuterSize(&ow, &oh);
    FormOuterWidth = ow;
    FormOuterHeight = oh;
    // Success means the client area matches exactly, and the window is centred either way.
    bool ok = cw == w && ch == h;
    if (ok)
        WriteRunLog("SetFormSize(Function)",
                    "Resolution is set to " + std::to_string(w) + "x" + std::to_string(h) + " Window mode");
    else
        WriteRunLog("SetFormSize(Function) ", "Can't set correct window resolution!");
    int left = DesktopMode.Width / 2 - ow / 2;
    int top = DesktopMode.Height / 2 - oh / 2;
    // A window larger than the desktop is placed at the top-left corner instead of at a negative
    // position.
    Platform.SetWindowPosition(left < 0 ? 0 : left, top < 0 ? 0 : top);
    return ok;
}

void AdjustWindow() {
    if (d3dpp.Windowed == 0) {
        if (!Platform.IsWindowMaximised()) Platform.SetWindowMaximised(true);
        MainFormStyle.Titlebar(false);
        MainFormStyle.Sizable(false);
        return;
    }
    MainFormStyle.Titlebar(true);
    MainFormStyle.Sizable(true);
    Platform.SetWindowMaximised(false);
    // Pending window events are processed after leaving the maximised state and before the window
    // is sized.
    DoEvents();
    SetFormSize(d3dpp.ScreenWidth, d3dpp.ScreenHeight);
    // The window is sizable only while it is being sized.
    MainFormStyle.Sizable(false);
}

// New parameters come first, because the device reset and AdjustWindow read d3dpp. Screen slots
// are released before the reset and created again by RenderPrepare afterwards.
void ForceReset() {
    SetNewd3dpp();
    Platform.ReleaseScreenSlots();
    MainFormStyle.ControlBox(d3dpp.Windowed != 0);
    if (DeviceExists) Platform.ResetDevice(CurrentDeviceParams(UsingReferenceDevice));
    AdjustWindow();
    RenderPrepare();
    RebuildAfterReset();
}

void ToggleFullScreen() {
    bool toFullScreen = !Config.FullScreen;
    // The window setting is remembered on the way into full screen and restored on the way out, so
    // a 1024 x 768 window comes back at that size even when full screen fell back to the desktop
    // (0).
    if (toFullScreen) fullScreenKey.windowResolution = Config.ResolutionIndex;
    int windowResolution =
        fullScreenKey.windowResolution >= 0 ? fullScreenKey.windowResolution : Config.ResolutionIndex;
    Config.FullScreen = toFullScreen;
    Config.ResolutionIndex =
        toFullScreen ? FullScreenResolutionFor(Config.ResolutionIndex) : WindowResolutionFor(windowResolution);
    ForceReset();
    // Saved after the reset, so the stored values are the ones actually in use, fallbacks
    // included.
    SaveDisplaySettings();
}

void FullScreenKeyCheck() {
    // The latch clears only once Return is released, so holding Alt+Enter toggles once.
    if (!Input.Keys[KEY_RETURN]) fullScreenKey.latch = false;
    if (!Input.Keys[KEY_RETURN] || !Input.Keys[KEY_ALT] || fullScreenKey.latch || !DeviceExists) return;
    fullScreenKey.latch = true;
    ToggleFullScreen();
}

// Runs the same slot, device and rebuild steps as ForceReset, but leaves d3dpp and the window as
// they are.
void ForceResetLight() {
    Platform.ReleaseScreenSlots();
    if (DeviceExists) Platform.ResetDevice(CurrentDeviceParams(UsingReferenceDevice));
    RenderPrepare();
    RebuildAfterReset();
}

bool TryResetDevice() {
    // Only a device that reports itself resettable is reset. The result is false in either case.
    if (DeviceExists && Platform.GetDeviceStatus() == DEVICE_RESETTABLE) ForceResetLight();
    return false;
}

void ResetDevice() { TryResetDevice(); }

void RenderPrepare() {
    // Creates screen slots 0 and 1 and clears the target to black.
    Platform.CreateScreenSlot(0);
    Platform.CreateScreenSlot(1);
    Platform.Clear(0x00000000u);
}

void SetSystemCursorVisible(bool visible) {
    if (Platform.ShowSystemCursor) Platform.ShowSystemCursor(visible);
}

bool InitializeGraphics() {
    int32_t version = GetDirectXVersion();
    // A low or unknown version only adds a run_pnt.log line, and start-up continues.
    if (version < 810) WritePointLog("MainError", std::to_string(version));
    // Without a CreateDevice entry in the platform table no device can be made, so start-up stops
    // here.
    if (!Platform.CreateDevice) {
        WriteRunLog("ROOTFORM", "Can't creat Direct3D object", true);
        return false;
    }
    // Modes are listed before the start-up setting is checked against them.
    EnumerateDisplayModes();
    Platform.GetDesktopMode(&DesktopMode);
    SetStartupParameters();
    if (!CreateGraphicsDevice()) {
        WriteRunLog("ROOTFORM", "Can't creat Direct3D device " + std::to_string(-2005530518), true);
        return false;
    }
    if (d3dpp.Windowed != 0) {
        MainFormStyle.Titlebar(true);
        // Unlike AdjustWindow, this path never makes the window sizable while sizing it.
        MainFormStyle.Sizable(false);
        SetFormSize(d3dpp.ScreenWidth, d3dpp.ScreenHeight);
    } else {
        Platform.SetWindowMaximised(true);
        MainFormStyle.Titlebar(false);
        MainFormStyle.Sizable(false);
    }
    Platform.ShowWindow();
    RenderPrepare();
    return true;
}

void ReleaseGraphics() {
    // A second call does nothing, because DeviceExists is already cleared.
    if (!DeviceExists) return;
    Platform.ReleaseScreenSlots();
    Platform.ReleaseDevice();
    DeviceExists = false;
}

void SetAfterResetHook(void (*hook)()) { afterResetHook = hook; }
void SetScreenFactorsHook(void (*hook)()) { screenFactorsHook = hook; }

// Returns every global of this file to its initial value, the hooks and the Alt+Enter state
// included.
void ResetDeviceState() {
    d3dpp = PresentParameters();
    DesktopMode = DisplayModeInfo();
    DisplayModes[0] = ModeRow();
    DisplayModes[1] = ModeRow();
    DeviceExists = false;
    UsingReferenceDevice = false;
    FormOuterWidth = FormOuterHeight = 0;
    afterResetHook = nullptr;
    screenFactorsHook = nullptr;
    fullScreenKey = FullScreenKeyState();
}
