/*
 * Runs the options screen: each pass redraws the widgets from Config, and a click on the hovered
 * widget changes Config. Volume and switch changes are applied to the sound at once; display
 * changes wait for a save. A held volume button repeats through the window timer and the
 * file-scope OptionsState, which TakeClick fills and RepeatVolumeButton clears when the left
 * button is released. "OK" goes through Close, which saves, or after a question restores only the
 * display fields from the file. Leaving any other way reads the file back into Config and
 * reapplies the volumes.
 */
#include "screens/options.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "diagnostics/app_state.h"
#include "diagnostics/config.h"
#include "diagnostics/log.h"
#include "diagnostics/maths.h"
#include "graphics/device.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "graphics/textures.h"
#include "graphics/window.h"
#include "screens/dialog.h"
#include "screens/widgets.h"
#include "sound/music.h"
#include "sound/sfx.h"

namespace {

// The wait before the first repeat, and the interval the timer is set back to on release so the
// next hold starts slow again.
constexpr double REPEAT_START_MS = 500;   // the volume buttons' first repeat
constexpr double REPEAT_LEAST_MS = 30;    // the repeat halves down to this
constexpr uint32_t TEXT_COLOUR = 0xFFF6EBD0u;

// Shared by TakeClick, which starts a hold, and RepeatVolumeButton, which repeats and ends it;
// Options resets it on each entry.
struct OptionsState {
    int heldButton = -1;     // the volume button being held, -1 none
    // Set by each timer tick and cleared when a step is taken, so a tick that comes while the
    // pointer is off the button waits until the pointer is back.
    bool repeatDue = false;  // the repeat timer's tag: "End" once it has ticked
};
OptionsState os;

// Relies on the four volume codes being consecutive in the enum: sound down, sound up, music down,
// music up (8..11).
bool IsVolumeButton(int code) { return code >= OPT_SOUND_DOWN && code <= OPT_MUSIC_UP; }

// Index 0 counts as usable whenever full screen is on, without the size check; every other index
// needs its width and height available in the hardware mode list.
bool Usable(int index) {
    if (index == 0 && Config.FullScreen) return true;
    int32_t w = 0, h = 0;
    ResolutionSize(index, &w, &h);
    return IsResolutionAvailable(MODE_ROW_HARDWARE, w, h);
}

// Only the three display fields are compared, so a change of volumes or sound switches alone never
// triggers the question in Close or the reset in SaveConfig.
bool DisplayDiffers(const ConfigRecord& a, const ConfigRecord& b) {
    return a.FullScreen != b.FullScreen || a.ResolutionIndex != b.ResolutionIndex || a.QualityLevel != b.QualityLevel;
}

// One step of a volume button, and the new volume applied at once.
void StepVolumeButton(int code) {
    // Any code other than the two sound buttons steps the music, so callers pass only codes that
    // pass IsVolumeButton.
    if (code == OPT_SOUND_DOWN || code == OPT_SOUND_UP)
        Config.SoundVolume = StepVolume(Config.SoundVolume, code == OPT_SOUND_UP ? 1 : -1);
    else
        Config.MusicVolume = StepVolume(Config.MusicVolume, code == OPT_MUSIC_UP ? 1 : -1);
    // Makes the new volume heard immediately, before anything is saved.
    ApplyVolumes();
}

// ---- drawing ---------------------------------------------------------------

void DrawLabel(int code, const std::string& caption, const Rect& r, bool hovered, int align = ALIGN_LEFT) {
    // The highlight comes from the caller rather than SetWidget's result, so a label can light
    // together with its partner widget.
    SetWidget(code, caption, r);
    uint32_t colour = hovered ? HOVERED_COLOUR : TEXT_COLOUR;
    DrawBitmapText(caption, r, 0.7, colour, colour, 0, align, false);
}

// A round button from the button pictures: the minus, or the cross turned
// into a plus; lit while hovered, pressed while held.
void DrawRoundButton(int code, const Rect& r, bool plus) {
    // The button state indexes the picture set: 0 plain, 1 hovered, 2 hovered with the mouse down.
    bool hovered = SetWidget(code, plus ? "+" : "-", r);
    int state = hovered ? (IsMouseDown() ? 2 : 1) : 0;
    int set = plus ? BSET_CROSS : BSET_LINE;
    int32_t side = std::min(r.right - r.left, r.bottom - r.top);
    // The largest square centred in r: for r from (100,50) to (200,110), side is 60 and the square
    // runs from (120,50) to (180,110).
    Rect square = MakeRect((r.left + r.right - side) / 2, (r.top + r.bottom - side) / 2, (r.left + r.right + side) / 2,
                           (r.top + r.bottom + side) / 2);
    SpriteDraw s;
    s.SrcRight = 255;
    s.SrcBottom = 255;
    // Scaled so a 256-pixel picture fills side pixels; the plus is the cross turned by a quarter
    // of pi about the point (side/2, side/2).
    s.ScaleX = s.ScaleY = float(side / 256.0);
    s.CentreX = s.CentreY = float(side / 2.0);
    s.Rotation = plus ? float(PI / 4) : 0.0f;
    s.TransX = float(square.left);
    s.TransY = float(square.top);
    DrawSprite(ButtonImages[set][state], s);
}

void DrawArrow(int code, const Rect& r, const char* arrow) {
    bool hovered = SetWidget(code, arrow, r);
    uint32_t colour = hovered ? HOVERED_COLOUR : 0xFFE8C070u;
    DrawBitmapText(arrow, r, 0.8, colour, colour, 0, ALIGN_CENTRE, false);
}

// Uses the same rect as DrawOptions' check box. The square takes the shorter edge, is centred
// across and sits at the box's top; the border is 3 units scaled, never under 2 pixels. The tick
// is drawn only while full screen is on.
void DrawCheckBox(bool hovered) {
    Rect box = PercentRect(14, 34, 22, 40);
    int32_t side = std::min(box.right - box.left, box.bottom - box.top);
    Rect square = MakeRect(box.left + (box.right - box.left - side) / 2, box.top, box.left + (box.right - box.left + side) / 2,
                           box.top + side);
    int32_t band = std::max(2, RoundHalfEven(3 * ScaleX));
    DrawBox(square, band, hovered ? 0xFFFFF0C0u : 0xFFC89A48u, 0x90000000u);
    if (!Config.FullScreen) return;
    // The mark (128 x 128) stands a little out of the box, as a hand-drawn tick does.
    Rect mark = MakeRect(square.left, square.top - side / 4, square.right + side / 4, square.bottom);
    DrawTextureInRect(TipImages[0], mark, 1, 128, 0);
}

// A volume bar filled in proportion, or "Mute" while switched off.
void DrawVolumeBar(int code, const Rect& r, double volume, bool on) {
    // While the channel is on, the bar registers with an empty caption; the fill is the only
    // display.
    SetWidget(code, on ? "" : "Mute", r);
    if (!on) {
        DrawBitmapText("Mute", r, 0.7, 0xFFB0A090u, 0xFFB0A090u, 0, ALIGN_CENTRE, false);
        return;
    }
    int32_t band = std::max(1, RoundHalfEven(2 * ScaleX));
    DrawBox(r, band, 0xFFC89A48u, 0x90000000u);
    // The volume is clamped to 0..1 before scaling: a 200-pixel bar at volume 0.37 fills 74
    // pixels. Nothing is filled when this rounds to the left edge.
    int32_t filled = r.left + RoundHalfEven((r.right - r.left) * std::max(0.0, std::min(1.0, volume)));
    if (filled > r.left) DrawBox(MakeRect(r.left, r.top, filled, r.bottom), 0, 0, 0xFFE8B040u);
}

// A hint appears only while a channel is switched off, over that channel's bar or label; otherwise
// the text is empty. int() truncates the percent toward zero.
std::string VolumeTooltip(int code) {
    int sound = int(Config.SoundVolume * 100), music = int(Config.MusicVolume * 100);
    if (!Config.SoundOn && code == OPT_SOUND_BAR)
        return "Background sound volume is " + std::to_string(sound) + "|to turn SOUND ON - click 'Sound Volume' label";
    if (!Config.SoundOn && code == OPT_SOUND_LABEL)
        return "Background sound volume is " + std::to_string(sound) + "|to turn SOUND ON - click here";
    if (!Config.MusicOn && code == OPT_MUSIC_BAR)
        return "Background music volume is " + std::to_string(music) + "|to turn MUSIC ON - click 'Music Volume' label";
    if (!Config.MusicOn && code == OPT_MUSIC_LABEL)
        return "Background music volume is " + std::to_string(music) + "|to turn MUSIC ON - click here";
    return "";
}

bool Over(const Rect& r) { return IsPointerOver(r); }

// Widgets are registered anew every frame. The check box is registered twice, as the box and as
// the mark inside it, and TakeClick treats both the same.
void DrawOptions() {
    BeginWidgetFrame(-1);
    DrawTextBlock("OPTIONS", PercentRect(25, 20, 75, 28), 1.2, TEXT_COLOUR, 0xC0000000u, 3, ALIGN_CENTRE, 0, 1);
    Rect checkBox = PercentRect(14, 34, 22, 40), label = PercentRect(23, 34, 47, 40);
    // Hover is tested on the pointer before drawing, so the box and its label light together.
    bool fullHovered = Over(checkBox) || Over(label);
    SetWidget(OPT_CHECK_BOX, "", checkBox);
    SetWidget(OPT_CHECK_MARK, "", PercentRect(15, 34, 20, 40));
    DrawCheckBox(fullHovered);
    DrawLabel(OPT_FULL_SCREEN_LABEL, "Full Screen", label, fullHovered);
    Rect resolution = PercentRect(16, 42, 47, 48), name = PercentRect(55, 42, 78, 48);
    bool resolutionHovered = Over(resolution) || Over(name);
    DrawLabel(OPT_RESOLUTION_LABEL, "Resolution", resolution, resolutionHovered);
    DrawArrow(OPT_RESOLUTION_DOWN, PercentRect(48, 42, 53, 48), "<");
    DrawLabel(OPT_RESOLUTION_NAME, ResolutionName(Config.ResolutionIndex), name, resolutionHovered, ALIGN_CENTRE);
    DrawArrow(OPT_RESOLUTION_UP, PercentRect(79, 42, 84, 48), ">");
    Rect soundLabel = PercentRect(16, 52, 47, 58);
    DrawLabel(OPT_SOUND_LABEL, "Sound Volume", soundLabel, Over(soundLabel));
    DrawRoundButton(OPT_SOUND_DOWN, PercentRect(48, 52, 53, 58), false);
    DrawVolumeBar(OPT_SOUND_BAR, PercentRect(55, 52, 78, 57), Config.SoundVolume, Config.SoundOn);
    DrawRoundButton(OPT_SOUND_UP, PercentRect(79, 52, 84, 58), true);
    Rect musicLabel = PercentRect(16, 60, 47, 66);
    DrawLabel(OPT_MUSIC_LABEL, "Music Volume", musicLabel, Over(musicLabel));
    DrawRoundButton(OPT_MUSIC_DOWN, PercentRect(48, 60, 53, 66), false);
    DrawVolumeBar(OPT_MUSIC_BAR, PercentRect(55, 60, 78, 65), Config.MusicVolume, Config.MusicOn);
    DrawRoundButton(OPT_MUSIC_UP, PercentRect(79, 60, 84, 66), true);
    Rect ok = PercentRect(16, 73, 24, 79);
    DrawLabel(OPT_OK, "OK", ok, Over(ok), ALIGN_CENTRE);
    EndWidgetFrame(VolumeTooltip(HoveredItem));
}

// ---- input -----------------------------------------------------------------

// The volume buttons repeat while held: at once, then after 500 ms, and
// ever faster, halving the wait down to 30 ms.
void RepeatVolumeButton() {
    // Nothing to do unless TakeClick has recorded a held volume button.
    if (os.heldButton < 0) return;
    // On release the timer stops, its interval goes back to 500 ms, and the InputLatch that
    // TakeClick set is cleared.
    if (!Input.Buttons[BUTTON_LEFT]) {
        StopWindowTimer();
        SetWindowTimerInterval(REPEAT_START_MS);
        os.heldButton = -1;
        InputLatch = false;
        return;
    }
    // Each tick halves the wait, rounded down, with a floor of 30 ms: 500, 250, 125, 62, 31, then
    // 30 from there on.
    if (WindowTimerTicked()) {
        os.repeatDue = true;
        SetWindowTimerInterval(std::max(REPEAT_LEAST_MS, std::floor(WindowTimerInterval() / 2)));
    }
    // A step is taken only while the pointer is still over the held button.
    if (os.repeatDue && HoveredItem == os.heldButton) {
        os.repeatDue = false;
        StepVolumeButton(os.heldButton);
    }
}

// A click on a widget; true when the screen is to close.
bool TakeClick(int code) {
    // The latch is set on every click, including one on a widget with no action.
    InputLatch = true;
    switch (code) {
        case OPT_CHECK_BOX:
        case OPT_FULL_SCREEN_LABEL:
        case OPT_CHECK_MARK:
            // StepResolution(0) keeps the current index if it is usable in the new mode; otherwise
            // it searches downward, wrapping around.
            Config.FullScreen = !Config.FullScreen;
            StepResolution(0);
            break;
        case OPT_RESOLUTION_DOWN: StepResolution(-1); break;
        case OPT_RESOLUTION_UP:
        case OPT_RESOLUTION_LABEL:
        // The label and the resolution name step upward, as the right arrow does.
        case OPT_RESOLUTION_NAME: StepResolution(+1); break;
        case OPT_SOUND_LABEL:
            Config.SoundOn = !Config.SoundOn;
            ApplyVolumes();
            break;
        case OPT_MUSIC_LABEL:
            Config.MusicOn = !Config.MusicOn;
            ApplyVolumes();
            break;
        // The only code that closes the screen; the caller runs Close.
        case OPT_OK: return true;
        default:
            // The first step happens at once on the click. The timer then starts at 500 ms for
            // RepeatVolumeButton's repeats.
            if (IsVolumeButton(code)) {
                StepVolumeButton(code);
                os.heldButton = code;
                os.repeatDue = false;
                StartWindowTimer(REPEAT_START_MS);
            }
            break;
    }
    return false;
}

// "OK": saved at once when the display is as in the file; otherwise the
// player is asked first, and without "Apply" the display stays as it was.
void Close() {
    // The file is read fresh each time, so the comparison is against what is saved, not against
    // what the screen started with.
    ConfigRecord file;
    ReadConfigFile(&file);
    if (!DisplayDiffers(Config, file)) {
        SaveConfig();
        return;
    }
    int answer = AskDialog("You have made changes|If you want to keep changes|Click Apply", 10 * PercentX, 55 * PercentY,
                           "Apply", "Exit", false);
    // Only answer 1, the "Apply" button, saves; any other answer falls through to the restore.
    if (answer == 1) {
        SaveConfig();
        return;
    }
    // Only the display fields are restored. Volume and switch changes stay in Config and in the
    // sound, but are not written.
    Config.FullScreen = file.FullScreen;
    Config.ResolutionIndex = file.ResolutionIndex;
    Config.QualityLevel = file.QualityLevel;
}

}  // namespace

