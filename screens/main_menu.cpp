/*
 * Animates and draws the main menu. UpdateMainMenu, called before each DrawMainMenu, refills the
 * per-code tables so the greeting follows the current player. It then finds the region under the
 * pointer, steps every glow and the sliding caption, and plays the hover sound. DrawMainMenu
 * paints the menu picture, lays pieces of the lit picture over it in proportion to each glow, and
 * adds the captions.
 */
#include "screens/main_menu.h"

#include <cmath>

#include "diagnostics/app_state.h"
#include "diagnostics/clock.h"
#include "diagnostics/maths.h"
#include "graphics/device.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "graphics/textures.h"
#include "screens/players.h"
#include "screens/widgets.h"
#include "sound/sfx.h"

std::string MenuText[MAX_MENU_CODES];
Rect MenuRect[MAX_MENU_CODES];
bool MenuEnabled[MAX_MENU_CODES];
double MenuGlow[MAX_MENU_CODES];
SlidingCaption MenuCaption;

namespace {

struct MainMenuState {
    int lastHovered = 0;  // the hovered code of the previous redraw
};
MainMenuState mm;

constexpr double GLOW_STEP = 0.05;  // the light fades in and out over 20 redraws

// The design box centred on x = 640 that fits a caption: 18 design units
// a character either side.
Rect CentredCaptionBox(const std::string& caption, double top, double bottom) {
    // "Change Player" has 13 characters, so w = 233.5 and the box runs from 406.5 to 873.5.
    double w = 18 * double(caption.size()) - 0.5;
    return DesignRect(640 - w, top, 640 + w, bottom);
}

void SetMenuCode(int code, const std::string& caption, const Rect& rect) {
    MenuText[code] = caption;
    MenuRect[code] = rect;
    MenuEnabled[code] = true;
}

// The hot-spot's light: the same place of the lit picture over the menu,
// fading with the region's glow.
void DrawGlow(int code) {
    if (MenuGlow[code] <= 0) return;
    // The glow eases in along a sine: a glow of 0.5 gives an alpha of 180.
    int32_t alpha = RoundHalfEven(std::sin(MenuGlow[code] * PI / 2) * 255);
    DrawScreenPiece(MenuBackgrounds[1], MenuRect[code], alpha);
}

void UpdateHotSpots() {
    for (int code = 1; code <= 8; ++code) {
        // FillMenuTables never sets code 5, so it stays disabled after ResetMainMenu. Where
        // regions overlap, the higher code wins HoveredItem.
        if (code == MENU_GREETING || !MenuEnabled[code]) continue;
        if (IsPointerOver(MenuRect[code])) {
            HoveredItem = code;
            MenuGlow[code] = std::min(1.0, MenuGlow[code] + GLOW_STEP);
        } else {
            MenuGlow[code] = std::max(0.0, MenuGlow[code] - GLOW_STEP);
        }
    }
    if (HoveredItem != mm.lastHovered && HoveredItem != 0) PlaySfx(SFX_EV_MENU_OVER);
    if (HoveredItem == 0) ResetSfxOnce(SFX_EV_MENU_OVER);
    mm.lastHovered = HoveredItem;
}

// A caption with a dark rim so it reads on the painted scene.
void DrawRimmedText(const std::string& text, const Rect& r, double scale, uint32_t colour, bool wave) {
    // Four black copies, shifted 2 design units (at least 1 pixel) left, right, up and down, form
    // the rim under the caption.
    int32_t o = std::max(1, RoundHalfEven(2 * ScaleX));
    const int offsets[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& d : offsets) {
        Rect s = MakeRect(r.left + d[0] * o, r.top + d[1] * o, r.right + d[0] * o, r.bottom + d[1] * o);
        DrawBitmapText(text, s, scale, 0xFF000000u, 0xFF000000u, 0, ALIGN_CENTRE, false);
    }
    DrawBitmapText(text, r, scale, colour, colour, 0, ALIGN_CENTRE, wave);
}

void DrawCaptions() {
    DrawRimmedText(MenuText[MENU_GREETING], MenuRect[MENU_GREETING], 0.75, 0xFFFFF4D0u, false);
    DrawRimmedText(">Click Here to Change Player<", MenuRect[MENU_CHANGE_PLAYER], 0.4,
                   HoveredItem == MENU_CHANGE_PLAYER ? 0xFFFFFFFFu : 0xFFE8D08Au, false);
    // The title: the box runs from 2 % to 10 % of the width down from the top.
    Rect title = MakeRect(RoundHalfEven(20 * PercentX), RoundHalfEven(2 * PercentX), RoundHalfEven(80 * PercentX),
                          RoundHalfEven(10 * PercentX));
    DrawRimmedText("Gemhaven", title, 2.0, 0xFFFFFFFFu, true);
}

void DrawSlidingCaption() {
    if (MenuCaption.text.empty()) return;
    double p = MenuCaption.position;
    // The band is the full screen width, centred on p: at 50 it fills the screen, and at -50 or
    // 150 it lies wholly off the left or right.
    Rect band = MakeRect(RoundHalfEven((p - 50) * PercentX), RoundHalfEven(88 * PercentY),
                         RoundHalfEven((p + 50) * PercentX), RoundHalfEven(97 * PercentY));
    DrawRimmedText(MenuCaption.text, band, 1.0, 0xFFFFE9A0u, false);
}

}  // namespace

