/*
 * Sets up and drives the game screen's clickable buttons. PrepareButtons calls DeclareUnits first,
 * because the hint and bonus buttons are placed from the unit points it fills. Each Prepare_
 * function then loads its textures, scales the button by ScaleX and ScaleY and computes its hit
 * rectangle. Each frame a caller picks a state with MenuButtonState or HighlightButtonState and
 * passes it to DrawButton. The Pressed flag carries over between frames, so a press and its
 * release can be told apart.
 */
#include "graphics/buttons.h"

#include <string>

#include "diagnostics/app_state.h"
#include "graphics/device.h"
#include "graphics/screen.h"
#include "graphics/textures.h"

UnitPoint Units[UNIT_COUNT];
ButtonRecord btnMainMenu, btnShowFree, btnParrot, btnShuffle, btnHook, btnSun;

namespace {

// The common steps: slot, images, source, scale, position, colours, hit rectangle.
void PrepareButton(ButtonRecord& b, int slot, const char* const* images, int imageCount, double k, double x,
                   double y) {
    b.Slot = int16_t(slot);
    // An image slot that already holds a texture is not loaded again.
    for (int i = 0; i < imageCount; ++i)
        if (b.Images[i] == 0) b.Images[i] = LoadTextureFile(images[i], 256, 256, FILTER_LINEAR);
    b.Source = MakeRect(0, 0, 255, 255);
    b.Scale[0] = float(k * ScaleX);
    b.Scale[1] = float(k * ScaleY);
    b.Position[0] = float(x);
    b.Position[1] = float(y);
    for (int i = 0; i < 3; ++i) b.Colours[i] = 0xFFFFFFFFu;
    // The hit rectangle leaves out a 32-pixel source margin on every side. With a scale of 0.35 at
    // x 1000: left = 0.35*32+1000 ≈ 1011 and right = 0.35*(255-64)+1011 ≈ 1078.
    b.HitRect.left = RoundHalfEven(double(b.Scale[0]) * 32 + b.Position[0]);
    b.HitRect.top = RoundHalfEven(double(b.Scale[1]) * 32 + b.Position[1]);
    b.HitRect.right = RoundHalfEven(double(b.Scale[0]) * (b.Source.right - 64) + b.HitRect.left);
    b.HitRect.bottom = RoundHalfEven(double(b.Scale[1]) * (b.Source.bottom - 64) + b.HitRect.top);
}

void PrepareBonusButton(ButtonRecord& b, const char* name, int slot, double dx, double dy) {
    std::string files[4];
    const char* images[4];
    for (int i = 0; i < 4; ++i) {
        // Image i of a bonus button is name plus i, for example "256\buttons\hook2.png".
        files[i] = std::string("256\\buttons\\") + name + std::to_string(i) + ".png";
        images[i] = files[i].c_str();
    }
    // A bonus button sits at its unit point, shifted by (dx, dy) scaled pixels.
    PrepareButton(b, slot, images, 4, 0.35, Units[slot].X + dx * ScaleX, Units[slot].Y + dy * ScaleY);
}

}  // namespace

void DeclareUnits() {
    for (int i = 1; i < UNIT_COUNT; ++i) {
        // Unit i, for i from 1, is 115 scaled pixels in from the right edge and at 114 + 111*(i-1)
        // down; unit 0 is not set here. With ScaleY at 1, unit 3 lies at y 336.
        Units[i].X = d3dpp.BackBufferWidth - 115 * ScaleX;
        Units[i].Y = (114 + 111 * (i - 1)) * ScaleY;
    }
}

void PrepareButtons() {
    DeclareUnits();
    Prepare_btnMainMenu();
    Prepare_btnShowFree();
    Prepare_btnParrot();
    Prepare_btnShuffle();
    Prepare_btnHook();
    Prepare_btnSun();
}

