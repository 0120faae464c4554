// The menu-type screens on the null platform: the question dialog's
// answers, the main menu's hot-spots and their light, the widget table's
// hover rule, and the pause picture of a window in the background.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "diagnostics/app_state.h"
#include "diagnostics/clock.h"
#include "diagnostics/config.h"
#include "diagnostics/paths.h"
#include "graphics/device.h"
#include "graphics/draw.h"
#include "graphics/null_platform.h"
#include "graphics/screen.h"
#include "graphics/textures.h"
#include "graphics/window.h"
#include "screens/dialog.h"
#include "screens/main_menu.h"
#include "screens/options.h"
#include "screens/widgets.h"
#include "test_helpers.h"

namespace {

// The pump runs the test's hand: it is called with the pump's count and
// sets the input the program sees next. The clock moves 10 ms a pump.
std::function<void(int)> hand;
// pumps is the number of pumps so far and is passed to hand before it is incremented, so the first
// pump sees 0; SetUp resets both values for each test.
int pumps = 0;
double clockMs = 1000;
double TestClock() { return clockMs; }
void Pump() {
    clockMs += 10;
    if (hand) hand(pumps);
    ++pumps;
}

class Menus : public ::testing::Test {
  protected:
    void SetUp() override {
        MakeTempHome();
        d3dpp.BackBufferWidth = 1280;
        d3dpp.BackBufferHeight = 1024;
        SetScreenFactors(1280, 1024);
        DeviceExists = true;
        NullState.deviceStatus = DEVICE_OK;
        NullState.requireFiles = false;
        // Gives the pause picture a texture of its own, so the background-window test can find it
        // among the null platform's draw calls.
        MenuBackgrounds[3] = Platform.LoadTexture("pause", 1024, 1024, 0);
        pumps = 0;
        clockMs = 1000;
        // The test clock makes the time-based repeats depend only on the pump count, at 10 ms a
        // pump.
        SetClockSource(TestClock);
        SetPumpHook(Pump);
    }
    void TearDown() override {
        // Clearing the hand and pump hook keeps one test's input from running in the next,
        // whatever order the tests run in.
        hand = nullptr;
        SetPumpHook(nullptr);
    }
};

// The centre of button b of a dialog at (x, y) on a 1280 x 1024 screen.
void ButtonCentre(int b, double x, double y, int* px, int* py) {
    // Worked for x = 320: innerLeft = 320 + 51.84 = 371.84, innerWidth = 655.36 - 104.96 = 550.4,
    // so button 1 is at x 509, and y = 307 + 307.2 + 33.28 gives 647.
    double innerLeft = x + 0.0405 * 1280, innerWidth = 512 * 1.28 - 0.082 * 1280;
    *px = int(innerLeft + innerWidth * (b == 1 ? 0.25 : 0.75));
    *py = int(y + 0.30 * 1024 + 0.065 * 1024 / 2);
}

}  // namespace

TEST_F(Menus, DialogAnswers) {
    const double x = 320, y = 307;
    int b1x, b1y, b2x, b2y;
    ButtonCentre(1, x, y, &b1x, &b1y);
    ButtonCentre(2, x, y, &b2x, &b2y);
    struct Case {
        const char* what;
        bool strict;
        std::function<void(int)> hand;
        int answer;
    };
    auto key = [](int k) {
        // The key is down on pumps 2 and 3 only, a press and a release.
        return [k](int n) { Input.Keys[k] = n >= 2 && n < 4; };
    };
    auto click = [](int px, int py) {
        return [px, py](int n) {
            Input.PointerX = px;
            Input.PointerY = py;
            // The pointer stays on the target throughout, and the button is down only on pumps 2
            // and 3.
            Input.Buttons[BUTTON_LEFT] = n >= 2 && n < 4;
        };
    };
    std::vector<Case> cases = {
        {"Enter", false, key(KEY_RETURN), 1},
        {"Escape", false, key(KEY_ESCAPE), 2},
        {"a click on the first button", false, click(b1x, b1y), 1},
        {"a click on the second button", false, click(b2x, b2y), 2},
        {"a click on the darkened screen", false, click(20, 1000), 0},
        // Strict: the click outside does nothing; Enter later answers.
        {"a strict dialog's outside click, then Enter", true,
         [=](int n) {
             // The outside click comes on pumps 2 and 3, and Enter only on pumps 8 and 9, so an
             // answer before pump 8 would mean the click had counted.
             click(20, 1000)(n);
             Input.Keys[KEY_RETURN] = n >= 8 && n < 10;
         },
         1},
        // Enter held when the dialog opens counts only after it is let go.
        {"Enter held from before", false, [](int n) { Input.Keys[KEY_RETURN] = n < 5 || (n >= 8 && n < 10); }, 1},
    };
    for (const Case& c : cases) {
        Input = InputState();
        // Only this case starts with Enter already down; its hand holds it through pump 4, lets it
        // go, and presses again on pumps 8 and 9.
        Input.Keys[KEY_RETURN] = c.what == std::string("Enter held from before");
        pumps = 0;
        hand = c.hand;
        int answer = AskDialog("Question|two lines", x, y, "YES", "NO", c.strict);
        EXPECT_EQ(answer, c.answer) << c.what;
        if (c.what == std::string("Enter held from before")) {
            EXPECT_GE(pumps, 8) << "answered by the held key";
        }
        // The dialog clears its message and restores the screen before returning, which also lets
        // the cases run back to back in one loop.
        EXPECT_EQ(DialogMessage, "") << c.what;
        EXPECT_EQ(CurrentScreen, SCREEN_NONE) << "the screen before the dialog comes back";
    }
}

