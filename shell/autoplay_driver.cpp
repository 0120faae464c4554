#include "shell/autoplay_driver.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "board/autoplay.h"
#include "board/board.h"
#include "board/game_frame.h"
#include "bonus/bonus.h"
#include "diagnostics/app_state.h"
#include "diagnostics/clock.h"
#include "bonus/shop.h"
#include "graphics/device.h"
#include "graphics/draw.h"
#include "graphics/screen.h"

namespace {

struct DriverState {
    bool armed = false;
    double thinkMs = 0;
    int levels = 0;
    bool firstTry = false;  // the run ends at the first time-up
    bool timedOut = false;  // a time-up was seen
    bool wasComplete = false, wasTimeUp = false, wasGameOver = false;
    bool gameOver = false;  // a game over was seen: a run of N levels ends once it is shown
    int doneLevel = 0;
    int livesAtTimeUp = 0;
    // The menus: the screen the bot is going through, its step there and
    // the clock when the step began.
    ScreenId screen = SCREEN_NONE;
    int step = 0;
    double stepStart = 0;
    int32_t pickUpsBefore[BONUS_GEM_LIMIT] = {};  // the counts when the level's report began
    // The shop: the drags planned when the shop view opened, and how far
    // the bot has got with them.
    ShopDrag drags[MAX_SHOP_DRAGS];
    int dragCount = -1;  // -1: not planned yet
    int dragIndex = 0;
    // The frame count when the bot last touched the pointer or the button:
    // the main loop can pump more often than it draws a frame, and a press
    // and the drag after it must reach the board in frames of their own.
    int64_t actionFrame = -1;
};
DriverState driver;

const char* BonusName(int gem) {
    static const char* const names[] = {"chest", "life",       "clock", "bomb",      "seismic gem", "shuffle",
                                        "parrot", "rum",       "cannonball", "gun",  "hook",        "sun",
                                        "",       "blue star", "gold star"};
    static const char* const keys[] = {"red key",   "orange key", "yellow key", "lettuce key", "green key",
                                       "cyan key",  "blue key",   "purple key", "magenta key", "tan key"};
    if (gem >= 41 && gem <= 55) return names[gem - 41];
    if (gem >= 71 && gem <= 80) return keys[gem - 71];
    return "";
}

// One line with the bonus items and keys picked up since the last report.
void ReportPickUps(int level) {
    std::string line;
    for (int gem = 0; gem < BONUS_GEM_LIMIT; ++gem) {
        int n = PickUpCounts[gem] - driver.pickUpsBefore[gem];
        if (n <= 0 || !*BonusName(gem)) continue;
        line += (line.empty() ? "" : ", ") + std::string(BonusName(gem)) + " " + std::to_string(n);
    }
    std::printf("autoplay: level %d bonuses: %s\n", level, line.empty() ? "none" : line.c_str());
    std::fflush(stdout);
    std::copy(std::begin(PickUpCounts), std::end(PickUpCounts), driver.pickUpsBefore);
}

void Report() {
    if (LevelComplete && !driver.wasComplete) {
        double used = (1 - TimeLeft) * LevelSeconds;
        std::printf("autoplay: level %d complete in %.1f s of %.0f s, score %d\n", CurrentLevel, used,
                    LevelSeconds, Score);
        std::fflush(stdout);
        ReportPickUps(CurrentLevel);
        driver.doneLevel = CurrentLevel;
    }
    // A time-up is told once its banner has taken the life (a last life
    // lost shows as the game over below).
    if (TimeUp && !driver.wasTimeUp) driver.livesAtTimeUp = Lives;
    if (!TimeUp && driver.wasTimeUp && !GameOverShowing && Lives < driver.livesAtTimeUp) {
        std::printf("autoplay: level %d time up, %d lives left\n", CurrentLevel, Lives);
        std::fflush(stdout);
        ReportPickUps(CurrentLevel);
        driver.timedOut = true;
    }
    if (GameOverShowing && !driver.wasGameOver) {
        std::printf("autoplay: game over at level %d\n", CurrentLevel);
        std::fflush(stdout);
        ReportPickUps(CurrentLevel);
        driver.gameOver = true;
    }
    driver.wasComplete = LevelComplete;
    driver.wasTimeUp = TimeUp;
    driver.wasGameOver = GameOverShowing;
}

// A run of N levels ends once level N is complete, or at a game over;
// without a number of levels the bot plays on from game to game.
bool RunFinished() {
    if (driver.firstTry && (driver.timedOut || driver.gameOver)) return true;
    if (driver.levels <= 0) return false;
    bool lastDone = driver.doneLevel >= driver.levels && !LevelComplete;
    return lastDone || driver.gameOver || CurrentLevel > driver.levels;
}

// The menus' steps are a fifth of a second apart, so every screen has
// drawn the pointer's hover before the press.
constexpr double MENU_STEP_MS = 200;

// Next step when its time has come; false while waiting.
bool StepDue() {
    if (Clock() - driver.stepStart < MENU_STEP_MS) return false;
    driver.stepStart = Clock();
    ++driver.step;
    return true;
}

void PressKey(InputState* driven, int key, bool down) { driven->Keys[key] = down; }

// The name entry: types a name, then Enter.
void NameEntryStep(InputState* driven) {
    if (driver.step == 0) {
        Input.Typed += "Autoplay";
        driver.step = 1;
        driver.stepStart = Clock();
        return;
    }
    if (!StepDue()) return;
    PressKey(driven, KEY_RETURN, driver.step % 2 == 0);
}

// The main menu: the pointer to "Play", then a click.
void MenuStep(InputState* driven) {
    driven->PointerX = int(d3dpp.BackBufferWidth * 0.15);
    driven->PointerY = int(d3dpp.BackBufferHeight * 0.42);
    if (!StepDue()) return;
    driven->Buttons[BUTTON_LEFT] = driver.step % 2 == 0;
}

// A question (only "Continue saved game" comes the bot's way): Enter, the first answer.
void DialogStep(InputState* driven) {
    if (!StepDue()) return;
    PressKey(driven, KEY_RETURN, driver.step % 2 == 0);
}

// The bot's way through the screens before the board; true while it drives.
void PointAt(InputState* driven, double designX, double designY) {
    driven->PointerX = int(designX * ScaleX);
    driven->PointerY = int(designY * ScaleY);
}

// A click on one of the screen's buttons: over it, press, let go.
// True once the click is done.
bool ClickShopButton(InputState* driven, int button, int firstStep) {
    PointAt(driven, ShopButtonCentres[button].X, ShopButtonCentres[button].Y);
    int k = driver.step - firstStep;
    driven->Buttons[BUTTON_LEFT] = k == 1;
    return k >= 2;
}

// The map, then the shop: every planned drag (over the piece, press, half
// way, onto the item, let go), then "Continue".
void ShopStep(InputState* driven) {
    if (!StepDue()) return;
    if (ScreenMode == SHOP_MAP_VIEW) {
        driver.dragCount = -1;
        ClickShopButton(driven, 1, 1);
        if (driver.step > 4) driver.step = 0;  // the view did not change: try again
        return;
    }
    if (driver.dragCount < 0) {
        driver.dragCount = PlanShopDrags(driver.drags, MAX_SHOP_DRAGS);
        driver.dragIndex = 0;
        driver.step = 0;
        return;
    }
    if (driver.dragIndex < driver.dragCount) {
        const ShopDrag& d = driver.drags[driver.dragIndex];
        switch (driver.step) {
            case 1: PointAt(driven, d.FromX, d.FromY); break;
            case 2: driven->Buttons[BUTTON_LEFT] = true; break;
            case 3: PointAt(driven, (d.FromX + d.ToX) / 2, (d.FromY + d.ToY) / 2); break;
            case 4: PointAt(driven, d.ToX, d.ToY); break;
            default:
                driven->Buttons[BUTTON_LEFT] = false;
                ++driver.dragIndex;
                driver.step = 0;
                break;
        }
        return;
    }
    ClickShopButton(driven, 2, 1);
}

// The credits after the last level: a run that has played its levels ends
// here (the credits wait for a click, so it would wait for ever); any other
// run leaves the click to its script.
bool CreditsStep() {
    if (driver.levels <= 0 || driver.doneLevel < driver.levels) return false;
    Input.CloseRequested = true;
    driver.armed = false;
    return false;
}

bool DriveScreens(InputState* driven) {
    switch (CurrentScreen) {
        case SCREEN_NAMES: NameEntryStep(driven); return true;
        case SCREEN_MENU: MenuStep(driven); return true;
        case SCREEN_DIALOG: DialogStep(driven); return true;
        case SCREEN_SHOP: ShopStep(driven); return true;
        case SCREEN_CREDITS: return CreditsStep();
        default: return false;
    }
}

}  // namespace