void Prepare_btnMainMenu() {
    static const char* const images[3] = {"256\\mainmenu3.png", "256\\mainmenu3s.png", "256\\mainmenu3p.png"};
    float sx = float(0.5 * ScaleX), sy = float(0.5 * ScaleY);
    // The main-menu button sits 265 x 260 half-scale pixels in from the bottom-right corner of the
    // back buffer.
    PrepareButton(btnMainMenu, 0, images, 3, 0.5, d3dpp.BackBufferWidth - double(sx) * 265,
                  d3dpp.BackBufferHeight - double(sy) * 260);
    btnMainMenu.Pressed = false;
}

void Prepare_btnShowFree() {
    static const char* const images[3] = {"256\\buttons\\hint0.png", "256\\buttons\\hint1.png",
                                          "256\\buttons\\hint2.png"};
    PrepareButton(btnShowFree, 7, images, 3, 0.35, Units[7].X + 3 * ScaleX, Units[7].Y + 4 * ScaleY);
}

void Prepare_btnParrot() { PrepareBonusButton(btnParrot, "parrot", 3, 1, -1); }
void Prepare_btnShuffle() { PrepareBonusButton(btnShuffle, "shuffle", 2, 2, -1); }
void Prepare_btnHook() { PrepareBonusButton(btnHook, "hook", 1, 0, -6); }
void Prepare_btnSun() { PrepareBonusButton(btnSun, "sun", 6, 3, 0); }

void DrawButton(const ButtonRecord& b, int state) {
    if (state < 0 || state > 3) return;
    SpriteDraw sd;
    sd.SrcLeft = b.Source.left;
    sd.SrcTop = b.Source.top;
    sd.SrcRight = b.Source.right;
    sd.SrcBottom = b.Source.bottom;
    sd.ScaleX = b.Scale[0];
    sd.ScaleY = b.Scale[1];
    sd.CentreX = b.Centre[0];
    sd.CentreY = b.Centre[1];
    sd.Rotation = 0;
    sd.TransX = b.Position[0];
    sd.TransY = b.Position[1];
    // BUTTON_UNAVAILABLE takes its tint from entry 0, so every state in 0..3 picks one of the
    // three colours.
    sd.Colour = b.Colours[state == BUTTON_UNAVAILABLE ? 0 : state];
    DrawSprite(b.Images[state], sd);
}

bool IsOverButton(const ButtonRecord& b) { return IsPointerOver(b.HitRect); }

// The left button counts as held only while the window is active and InputLatch is clear.
bool IsButtonHeld() { return Input.Buttons[BUTTON_LEFT] && AppActive && !InputLatch; }

// Pressed is set while the button is held over it and cleared when the pointer leaves, so dragging
// off cancels the click. Hovering keeps Pressed for MenuButtonClicked.
int MenuButtonState(ButtonRecord& b) {
    if (!IsOverButton(b)) {
        b.Pressed = false;
        return BUTTON_NORMAL;
    }
    if (IsButtonHeld()) {
        b.Pressed = true;
        return BUTTON_PRESSED;
    }
    return BUTTON_HOVERED;
}

// A click is the first frame that is over the button and not held while Pressed is still set from
// a press over it. The flag is then cleared so the click fires only once.
bool MenuButtonClicked(ButtonRecord& b) {
    if (!IsOverButton(b) || IsButtonHeld() || !b.Pressed) return false;
    b.Pressed = false;
    return true;
}

// This one acts on the press, not the release: *acted is true only on the first held frame.
// Setting InputLatch makes IsButtonHeld false for every button until the latch is cleared, so the
// next frame reads as hovered and clears Pressed.
int HighlightButtonState(ButtonRecord& b, bool* acted) {
    *acted = false;
    if (!IsOverButton(b)) {
        b.Pressed = false;
        return BUTTON_NORMAL;
    }
    if (IsButtonHeld()) {
        if (!b.Pressed) {
            b.Pressed = true;
            InputLatch = true;
            *acted = true;
        }
        return BUTTON_PRESSED;
    }
    b.Pressed = false;
    return BUTTON_HOVERED;
}

void ResetButtonState() {
    for (UnitPoint& u : Units) u = UnitPoint();
    btnMainMenu = btnShowFree = btnParrot = btnShuffle = btnHook = btnSun = ButtonRecord();
}
