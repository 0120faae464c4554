/*
 * Drawing helpers, the frame present and the input queries, all built on the Platform hooks. Every
 * sprite draw funnels through DrawSprite, which does nothing while pixel work is off, so the
 * rectangle and texture helpers only build a SpriteDraw record. RenderScene draws the overlays,
 * then PresentIfUsable checks the device, presents, paces, counts and runs the present hook, and
 * only a successful present leads to the activity check. The file-local DrawState ds holds the
 * click and cheat latches, the cheat buffer and the timestamps; ResetDrawState returns it and the
 * globals to their start values.
 */
#include "graphics/draw.h"

#include <algorithm>
#include <cctype>

#include "diagnostics/app_state.h"
#include "diagnostics/clock.h"
#include "diagnostics/log.h"
#include "graphics/device.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "graphics/textures.h"
#include "graphics/window.h"
#include "sound/music.h"

bool PointerVisible = true;
int64_t FramesPresented = 0;
bool FramePacing = false;

namespace {

// The pause picture is redrawn at most once per 100 ms of Clock().
constexpr double PAUSED_REDRAW_MS = 100;
// A refresh rate outside 1..500 Hz falls back to 60 Hz.
constexpr int DEFAULT_REFRESH_HZ = 60;
constexpr int MAX_REFRESH_HZ = 500;

// Per-run state shared by the functions below; the -1e18 times make the first pause redraw and the
// first paced present start at once.
struct DrawState {
    bool wasActive = true;
    double lastPausedDraw = -1e18;
    bool clickLatch[BUTTON_COUNT] = {};
    bool cheatKeyLatch = false;
    std::string cheatTyped;
    double lastPresentMs = -1e18;   // real time of the last paced present
};

DrawState ds;

// The most text rows the cheat panel shows.
constexpr int CHEAT_PANEL_ROWS = 24;

// The display's refresh interval in ms; 60 Hz when the mode does not say.
double RefreshIntervalMs() {
    // For example, 75 Hz gives 13.33 ms, while 0 or 1000 Hz gives 60 Hz and 16.67 ms.
    int hz = DesktopMode.RefreshRate;
    if (hz <= 0 || hz > MAX_REFRESH_HZ) hz = DEFAULT_REFRESH_HZ;
    return 1000.0 / hz;
}

// Sleeps out what is left of the refresh interval since the last present,
// unless the present itself waited for the display.
void PaceFrame() {
    // Pacing needs both the counter and the sleep hook; without either, frames run unpaced.
    if (!FramePacing || !Platform.CounterMs || !Platform.SleepMs) return;
    if (Platform.PresentWaitsForDisplay && Platform.PresentWaitsForDisplay()) return;
    // For example, a last present at 1000 ms, an interval of 16.67 ms and a time of 1005 ms give a
    // sleep of 11.67 ms; the stamp is taken after the sleep.
    double wait = ds.lastPresentMs + RefreshIntervalMs() - Platform.CounterMs();
    if (wait > 0) Platform.SleepMs(wait);
    ds.lastPresentMs = Platform.CounterMs();
}

// Present with the device check: a lost device is reset or skipped.
bool PresentIfUsable() {
    if (!DeviceExists) return false;
    // A device that is not OK is reset and the frame is dropped, so RenderScene skips UpdateActive
    // for it.
    if (Platform.GetDeviceStatus() != DEVICE_OK) {
        ResetDevice();
        return false;
    }
    Platform.Present();
    PaceFrame();
    FramesPresented++;
    RunPresentHook();
    return true;
}

}  // namespace

Rect MakeRect(int32_t l, int32_t t, int32_t r, int32_t b) {
    Rect rect;
    rect.left = l;
    rect.top = t;
    rect.right = r;
    rect.bottom = b;
    return rect;
}

Rect PercentRect(double l, double t, double r, double b) {
    return MakeRect(RoundHalfEven(l * PercentX), RoundHalfEven(t * PercentY), RoundHalfEven(r * PercentX),
                    RoundHalfEven(b * PercentY));
}

Rect ScaledRect(double l, double t, double r, double b) {
    return MakeRect(RoundHalfEven(l * ScaleX), RoundHalfEven(t * ScaleY), RoundHalfEven(r * ScaleX),
                    RoundHalfEven(b * ScaleY));
}

// Clamps to 0..255 and then truncates, so 127.9 gives 127 and -4 gives 0.
int32_t Clamp255(double v) { return int32_t(std::max(0.0, std::min(255.0, v))); }