// Works in whole hundredths: 0.37 up gives round(38)/100 = 0.38. A value off the grid is snapped:
// 0.375 up gives round(38.5) = 39, so 0.39. The clamp keeps 1.0 up at 1.0 and 0.0 down at 0.0.
double StepVolume(double volume, int direction) {
    double v = std::round(volume * 100 + direction) / 100;
    return std::max(0.0, std::min(1.0, v));
}

// The switch and the volume go together, so a switched-off channel keeps its volume for when it is
// switched on again.
void ApplyVolumes() {
    SetSfxOptions(Config.SoundOn, Config.SoundVolume);
    SetMusicOptions(Config.MusicOn, Config.MusicVolume);
}

// A delta of 0 tests the current index first and then searches downward. The loop tries
// RESOLUTION_COUNT + 1 indices, and the wrap handles the one-step overshoot at either end. For
// example, with 4 modes, start 3 and delta +1, it tries 0, 1, 2, 3, 0.
void StepResolution(int delta) {
    int start = Config.ResolutionIndex;
    int step = delta == 0 ? -1 : delta;
    int index = start + delta;
    for (int tried = 0; tried <= RESOLUTION_COUNT; ++tried) {
        if (index > RESOLUTION_COUNT - 1) index = 0;
        if (index < 0) index = RESOLUTION_COUNT - 1;
        if (Usable(index)) {
            Config.ResolutionIndex = index;
            return;
        }
        index += step;
    }
    Config.ResolutionIndex = start;  // no mode of this display fits: keep what there was
}