void FillMenuTables() {
    std::string greeting = "Welcome " + CurrentPlayerRecord().Name;
    SetMenuCode(MENU_PLAY, "Play", PercentRect(0, 10, 30, 75));
    SetMenuCode(MENU_OPTIONS, "Options", PercentRect(35, 30, 50, 60));
    SetMenuCode(MENU_EXIT, "Exit Game", PercentRect(84, 62, 100, 80));
    SetMenuCode(MENU_CHANGE_PLAYER, "Change Player", CentredCaptionBox("Change Player", 190, 210));
    SetMenuCode(MENU_HIGH_SCORES, "High Scores", PercentRect(60, 25, 97, 57));
    SetMenuCode(MENU_GREETING, greeting, CentredCaptionBox(greeting, 130, 190));
    SetMenuCode(MENU_HOW_TO_PLAY, "How To Play", PercentRect(80, 0, 100, 15));
}

void StepSlidingCaption(const std::string& hovered) {
    SlidingCaption& c = MenuCaption;
    // The caption has gone once it is heading right, is past 149 and has nearly stopped.
    bool gone = c.target == 150 && c.position > 149 && c.speed < 0.05;
    // A new caption is taken only after the old one has gone, so moving between regions first
    // slides the old one out; the new one then starts at rest at -50.
    if (c.text.empty() || (gone && !hovered.empty() && hovered != c.text)) {
        c.text = hovered;
        c.position = -50;
        c.speed = 0;
    }
    if (gone && hovered.empty()) c.text.clear();
    // Returning to the same region before its caption has gone sets the target back to 50, and the
    // caption slides back.
    c.target = (!hovered.empty() && hovered == c.text) ? 50 : 150;
    // This is a damped spring: going from -50 towards 50, the first step gives a = 2, speed 1.6
    // and position -46.8.
    double a = (c.target - c.position) / 50;
    c.speed = (c.speed + a) * 0.8;
    c.position += 2 * c.speed;
}

void UpdateMainMenu() {
    MenuAnimationStep = (Clock() - LastRenderTime) / 50;
    LastRenderTime = Clock();
    FillMenuTables();
    // Cleared here so it stays 0 when the pointer is over no region.
    HoveredItem = 0;
    UpdateHotSpots();
    StepSlidingCaption(HoveredItem ? MenuText[HoveredItem] : "");
}

void DrawMainMenu() {
    ClearScreen(0xFF000000u);
    int32_t alpha = 255;
    DrawFullScreen(MenuBackgrounds[0], alpha, 1);
    for (int code = 1; code <= 8; ++code)
        if (code != MENU_GREETING && MenuEnabled[code]) DrawGlow(code);
    DrawCaptions();
    DrawSlidingCaption();
    DrawVersionLine();
    NeedRender = true;
}

void ResetMainMenu() {
    for (int i = 0; i < MAX_MENU_CODES; ++i) {
        MenuText[i].clear();
        MenuRect[i] = Rect();
        MenuEnabled[i] = false;
        MenuGlow[i] = 0;
    }
    MenuCaption = SlidingCaption();
    mm = MainMenuState();
}