uint32_t ColorARGB(int32_t a, int32_t r, int32_t g, int32_t b) {
    // Each channel is masked to its low 8 bits, so 256 would wrap to 0; the draw helpers clamp
    // alpha first.
    return (uint32_t(a & 255) << 24) | (uint32_t(r & 255) << 16) | (uint32_t(g & 255) << 8) | uint32_t(b & 255);
}

void DrawSprite(int texture, const SpriteDraw& sprite) {
    if (!PixelWorkEnabled || texture == 0 || !Platform.DrawSprite) return;
    Platform.DrawSprite(texture, sprite);
}

void DrawFullScreen(int texture, int32_t& alpha, double zoom) {
    // The caller's alpha variable keeps the clamped value.
    alpha = Clamp255(alpha);
    SpriteDraw sd;
    sd.SrcRight = 1024;
    sd.SrcBottom = 1024;
    // The 1024-texel picture spans PercentX * 100 * zoom pixels; with PercentX 13.5 and zoom 1,
    // the scale is 1350 / 1024, about 1.318.
    sd.ScaleX = float(PercentX * zoom * 100 / 1024);
    sd.ScaleY = float(PercentY * zoom * 100 / 1024);
    sd.Colour = ColorARGB(alpha, 255, 255, 255);
    DrawSprite(texture, sd);
}

Rect ScreenPieceSource(const Rect& r) {
    // Back-buffer pixels go back to design pixels and then map 0..1279 onto 0..1024; with ScaleX
    // 1350/1280, a left edge of 675 gives 640, then 640 / 1279 * 1024 = 512.4, rounded to 512.
    return MakeRect(RoundHalfEven(r.left / ScaleX / 1279 * 1024), RoundHalfEven(r.top / ScaleY / 1023 * 1024),
                    RoundHalfEven(r.right / ScaleX / 1279 * 1024), RoundHalfEven(r.bottom / ScaleY / 1023 * 1024));
}

void DrawScreenPiece(int texture, const Rect& rect, int32_t& alpha) {
    alpha = Clamp255(alpha);
    Rect src = ScreenPieceSource(rect);
    SpriteDraw sd;
    sd.SrcLeft = src.left;
    sd.SrcTop = src.top;
    sd.SrcRight = src.right;
    sd.SrcBottom = src.bottom;
    // The piece is scaled by the back-buffer size over 1024 and placed at rect's top-left corner.
    sd.ScaleX = float(d3dpp.BackBufferWidth / 1024.0);
    sd.ScaleY = float(d3dpp.BackBufferHeight / 1024.0);
    sd.TransX = float(rect.left);
    sd.TransY = float(rect.top);
    sd.Colour = ColorARGB(alpha, 255, 255, 255);
    DrawSprite(texture, sd);
}

void DrawTexture256(int texture, const Rect& rect, int32_t& alpha) {
    alpha = Clamp255(alpha);
    SpriteDraw sd;
    sd.SrcRight = 256;
    sd.SrcBottom = 256;
    // For example, a rect 128 pixels wide gives a scale of 0.5.
    sd.ScaleX = float((rect.right - rect.left) / 256.0);
    sd.ScaleY = float((rect.bottom - rect.top) / 256.0);
    sd.TransX = float(rect.left);
    sd.TransY = float(rect.top);
    sd.Colour = ColorARGB(alpha, 255, 255, 255);
    DrawSprite(texture, sd);
}

void DrawTextureInRect(int texture, const Rect& rect, double zoom, int textureSize, double rotation) {
    // A size of zero or less draws nothing, which also keeps the scale division away from zero.
    int size = textureSize == -1 ? TextureSize : textureSize;
    if (size <= 0) return;
    SpriteDraw sd;
    sd.SrcRight = size - 1;
    sd.SrcBottom = size - 1;
    sd.ScaleX = float((rect.right - rect.left) * zoom / size);
    sd.ScaleY = float((rect.bottom - rect.top) * zoom / size);
    // The centre point sits 44% across and 37% down the scaled texture.
    sd.CentreX = float((size - 1) * 0.44 * sd.ScaleX);
    sd.CentreY = float((size - 1) * 0.37 * sd.ScaleY);
    sd.Rotation = float(rotation);
    sd.TransX = float(rect.left);
    sd.TransY = float(rect.top);
    DrawSprite(texture, sd);
}

namespace {

void DrawPlainPiece(int32_t l, int32_t t, int32_t r, int32_t b, uint32_t colour) {
    // Empty or inverted pieces are skipped, so DrawBox's zero-width sides cost nothing.
    if (r <= l || b <= t) return;
    SpriteDraw sd;
    sd.SrcRight = 3;
    sd.SrcBottom = 3;
    sd.ScaleX = float((r - l) / 3.0);
    sd.ScaleY = float((b - t) / 3.0);
    sd.TransX = float(l);
    sd.TransY = float(t);
    sd.Colour = colour;
    DrawSprite(PlainTexture, sd);
}

}  // namespace