TEST_F(Menus, HotSpotLightFadesInAndOutOverTwentyRedraws) {
    FillMenuTables();
    Rect play = MenuRect[MENU_PLAY];
    Input.PointerX = (play.left + play.right) / 2;
    Input.PointerY = (play.top + play.bottom) / 2;
    // The glow moves 0.05 a redraw: 19 redraws give 0.95, and the two below would give 1.05 but
    // stop at 1.0.
    for (int k = 1; k <= 19; ++k) UpdateMainMenu();
    EXPECT_EQ(HoveredItem, MENU_PLAY);
    EXPECT_NEAR(MenuGlow[MENU_PLAY], 0.95, 1e-9);
    UpdateMainMenu();
    UpdateMainMenu();
    EXPECT_DOUBLE_EQ(MenuGlow[MENU_PLAY], 1.0) << "the light stops at full";
    // To the high-score chest: Play fades out while the chest fades in.
    Rect chest = MenuRect[MENU_HIGH_SCORES];
    Input.PointerX = (chest.left + chest.right) / 2;
    Input.PointerY = (chest.top + chest.bottom) / 2;
    // Ten redraws move each glow by 0.5, Play down from 1.0 and the chest up from 0; ten more
    // bring Play to 0.
    for (int k = 1; k <= 10; ++k) UpdateMainMenu();
    EXPECT_EQ(HoveredItem, MENU_HIGH_SCORES);
    EXPECT_NEAR(MenuGlow[MENU_PLAY], 0.5, 1e-9);
    EXPECT_NEAR(MenuGlow[MENU_HIGH_SCORES], 0.5, 1e-9);
    for (int k = 1; k <= 10; ++k) UpdateMainMenu();
    EXPECT_DOUBLE_EQ(MenuGlow[MENU_PLAY], 0.0);
    // The greeting box is centred on the screen and sized by its caption;
    // it is never hovered.
    EXPECT_EQ(MenuText[MENU_GREETING], "Welcome ");
    Input.PointerX = 640;
    Input.PointerY = 160;
    UpdateMainMenu();
    // HoveredItem 0 means no hot-spot; the point is inside the centred greeting box, which is
    // never hovered.
    EXPECT_EQ(HoveredItem, 0);
}

TEST_F(Menus, SlidingCaptionSettlesThenLeavesBeforeTheNextComes) {
    // 200 steps leave the caption time to settle at position 50.
    for (int k = 0; k < 200; ++k) StepSlidingCaption("Play");
    EXPECT_EQ(MenuCaption.text, "Play");
    EXPECT_NEAR(MenuCaption.position, 50, 0.5) << "settled in the middle";
    // Another region: the shown caption leaves to the right first.
    StepSlidingCaption("Options");
    EXPECT_EQ(MenuCaption.text, "Play");
    // The 300-step cap ends the loop if the old caption never leaves.
    for (int k = 0; k < 300 && MenuCaption.text == "Play"; ++k) StepSlidingCaption("Options");
    EXPECT_EQ(MenuCaption.text, "Options");
    EXPECT_LT(MenuCaption.position, 0) << "the new caption comes in from the left";
    for (int k = 0; k < 300; ++k) StepSlidingCaption("");
    EXPECT_EQ(MenuCaption.text, "") << "nothing hovered: the caption has left";
}