// The reset is decided by comparing with the file before the write, and it happens whether or not
// the write then succeeds.
bool SaveConfig() {
    ConfigRecord file;
    ReadConfigFile(&file);
    if (DisplayDiffers(Config, file)) ForceReset();
    if (WriteConfigFile(Config)) return true;
    WriteRunLog("SaveConfig", "Can't write config.dat; the settings last until the game ends");
    return false;
}

// Config is reloaded from the file at entry, so the screen starts from the saved settings. The
// previous screen id is restored on every exit.
void Options() {
    ScreenId previous = CurrentScreen;
    CurrentScreen = SCREEN_OPTIONS;
    ReadConfigFile(&Config);
    ApplyVolumes();
    RenderInterval = 10;
    RenderEnabled = true;
    os = OptionsState();
    bool saved = false;
    while (!QuitApp) {
        // Escape skips Close, so saved stays false and the file's settings are reloaded below.
        if (EscapePressed()) break;
        // A pass that does not start skips drawing, the repeat and clicks alike.
        if (!StartMenuPass()) continue;
        if (RedrawDue()) DrawOptions();
        // Runs on every pass, not only on redraws, so a release of a held button is seen promptly.
        RepeatVolumeButton();
        if (ClickAvailable() && HoveredItem != NoWidget && TakeClick(HoveredItem)) {
            // saved is set even when the player picks "Exit" in Close, so the file is not reloaded
            // below and the unsaved volume changes stay in memory.
            Close();
            saved = true;
            break;
        }
        FinishMenuPass();
    }
    // Stops the repeat timer in case a volume button was still held when the loop ended.
    StopWindowTimer();
    if (!saved) {
        // Leaving without "OK" keeps the settings of the file.
        ReadConfigFile(&Config);
        ApplyVolumes();
    }
    CurrentScreen = previous;
}