void DrawBox(const Rect& r, int32_t border, uint32_t band, uint32_t fill) {
    // The band lies outside r: the top and bottom strips span the corners, and the left and right
    // strips only span r's height, so no corner is drawn twice; r (10,10,20,20) with border 2
    // gives a top strip of (8,8,22,10).
    if (border > 0) {
        DrawPlainPiece(r.left - border, r.top - border, r.right + border, r.top, band);        // top
        DrawPlainPiece(r.left - border, r.bottom, r.right + border, r.bottom + border, band);  // bottom
        DrawPlainPiece(r.left - border, r.top, r.left, r.bottom, band);                        // left
        DrawPlainPiece(r.right, r.top, r.right + border, r.bottom, band);                      // right
    }
    DrawPlainPiece(r.left, r.top, r.right, r.bottom, fill);
}

void DrawQuad(int texture, const QuadVertex& tl, const QuadVertex& tr, const QuadVertex& bl,
              const QuadVertex& br) {
    if (!PixelWorkEnabled || !Platform.DrawQuad) return;
    // The vertices are passed in TL, TR, BL, BR order, as the strip expects.
    QuadVertex v[4] = {tl, tr, bl, br};
    Platform.DrawQuad(texture, v);
}

QuadVertex MakeVertex(float x, float y, float z, float rhw, uint32_t diffuse, uint32_t specular, float tu,
                      float tv) {
    QuadVertex v;
    v.X = x;
    v.Y = y;
    v.Z = z;
    v.Rhw = rhw;
    v.Diffuse = diffuse;
    v.Specular = specular;
    v.Tu = tu;
    v.Tv = tv;
    return v;
}

void ClearScreen(uint32_t argb) {
    if (PixelWorkEnabled && Platform.Clear) Platform.Clear(argb);
}

namespace {

// The window is in the background: the pause picture, redrawn now and then,
// and a short rest so the game does not spin while nobody plays.
void ShowPausedScreen() {
    if (Clock() - ds.lastPausedDraw >= PAUSED_REDRAW_MS) {
        ds.lastPausedDraw = Clock();
        ClearScreen(0xFF000000u);
        int32_t alpha = 255;
        DrawFullScreen(MenuBackgrounds[3], alpha, 1);
        RenderScenePaused();
    }
    // This rest runs on every call, whether or not the picture was redrawn.
    SleepFor(10);
}

}  // namespace

void UpdateActive() {
    AppActive = Input.Active && !Input.Minimised;
    // Music pauses or resumes only when the activity state changes, not on every frame.
    if (AppActive != ds.wasActive) {
        ds.wasActive = AppActive;
        if (AppActive)
            ResumeMusAll();
        else
            PauseMusAll();
    }
    // A minimised window draws nothing, because nothing of it is visible.
    if (!AppActive && !Input.Minimised) ShowPausedScreen();
}

void RenderScene() {
    // Leaving to the menu skips the whole frame, including the present.
    if (LeaveToMenu) return;
    CheatKeyboardCheck();
    DrawCheatOverlay();
    DrawPointer();
    // A quit request stops the frame after the overlays are drawn but before anything is
    // presented.
    if (QuitApp) return;
    TraceEnter("RenderScene()");
    MusicTickIfDue();
    // UpdateActive may draw the pause screen, which presents through RenderScenePaused; that
    // function never calls UpdateActive, so the calls do not loop.
    if (PresentIfUsable()) UpdateActive();
    DoEvents();
    FullScreenKeyCheck();  // between frames: the next one is drawn on the new back buffer
    TraceExit("OK");
}

void RenderScenePaused() {
    if (QuitApp) return;
    TraceEnter("RenderScenePaused()");
    MusicTickIfDue();
    PresentIfUsable();
    DoEvents();
    FullScreenKeyCheck();
    TraceExit("OK");
}

namespace {

void CopyScreenSlot(int slot, bool save) {
    // An out-of-range slot or a missing device does nothing; a lost device is reset instead of
    // copied.
    if (slot < 0 || slot >= MAX_SCREEN_SLOTS || !DeviceExists) return;
    if (Platform.GetDeviceStatus() != DEVICE_OK) {
        ResetDevice();
        return;
    }
    Platform.CopyScreen(slot, save);
}

}  // namespace

void BufferSave(int slot) {
    TraceEnter("BufferSave()");
    CopyScreenSlot(slot, true);
    TraceExit("OK");
}