TEST_F(Menus, OverlappingWidgetsTheHigherCodeWins) {
    Input.PointerX = 100;
    Input.PointerY = 100;
    BeginWidgetFrame();
    EXPECT_TRUE(SetWidget(3, "under", MakeRect(50, 50, 150, 150)));
    EXPECT_TRUE(SetWidget(7, "over", MakeRect(90, 90, 200, 200)));
    // SetWidget returns whether the pointer is inside the rectangle; (100, 100) lies in both of
    // the first two.
    EXPECT_FALSE(SetWidget(9, "elsewhere", MakeRect(300, 300, 400, 400)));
    EXPECT_EQ(HoveredItem, 7);
    BeginWidgetFrame();
    EXPECT_EQ(WidgetText[3], "") << "each redraw refills the table";
}

TEST_F(Menus, AWindowInTheBackgroundShowsThePausePicture) {
    Input.Active = false;
    int presents = NullState.presents;
    UpdateActive();
    EXPECT_FALSE(AppActive);
    EXPECT_EQ(NullState.presents, presents + 1);
    bool drawn = false;
    // Scans every draw call of the inactive update for the texture set up for MenuBackgrounds[3]
    // in SetUp.
    for (const NullDrawCall& c : NullState.draws) drawn = drawn || c.texture == MenuBackgrounds[3];
    EXPECT_TRUE(drawn) << "the pause picture";
    Input.Minimised = true;
    NullState.draws.clear();
    UpdateActive();
    EXPECT_TRUE(NullState.draws.empty()) << "a minimised window draws nothing";
    Input = InputState();
    // A default InputState is active and not minimised.
    UpdateActive();
    EXPECT_TRUE(AppActive);
}

namespace {

// The centre of an options widget's rectangle (percent of the screen).
void CentreOf(double l, double t, double r, double b, int* x, int* y) {
    *x = int((l + r) / 2 * 12.8);
    *y = int((t + b) / 2 * 10.24);
}

// Offers only the five standard sizes that fit inside the desktop, all at 60 Hz, before the mode
// list is rebuilt from them.
void UseDesktop(int w, int h) {
    DesktopMode.Width = w;
    DesktopMode.Height = h;
    NullState.modes.clear();
    for (auto m : {std::pair<int, int>{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}, {1600, 1200}})
        if (m.first <= w && m.second <= h) NullState.modes.push_back({m.first, m.second, 60, FORMAT_X8R8G8B8});
    EnumerateDisplayModes();
}

}  // namespace

TEST_F(Menus, StepResolutionFindsTheNextUsableMode) {
    struct Case {
        int desktopW, desktopH;
        bool fullScreen;
        int from, delta, to;
        const char* what;
    } cases[] = {
        {1280, 1024, false, 3, +1, 1, "a window skips sizes not smaller than the desktop, and DESKTOP"},
        {1280, 1024, false, 1, -1, 3, "down from 640x480 wraps and walks down to 1024x768"},
        {1280, 1024, true, 4, 0, 4, "full screen keeps a listed mode"},
        {1024, 768, true, 5, 0, 3, "full screen walks down from a mode the display lacks"},
        {1024, 768, true, 1, -1, 0, "DESKTOP is always there in full screen"},
        {640, 480, false, 2, +1, 2, "no mode fits a 640 x 480 desktop's window: the index stays"},
    };
    // The case texts read index 0 as DESKTOP and 1 to 5 as the sizes from 640x480 up; a delta of 0
    // only checks that the current index is usable.
    for (const Case& c : cases) {
        UseDesktop(c.desktopW, c.desktopH);
        Config.FullScreen = c.fullScreen;
        Config.ResolutionIndex = c.from;
        StepResolution(c.delta);
        EXPECT_EQ(Config.ResolutionIndex, c.to) << c.what;
    }
}

