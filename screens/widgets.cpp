/*
 * Provides the shared per-pass work of the menu screens. A pass begins with StartMenuPass, which
 * idles and pauses the music while the window is minimised or inactive. When RedrawDue allows it,
 * a redraw starts with BeginWidgetFrame, registers each widget through SetWidget and ends with
 * EndWidgetFrame, which sets NeedRender. FinishMenuPass then releases the input latch, handles
 * events, and renders or sleeps. The widget tables and HoveredItem are rebuilt on each redraw and
 * read by the click tests between redraws.
 */
#include "screens/widgets.h"

#include "diagnostics/app_state.h"
#include "diagnostics/clock.h"
#include "diagnostics/version.h"
#include "graphics/device.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "graphics/textures.h"
#include "graphics/window.h"
#include "sound/music.h"
#include "sound/sfx.h"

std::string WidgetText[MAX_WIDGETS];
Rect WidgetRect[MAX_WIDGETS];
int HoveredItem = 0;
int NoWidget = 0;
double RenderInterval = 10;
bool RenderEnabled = true;
double LastRenderTime = 0;
double MenuAnimationStep = 0;

namespace {

struct WidgetState {
    bool musicPaused = false;  // paused by a minimised window
};
WidgetState ws;

}  // namespace

Rect DesignRect(double left, double top, double right, double bottom) { return ScaledRect(left, top, right, bottom); }

void BeginWidgetFrame(int none) {
    // The step is the time since the last redraw divided by 50; for example, 100 Clock units give
    // 2.
    MenuAnimationStep = (Clock() - LastRenderTime) / 50;
    LastRenderTime = Clock();
    ClearScreen(0xFF000000u);
    int32_t alpha = 255;
    DrawFullScreen(MenuBackgrounds[2], alpha, 1);
    // none is the code that stands for no widget under the pointer; HoverSound compares
    // HoveredItem against it.
    NoWidget = none;
    HoveredItem = none;
    // Every redraw refills the table: what a screen does not show is not in it.
    for (int i = 0; i < MAX_WIDGETS; ++i) {
        WidgetText[i].clear();
        WidgetRect[i] = Rect();
    }
}

// The widget is recorded even when not hovered. With overlapping rectangles, the last one
// registered under the pointer becomes HoveredItem.
bool SetWidget(int code, const std::string& caption, const Rect& rect) {
    if (code < 0 || code >= MAX_WIDGETS) return false;
    WidgetText[code] = caption;
    WidgetRect[code] = rect;
    if (!IsPointerOver(rect)) return false;
    HoveredItem = code;
    return true;
}

void DrawWidgetCaption(int code, double scale, int align, bool hovered) {
    if (code < 0 || code >= MAX_WIDGETS) return;
    uint32_t colour = hovered ? HOVERED_COLOUR : CAPTION_COLOUR;
    DrawBitmapText(WidgetText[code], WidgetRect[code], scale, colour, colour, 0, align, false);
}

void DrawUnderscoreBar(int count, const Rect& rect) {
    std::string bar(size_t(count > 0 ? count : 0), '_');
    double unitWidth = BitmapTextWidth(bar, 1.0);
    if (unitWidth <= 0) return;
    // The bar is scaled so its measured width equals the rectangle's width. A non-positive
    // measured width draws nothing.
    double scale = (rect.right - rect.left) / unitWidth;
    // The underscore's ink lies 38 texels below its glyph cell's centre: the
    // bar is moved down so that its line runs along the rectangle's foot.
    double inkBelowCentre = 38 * ScaleY * scale * 0.6;
    // shift moves the ink line from the rectangle's centre to 3 scaled units above its bottom
    // edge.
    int32_t shift = RoundHalfEven(rect.bottom - 3 * ScaleY - ((rect.top + rect.bottom) / 2.0 + inkBelowCentre));
    Rect moved = MakeRect(rect.left, rect.top + shift, rect.right, rect.bottom + shift);
    DrawBitmapText(bar, moved, scale, BAR_COLOUR, BAR_COLOUR, 0, ALIGN_CENTRE, false);
}

void HoverSound() {
    if (HoveredItem != NoWidget)
        PlaySfxOnce(SFX_EV_MENU_OVER);
    else
        ResetSfxOnce(SFX_EV_MENU_OVER);
}

void DrawVersionLine() {
    if (!PixelWorkEnabled || !Platform.DrawText || !Platform.MeasureText) return;
    std::string text = std::string("THE GEMHAVEN - ") + GameVersion();
    int w = 0, h = 0;
    Platform.MeasureText(TextFont3, text.c_str(), &w, &h);
    int32_t right = d3dpp.BackBufferWidth - RoundHalfEven(6 * ScaleX);
    int32_t bottom = d3dpp.BackBufferHeight - RoundHalfEven(4 * ScaleY);
    Platform.DrawText(TextFont3, text.c_str(), right - w, bottom - h, right, bottom, 0xFFFFFFFFu, TEXT_RIGHT);
}

void EndWidgetFrame(const std::string& tooltip) {
    DrawTooltip(tooltip);
    HoverSound();
    DrawVersionLine();
    NeedRender = true;
}

bool StartMenuPass() {
    NeedRender = false;
    UpdateActive();
    // musicPaused makes the pause, and later the resume, happen once per minimise rather than on
    // every pass.
    if (Input.Minimised || !AppActive) {
        if (!ws.musicPaused) PauseMusAll();
        ws.musicPaused = true;
        DoEvents();
        SleepFor(10);
        return false;
    }
    if (ws.musicPaused) ResumeMusAll();
    ws.musicPaused = false;
    return true;
}

bool RedrawDue() { return RenderEnabled && Clock() > LastRenderTime + RenderInterval; }

bool ClickAvailable() { return IsMouseDown() && !InputLatch; }

void FinishMenuPass() {
    // The latch set after a click is held until the left button is released, so one press is not
    // also taken by the next screen.
    if (!Input.Buttons[BUTTON_LEFT] && InputLatch) InputLatch = false;
    DoEvents();
    if (NeedRender)
        RenderScene();
    else
        SleepFor(1);  // nothing to show yet: the next redraw is a few milliseconds away
}

// True only on the pass where the key goes down; holding it returns false until it is released.
bool EscapePressed() {
    if (!IsKeyDown(KEY_ESCAPE)) {
        EscLatch = false;
        return false;
    }
    if (EscLatch) return false;
    EscLatch = true;
    return true;
}

// Edge detection for each KeyPress object: true on the call where the key is down and was not down
// at the previous call.
bool KeyPress::Pressed(int key) {
    bool down = IsKeyDown(key);
    bool pressed = down && !wasDown;
    wasDown = down;
    return pressed;
}

void ResetWidgets() {
    for (std::string& t : WidgetText) t.clear();
    for (Rect& r : WidgetRect) r = Rect();
    HoveredItem = 0;
    NoWidget = 0;
    RenderInterval = 10;
    RenderEnabled = true;
    LastRenderTime = 0;
    MenuAnimationStep = 0;
    ws = WidgetState();
}