void StartAutoplay(double thinkMs, int levels, bool firstTry) {
    driver = DriverState();
    driver.armed = true;
    driver.firstTry = firstTry;
    driver.thinkMs = thinkMs;
    driver.levels = levels;
    std::copy(std::begin(PickUpCounts), std::end(PickUpCounts), driver.pickUpsBefore);
    ResetAutoplay();
}

bool AutoplayPump(InputState* driven) {
    if (!driver.armed) return false;
    // A new screen starts with the bot's hands off the button and the keys.
    if (CurrentScreen != driver.screen) {
        driver.screen = CurrentScreen;
        driver.step = 0;
        driver.stepStart = Clock();
        driven->Buttons[BUTTON_LEFT] = false;
        driven->Keys[KEY_RETURN] = false;
    }
    if (CurrentScreen != SCREEN_GAME && CurrentScreen != SCREEN_TIP) return DriveScreens(driven);
    Report();
    if (RunFinished() && !LevelComplete && !GameOverShowing) {
        Input.CloseRequested = true;
        driver.armed = false;
        return false;
    }
    if (FramesPresented == driver.actionFrame) return true;
    AutoplayAction a = AutoplayNext(Clock(), driver.thinkMs);
    if (a.kind == AUTO_NONE) return true;
    driver.actionFrame = FramesPresented;
    driven->PointerX = a.x;
    driven->PointerY = a.y;
    if (a.kind == AUTO_PRESS) driven->Buttons[BUTTON_LEFT] = true;
    if (a.kind == AUTO_RELEASE) driven->Buttons[BUTTON_LEFT] = false;
    return true;
}

void ResetAutoplayDriver() { driver = DriverState(); }
