/*
 * Runs a modal two-button question over a frozen copy of the screen. AskDialog saves the back
 * buffer, switches to SCREEN_DIALOG and loops. Each pass lays the dialog out afresh, sets
 * DialogHighlight from the pointer or the held Enter or Escape key, and redraws through
 * DrawDialog, which first restores the saved buffer. When the loop ends with 1, 2 or 0, the input
 * that answered is latched, the reported state is cleared and the previous screen is put back.
 */
#include "screens/dialog.h"

#include <algorithm>
#include <cmath>

#include "diagnostics/app_state.h"
#include "graphics/device.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "graphics/textures.h"
#include "graphics/window.h"
#include "screens/widgets.h"
#include "sound/sfx.h"

std::string DialogMessage;
int DialogHighlight = 0;

namespace {

// The button pictures' plaque is 240 x 115 texels of their 256 x 256 square.
constexpr int32_t PLAQUE_LEFT = 8, PLAQUE_TOP = 72, PLAQUE_RIGHT = 248, PLAQUE_BOTTOM = 192;
constexpr double BUTTON_HEIGHT_PCT = 6.5;  // of the screen height

struct DialogLayout {
    Rect area;            // clicks outside it dismiss the dialog
    Rect message;
    // Index 0 is left unused, so a button's index is the answer it gives.
    Rect button[3];       // 1 and 2
    double panelScaleX = 0, panelScaleY = 0;
};

// The layout is in pixels, for a panel with its top-left corner at (x, y), scaled to the back
// buffer. On a 1000 x 1000 buffer the panel is 512 x 512 and the click area runs from x + 29 to x
// + 480. Each button is 65 tall and 65 * 240 / 120 * 0.8 = 104 wide, centred at x + 148 and x +
// 363, with its top at y + 300.
DialogLayout LayOut(double x, double y) {
    const double w = d3dpp.BackBufferWidth, h = d3dpp.BackBufferHeight;
    DialogLayout d;
    d.panelScaleX = w / 1000;
    d.panelScaleY = h / 1000;
    double panelW = 512 * d.panelScaleX, panelH = 512 * d.panelScaleY;
    d.area = MakeRect(RoundHalfEven(x + 0.029 * w), RoundHalfEven(y + 0.15 * h), RoundHalfEven(x + 0.48 * w),
                      RoundHalfEven(y + 0.365 * h));
    double innerLeft = x + 0.0405 * w, innerWidth = panelW - 0.082 * w;
    d.message = MakeRect(RoundHalfEven(innerLeft), RoundHalfEven(y + 0.164 * h), RoundHalfEven(innerLeft + innerWidth),
                         RoundHalfEven(y + 0.164 * h + panelH - 0.38 * h));
    double buttonH = BUTTON_HEIGHT_PCT / 100 * h;
    double buttonW = buttonH * (PLAQUE_RIGHT - PLAQUE_LEFT) / double(PLAQUE_BOTTOM - PLAQUE_TOP) * w / h * 1024 / 1280;
    for (int b = 1; b <= 2; ++b) {
        double centre = innerLeft + innerWidth * (b == 1 ? 0.25 : 0.75);
        double top = y + 0.30 * h;
        d.button[b] = MakeRect(RoundHalfEven(centre - buttonW / 2), RoundHalfEven(top), RoundHalfEven(centre + buttonW / 2),
                               RoundHalfEven(top + buttonH));
    }
    return d;
}

void DrawPanel(double x, double y, const DialogLayout& d) {
    SpriteDraw s;
    s.SrcRight = 511;
    s.SrcBottom = 511;
    s.ScaleX = float(d.panelScaleX);
    s.ScaleY = float(d.panelScaleY);
    s.TransX = float(x);
    s.TransY = float(y);
    DrawSprite(MenuPopupTexture, s);
}

// A button's plaque: normal, or lit while highlighted (pressed while held).
void DrawDialogButton(const Rect& r, const std::string& caption, bool lit, bool held) {
    // Picture 0 is the plain plaque, 1 the lit one and 2 the pressed one; the pressed one also
    // needs the highlight.
    int image = ButtonImages[BSET_OK][lit ? (held ? 2 : 1) : 0];
    SpriteDraw s;
    s.SrcLeft = PLAQUE_LEFT;
    s.SrcTop = PLAQUE_TOP;
    s.SrcRight = PLAQUE_RIGHT;
    s.SrcBottom = PLAQUE_BOTTOM;
    s.ScaleX = float(double(r.right - r.left) / (PLAQUE_RIGHT - PLAQUE_LEFT));
    s.ScaleY = float(double(r.bottom - r.top) / (PLAQUE_BOTTOM - PLAQUE_TOP));
    s.TransX = float(r.left);
    s.TransY = float(r.top);
    DrawSprite(image, s);
    uint32_t colour = lit ? 0xFFFFFFFFu : 0xFFF3E2B8u;
    // The caption keeps clear of the plaque's rivets.
    double fit = 0.7 * (r.right - r.left) / std::max(1.0, BitmapTextWidth(caption, 1.0));
    // At scale 1 the caption is fitted into 70 % of the button width, capped at 0.5: a 104-pixel
    // button and a caption 200 wide give 0.364. The max with 1 keeps an empty caption from
    // dividing by zero.
    double scale = std::min(0.5, fit);
    Rect shadow = MakeRect(r.left + 2, r.top + 2, r.right + 2, r.bottom + 2);
    DrawBitmapText(caption, shadow, scale, 0xA0000000u, 0xA0000000u, 0, ALIGN_CENTRE, false);
    DrawBitmapText(caption, r, scale, colour, colour, 0, ALIGN_CENTRE, false);
}

void DrawDialog(double x, double y, const DialogLayout& d, const std::string& message, const std::string& caption1,
                const std::string& caption2) {
    // Every frame starts from the screen saved at opening, so the half-transparent box darkens it
    // once rather than more on each pass.
    BufferRestore(0);
    DrawBox(MakeRect(0, 0, d3dpp.BackBufferWidth, d3dpp.BackBufferHeight), 0, 0, 0x80000000u);
    DrawPanel(x, y, d);
    DrawTextLines(message, d.message);
    // The lit state follows DialogHighlight, which the keys can also set; the pressed state needs
    // the left button down over that very button.
    bool held = IsMouseDown();
    DrawDialogButton(d.button[1], caption1, DialogHighlight == 1, held && IsPointerOver(d.button[1]));
    DrawDialogButton(d.button[2], caption2, DialogHighlight == 2, held && IsPointerOver(d.button[2]));
}

}  // namespace