TEST_F(Menus, VolumeButtonsRepeatFasterAndHoldAtTheEnds) {
    UseDesktop(1920, 1080);
    ConfigRecord start;
    start.ResolutionIndex = 4;
    start.SoundOn = start.MusicOn = true;
    start.SoundVolume = 0;
    start.MusicVolume = 0.6;
    ASSERT_TRUE(WriteConfigFile(start));
    int plusX, plusY, okX, okY;
    // Percent to pixels on the 1280 x 1024 screen: (79 + 84) / 2 × 12.8 = 1043.2 and (52 + 58) / 2
    // × 10.24 = 563.2, so "+" is clicked at (1043, 563).
    CentreOf(79, 52, 84, 58, &plusX, &plusY);
    CentreOf(16, 73, 24, 79, &okX, &okY);
    // -1 marks a pump that never happened; the hand records the sound volume at every pump below
    // 600.
    std::vector<double> volumeAt(600, -1);
    hand = [&](int n) {
        // Pumps are 10 ms apart: hold "+" from pump 20 to pump 520 (5 s:
        // 500 + 250 + 125 + 62 + 31 ms, then 30 ms a step), then press OK.
        Input.PointerX = n < 540 ? plusX : okX;
        Input.PointerY = n < 540 ? plusY : okY;
        // The button is let go at pump 520, the pointer moves to OK at 540, and OK is clicked on
        // pumps 550 to 553.
        Input.Buttons[BUTTON_LEFT] = (n >= 20 && n < 520) || (n >= 550 && n < 554);
        if (n < int(volumeAt.size())) volumeAt[n] = Config.SoundVolume;
    };
    Options();
    // A press steps once at once, again after 500 ms, then ever faster.
    EXPECT_DOUBLE_EQ(volumeAt[30], 0.01);
    // Held from pump 20, the first step is at once, and the repeat is due 500 ms (50 pumps) later,
    // at pump 70, so pump 68 still shows 0.01 and pump 80 shows 0.02.
    EXPECT_DOUBLE_EQ(volumeAt[68], 0.01);
    EXPECT_DOUBLE_EQ(volumeAt[80], 0.02);
    EXPECT_LT(volumeAt[300], 1.0);
    EXPECT_DOUBLE_EQ(volumeAt[519], 1.0) << "held long enough, the volume reaches 1 and stays";
    // StepVolume holds at the ends: it goes no higher than 1 and no lower than 0.
    EXPECT_DOUBLE_EQ(StepVolume(1.0, +1), 1.0);
    EXPECT_DOUBLE_EQ(StepVolume(0.0, -1), 0.0);
    // Only a volume changed: "OK" saves at once, without a question.
    ConfigRecord saved;
    // The saved file is read back to check that OK wrote the new volume and kept resolution index
    // 4.
    ASSERT_TRUE(ReadConfigFile(&saved));
    EXPECT_DOUBLE_EQ(saved.SoundVolume, 1.0);
    EXPECT_EQ(saved.ResolutionIndex, 4);
}

TEST_F(Menus, ADisplayChangeAnsweredWithExitWritesNothing) {
    UseDesktop(1920, 1080);
    ConfigRecord start;
    start.ResolutionIndex = 4;
    start.SoundOn = start.MusicOn = true;
    start.SoundVolume = 0.8;
    start.MusicVolume = 0.6;
    ASSERT_TRUE(WriteConfigFile(start));
    std::string before = ReadTextFile(GamePath("/config.dat"));
    int nextX, nextY, okX, okY;
    CentreOf(79, 42, 84, 48, &nextX, &nextY);
    CentreOf(16, 73, 24, 79, &okX, &okY);
    bool asked = false;
    hand = [&](int n) {
        Input.PointerX = n < 40 ? nextX : okX;
        Input.PointerY = n < 40 ? nextY : okY;
        // "Next" is clicked on pumps 20 to 22 to change the display, and OK on pumps 50 to 52.
        Input.Buttons[BUTTON_LEFT] = (n >= 20 && n < 23) || (n >= 50 && n < 53);
        asked = asked || !DialogMessage.empty();
        // Escape is pressed only while the question is shown, so it answers the dialog and cannot
        // leave the options screen on its own.
        Input.Keys[KEY_ESCAPE] = !DialogMessage.empty() && n >= 80;  // "Exit"
    };
    Options();
    EXPECT_TRUE(asked) << "a display change asks before it is applied";
    // The file text is compared whole, so any write at all, even of the same values, would show up
    // only if its text differed.
    EXPECT_EQ(ReadTextFile(GamePath("/config.dat")), before) << "Exit writes nothing";
    EXPECT_EQ(Config.ResolutionIndex, 4) << "and the display stays as it was";
}