void BufferRestore(int slot) {
    TraceEnter("BufferRestore()");
    CopyScreenSlot(slot, false);
    TraceExit("OK");
}

// The pointer as a one-pixel box; at the largest coordinate the box is
// empty rather than wrapping round to the smallest.
Rect GetPointerRect() {
    int32_t x = Input.PointerX, y = Input.PointerY;
    return MakeRect(x, y, x < INT32_MAX ? x + 1 : x, y < INT32_MAX ? y + 1 : y);
}

void GetPointerPosition(int32_t* x, int32_t* y) {
    *x = Input.PointerX;
    *y = Input.PointerY;
}

bool RectsIntersect(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that only touch do not intersect; the pointer at x
    // = rect.right is outside.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool IsPointerOver(const Rect& rect) { return RectsIntersect(GetPointerRect(), rect); }

bool IsMouseDown() { return Input.Buttons[BUTTON_LEFT] && AppActive; }

// This is true only on the first poll while the button is held: a press held over three frames
// gives true, false, false.
bool MouseClicked(int button) {
    if (button < 0 || button >= BUTTON_COUNT) return false;
    if (Input.Buttons[button] && AppActive) {
        if (ds.clickLatch[button]) return false;
        ds.clickLatch[button] = true;
        return true;
    }
    // Releasing the button, or losing the focus, clears the latch, so a button still held when the
    // focus returns counts as a new click.
    ds.clickLatch[button] = false;
    return false;
}

// A key outside 0..KEY_CODES-1 reads as up.
bool IsKeyDown(int key) { return key >= 0 && key < KEY_CODES && Input.Keys[key]; }

void DrawPointer() {
    // The game's own pointer is drawn only in full screen, while it is set visible.
    if (d3dpp.Windowed != 0 || !PointerVisible) return;
    int32_t x, y;
    GetPointerPosition(&x, &y);
    // The pointer box is 96 x 96 design pixels, with its hotspot 30 across and 10 down.
    Rect r = MakeRect(RoundHalfEven(x - 30 * ScaleX), RoundHalfEven(y - 10 * ScaleY), RoundHalfEven(x + 66 * ScaleX),
                      RoundHalfEven(y + 86 * ScaleY));
    DrawTextureInRect(PointerTexture, r, 1, 256, 0);
}

void CheatKeyboardCheck() {
    std::string code = CheatCode.empty() ? DEFAULT_CHEAT_CODE : CheatCode;
    if (IsKeyDown(KEY_F12)) QuitApp = true;
    bool anyHeld = false;
    for (char ch : code) {
        // Each character of the code is uppercased and used as a key code.
        int key = std::toupper(static_cast<unsigned char>(ch));
        if (!IsKeyDown(key)) continue;
        anyHeld = true;
        // Only one character is taken per press: while any code key stays held, no more are added.
        if (ds.cheatKeyLatch) continue;
        ds.cheatKeyLatch = true;
        ds.cheatTyped += ch;
        // Only the last code.size() characters are kept; with the code "XYZ", the buffer "QXYZ"
        // becomes "XYZ", which matches and toggles cheat mode.
        if (ds.cheatTyped.size() > code.size()) ds.cheatTyped.erase(0, ds.cheatTyped.size() - code.size());
        if (ds.cheatTyped == code) CheatMode = !CheatMode;
    }
    ds.cheatKeyLatch = anyHeld;
    if (IsKeyDown(KEY_NUMPAD0)) DebugText.clear();
}

void DrawCheatOverlay() {
    if (!CheatMode) return;
    DrawBitmapText("Cheat Mode", PercentRect(1, 96, 13.5, 99), 0.5, 0xFFFFFFFFu, 0xFFFFFFFFu, 0, ALIGN_CENTRE, false);
    if (!IsKeyDown(KEY_BACKSPACE)) return;
    // The panel: the hovered cell's state one field a row, then the lines
    // the game has appended.
    Rect panel = PercentRect(20, 20, 80, 80);
    DrawBox(panel, 1, 0xFF000000u, 0x77FFFFFFu);
    std::string rows = DebugLine;
    // The debug text is joined to DebugLine with "|", only when DebugLine is non-empty.
    if (!DebugText.empty()) rows += (rows.empty() ? "" : "|") + DebugText;
    DrawTextRows(rows, panel, 0.3, 0xFF000000u, 0, 0, ALIGN_LEFT, CHEAT_PANEL_ROWS);
}

void ResetDrawState() {
    // Clears the latches, the cheat buffer and both timestamps back to their start values.
    ds = DrawState();
    FramePacing = false;
    PointerVisible = true;
    FramesPresented = 0;
}
