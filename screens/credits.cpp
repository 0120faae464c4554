#include "screens/credits.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/board.h"
#include "diagnostics/app_state.h"
#include "diagnostics/clock.h"
#include "graphics/backgrounds.h"
#include "graphics/draw.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "graphics/textures.h"
#include "graphics/window.h"
#include "screens/players.h"
#include "screens/widgets.h"

const char* const CreditsText =
    "Congratulations!|You have successfuly complete a game!||Credits||Programming - The Gemhaven Team|"
    "Graphics - The Gemhaven Picture Generator|Music and Sound Effects - The Gemhaven Sound Generator||"
    "Thank You|For Playing Our Games";

namespace {

constexpr double SCROLL_DESIGN_PX_PER_MS = 0.06;  // 60 design pixels a second
constexpr double LINE_HEIGHT = 64;                 // design pixels between two lines
constexpr double FOOT_BAND_TOP = 940;              // the band of the click line at the foot

int LineCount() {
    int n = 1;
    for (const char* p = CreditsText; *p; ++p) n += *p == '|';
    return n;
}

// The block's top, design pixels: it rises from the band at the foot, and
// once it has left at the top it comes again from below.
double BlockTop(double elapsedMs) {
    double travel = FOOT_BAND_TOP + LineCount() * LINE_HEIGHT;
    return FOOT_BAND_TOP - std::fmod(elapsedMs * SCROLL_DESIGN_PX_PER_MS, travel);
}

// A line fades in as it rises clear of the band at the foot and fades out
// near the top edge.
int32_t LineAlpha(double y) {
    double in = std::min(1.0, std::max(0.0, (FOOT_BAND_TOP - LINE_HEIGHT - y) / 80));
    double out = std::min(1.0, std::max(0.0, (y - 10) / 80));
    return RoundHalfEven(255 * in * out);
}

void DrawCredits(double elapsedMs) {
    ClearScreen(0xFF000000u);
    int32_t alpha = 255;
    DrawFullScreen(BackgroundTextures[8], alpha, 1);
    double y = BlockTop(elapsedMs);
    std::string line;
    for (const char* p = CreditsText;; ++p) {
        if (*p != '|' && *p != 0) {
            line += *p;
            continue;
        }
        int32_t a = LineAlpha(y);
        if (a > 0 && !line.empty()) {
            Rect r = ScaledRect(0, y, 1280, y + LINE_HEIGHT), s = ScaledRect(3, y + 3, 1283, y + LINE_HEIGHT + 3);
            DrawBitmapText(line, s, 0.75, ColorARGB(a * 3 / 4, 0, 0, 0), ColorARGB(a * 3 / 4, 0, 0, 0), 0, ALIGN_CENTRE,
                           false);
            DrawBitmapText(line, r, 0.75, ColorARGB(a, 255, 240, 200), ColorARGB(a, 255, 240, 200), 0, ALIGN_CENTRE,
                           false);
        }
        line.clear();
        y += LINE_HEIGHT;
        if (*p == 0) break;
    }
    DrawBox(ScaledRect(0, FOOT_BAND_TOP, 1280, 1024), 0, 0, 0xA0000000u);
    DrawBitmapText(">Click Left Mouse Button to Continue<", ScaledRect(0, 955, 1280, 1010), 0.55, 0xFFFFE38Au,
                   0xFFFFE38Au, 0, ALIGN_CENTRE, false);
}

}  // namespace

void GameCompleted() {
    CurrentLevel = 0;
    CurrentPlayerRecord().Level = 0;
    CurrentPlayerRecord().MaxLevel = 0;
    SavePlayers();
    ScreenId previous = CurrentScreen;
    CurrentScreen = SCREEN_CREDITS;
    LoadBackground(8);
    // A press still held from the last level does not close the credits.
    InputLatch = InputLatch || Input.Buttons[BUTTON_LEFT];
    double start = Clock();
    while (!QuitApp) {
        SleepFor(5);
        DoEvents();
        UpdateActive();
        if (!AppActive) continue;
        if (ClickAvailable()) {
            InputLatch = true;
            LeaveToMenu = true;
            break;
        }
        if (!Input.Buttons[BUTTON_LEFT]) InputLatch = false;
        DrawCredits(Clock() - start);
        RenderScene();
    }
    CurrentScreen = previous;
}