int AskDialog(const std::string& message, double x, double y, const std::string& caption1,
              const std::string& caption2, bool strict) {
    BufferSave(0);
    PlaySfx(SFX_EV_MENU_CLICK);
    ResetSfxOnce(SFX_EV_MENU_CLICK);
    ScreenId previous = CurrentScreen;
    CurrentScreen = SCREEN_DIALOG;
    DialogMessage = message;
    DialogHighlight = 0;
    KeyPress enter, escape;
    int answer = 0;
    int lastHighlight = 0;
    while (!QuitApp) {
        DialogLayout d = LayOut(x, y);
        bool overFirst = IsPointerOver(d.button[1]), overSecond = IsPointerOver(d.button[2]);
        // The first button takes precedence: with the pointer over the second while Enter is held,
        // the highlight is 1.
        DialogHighlight = (overFirst || IsKeyDown(KEY_RETURN)) ? 1 : (overSecond || IsKeyDown(KEY_ESCAPE)) ? 2 : 0;
        if (DialogHighlight != lastHighlight && DialogHighlight != 0) PlaySfx(SFX_EV_MENU_OVER);
        lastHighlight = DialogHighlight;
        DrawDialog(x, y, d, message, caption1, caption2);
        bool clicked = MouseClicked(1);
        // This is checked after drawing, so the pass that answers still shows the highlighted
        // button.
        if (enter.Pressed(KEY_RETURN) || (clicked && overFirst)) {
            answer = 1;
            break;
        }
        if (escape.Pressed(KEY_ESCAPE) || (clicked && overSecond)) {
            answer = 2;
            break;
        }
        if (!Input.Buttons[BUTTON_LEFT]) InputLatch = false;
        // A click inside the area but off both buttons does nothing; a click outside it closes a
        // non-strict dialog with 0.
        if (!strict && clicked && !IsPointerOver(d.area)) break;
        DoEvents();
        RenderScene();
    }
    // The key or click that answered stays with the dialog.
    EscLatch = EscLatch || IsKeyDown(KEY_ESCAPE);
    InputLatch = InputLatch || Input.Buttons[BUTTON_LEFT];
    ResetSfxOnce(SFX_EV_MENU_CLICK);
    DialogMessage.clear();
    DialogHighlight = 0;
    CurrentScreen = previous;
    return answer;
}

void ResetDialog() {
    DialogMessage.clear();
    DialogHighlight = 0;
}
