// The shell on the null platform: the command line, the automation
// script and its engine, the state dump, the hourglass, the close request,
// the settings record and the start-up error path.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "board/board.h"
#include "board/game_frame.h"
#include "bonus/item_status.h"
#include "bonus/bonus.h"
#include "bonus/effects.h"
#include "diagnostics/app_state.h"
#include "diagnostics/binio.h"
#include "diagnostics/clock.h"
#include "diagnostics/config.h"
#include "graphics/device.h"
#include "graphics/draw.h"
#include "graphics/null_platform.h"
#include "graphics/screen.h"
#include "graphics/textures.h"
#include "graphics/window.h"
#include "screens/players.h"
#include "shell/harness.h"
#include "shell/main_loop.h"
#include "shell/options.h"
#include "shell/startup.h"
#include "test_helpers.h"

namespace {

// Each test gets a fresh temporary home and game state. Exit on harness failure is turned off so
// tests can read HarnessFailure, and any running script is stopped after the test so the next one
// starts without it.
class Shell : public ::testing::Test {
  protected:
    std::string home;

    void SetUp() override {
        home = MakeTempHome();  // the game state is fresh (tests/test_main.cpp)
        SetHarnessExitOnFailure(false);
    }
    void TearDown() override { StopHarness(); }

    // Parses the text and starts a headless script whose virtual clock moves step ms per pump. If
    // parsing fails, ASSERT_TRUE returns only from this helper.
    void StartScript(const std::string& text, double step = 10) {
        std::vector<ScriptCommand> script;
        std::string error;
        ASSERT_TRUE(ParseScript(text, &script, &error)) << error;
        HarnessSettings settings;
        settings.headless = true;
        settings.stepMs = step;
        StartHarness(settings, script);
    }

    // One presented frame: the pump, then the present with its hook.
    void Frame() {
        // Tests that depend on presented frames, such as shots, dumps and held clicks, use this
        // instead of a bare DoEvents.
        DoEvents();
        FramesPresented++;
        RunPresentHook();
    }
};

}  // namespace

TEST_F(Shell, LaunchOptions) {
    struct Row {
        std::vector<const char*> args;
        bool ok;
    } rows[] = {
        {{"g"}, true},
        {{"g", "--headless", "--home", "/tmp/x", "--desktop", "1280x1024", "--seed", "42", "--step", "16.5",
          "--script", "s.txt", "--no-vsync"},
         true},
        {{"g", "--desktop", "1280"}, false},
        {{"g", "--desktop", "10x10"}, false},
        {{"g", "--seed", "-1"}, false},
        {{"g", "--seed", "1.5"}, false},
        {{"g", "--step", "0"}, false},
        {{"g", "--home"}, false},
        {{"g", "--fast"}, false},
        {{"g", "--version"}, true},
        {{"g", "--autoplay", "--from-level", "65"}, true},
        {{"g", "--autoplay", "--first-try"}, true},
        {{"g", "--from-level", "0"}, false},
        {{"g", "--from-level", "66"}, false},
        {{"g", "--from-level", "2.5"}, false},
        // Numbers whose cast or use would overflow, or a step that would
        // make a headless run mix hours of sound per frame.
        {{"g", "--seed", "1e30"}, false},
        {{"g", "--seed", "18446744073709551616"}, false},
        {{"g", "--seed", "18446744073709551615"}, true},
        {{"g", "--step", "1e308"}, false},
        {{"g", "--step", "1e9"}, false},
        {{"g", "--step", "inf"}, false},
        {{"g", "--step", "1000"}, true},
        {{"g", "--think", "nan"}, false},
        {{"g", "--levels", "1e30"}, false},
    };
    // The seed accepts up to 18446744073709551615, the largest unsigned 64-bit value, and refuses
    // one more. Steps up to 1000 ms pass, while 1e9, 1e308 and inf are refused.
    for (const Row& r : rows) {
        LaunchOptions o;
        std::string error;
        // Only the last argument is printed, which is enough to tell the rows apart. Every refused
        // row must also give error text.
        EXPECT_EQ(ParseLaunchOptions(int(r.args.size()), r.args.data(), &o, &error), r.ok) << r.args.back();
        if (!r.ok) {
            EXPECT_FALSE(error.empty());
        }
    }
    const char* full[] = {"g", "--headless", "--home", "/tmp/x", "--desktop", "1280x1024", "--seed", "42",
                          "--step", "16.5", "--script", "s.txt", "--no-vsync"};
    LaunchOptions o;
    std::string error;
    // 13 is the number of entries in full.
    ASSERT_TRUE(ParseLaunchOptions(13, full, &o, &error));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.home, "/tmp/x");
    EXPECT_EQ(o.desktopWidth, 1280);
    EXPECT_EQ(o.desktopHeight, 1024);
    EXPECT_TRUE(o.hasSeed);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_DOUBLE_EQ(o.stepMs, 16.5);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_FALSE(o.vsync);
}

TEST_F(Shell, ScriptParsingAcceptsEveryCommand) {
    std::vector<ScriptCommand> s;
    std::string error;
    ASSERT_TRUE(ParseScript("# a comment\n"
                            "wait 100\r\n"
                            "until screen game 5000  # trailing comment\n"
                            "until idle\n"
                            "until level 3 200\n"
                            "\n"
                            "move 10 20\n"
                            "press left\nrelease right\nclick 5 6\n"
                            "key F12 down\nkey a up\ntap escape\n"
                            "type Hello World\n"
                            "shot a.png\ndump b.json\nclose\nmark board0\n",
                            &s, &error))
        << error;
    // Comment and blank lines are skipped, so 18 lines give 16 commands.
    ASSERT_EQ(s.size(), 16u);
    EXPECT_EQ(s[0].kind, CMD_WAIT);
    EXPECT_EQ(s[0].line, 2);
    EXPECT_EQ(s[1].until, UNTIL_SCREEN);
    EXPECT_EQ(s[1].value, SCREEN_GAME);
    EXPECT_DOUBLE_EQ(s[1].ms, 5000);
    // An until with no timeout takes UNTIL_DEFAULT_MS.
    EXPECT_DOUBLE_EQ(s[2].ms, UNTIL_DEFAULT_MS);
    EXPECT_EQ(s[3].value, 3);
    EXPECT_EQ(s[4].x, 10);
    EXPECT_EQ(s[6].button, BUTTON_RIGHT);
    EXPECT_EQ(s[8].key, KEY_F12);
    EXPECT_TRUE(s[8].down);
    // A lowercase letter names the key by its uppercase code.
    EXPECT_EQ(s[9].key, 'A');
    EXPECT_EQ(s[10].key, KEY_ESCAPE);
    // type keeps the rest of the line, spaces included.
    EXPECT_EQ(s[11].text, "Hello World");
    EXPECT_EQ(s[12].text, "a.png");
    EXPECT_EQ(s[14].kind, CMD_CLOSE);
    EXPECT_EQ(s[15].kind, CMD_MARK);
    EXPECT_EQ(s[15].text, "board0");
}

TEST_F(Shell, ScriptParsingNamesTheBadLine) {
    const char* bad[] = {"jump 3",          "wait",           "wait -5",        "until screen lobby",
                         "until level 66",  "until sometime", "move 10",        "press middle",
                         "key F13 down",    "key a sideways", "tap",            "shot",
                         "close now",       "click 1 2 3",    "click 2147483647 5",
                         "move 5 -100001",  "wait 1e308",     "wait nan",       "until idle inf",
                         "mark",            "mark a b"};
    for (const char* line : bad) {
        std::vector<ScriptCommand> s;
        std::string error;
        EXPECT_FALSE(ParseScript(std::string("wait 1\n") + line + "\n", &s, &error)) << line;
        EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
    }
}

TEST_F(Shell, VirtualClockAdvancesOnPumpsAndSleeps) {
    StartScript("wait 1000\n", 16);
    double t0 = Clock();
    DoEvents();
    DoEvents();
    // Each pump adds the 16 ms step: 2 * 16 = 32. SleepFor adds its 100 ms to the same clock, 132
    // in all.
    EXPECT_DOUBLE_EQ(Clock() - t0, 32);
    SleepFor(100);
    EXPECT_DOUBLE_EQ(Clock() - t0, 132);
    EXPECT_DOUBLE_EQ(NullState.counterMs, 0);   // nothing waited in real time
}

TEST_F(Shell, WaitBlocksThenTheScriptRunsOnAndEndsWithAClose) {
    StartScript("wait 50\nmove 7 8\npress left\n", 10);
    // At 10 ms a pump, four pumps reach 40 ms, which is short of the 50 ms wait.
    for (int i = 0; i < 4; ++i) {
        DoEvents();
        EXPECT_EQ(Input.PointerX, 0) << i;
    }
    for (int i = 0; i < 3; ++i) DoEvents();
    EXPECT_EQ(Input.PointerX, 7);
    EXPECT_EQ(Input.PointerY, 8);
    EXPECT_TRUE(Input.Buttons[BUTTON_LEFT]);
    // Running past the last command asks for a close.
    EXPECT_TRUE(Input.CloseRequested);
}

TEST_F(Shell, AScriptWithoutCommandsClosesAtOnce) {
    for (const char* text : {"", "# only a comment\n\n"}) {
        std::vector<ScriptCommand> script;
        std::string error;
        ASSERT_TRUE(ParseScript(text, &script, &error));
        HarnessSettings settings;
        settings.headless = true;
        settings.stepMs = 10;
        settings.scriptGiven = true;
        StartHarness(settings, script);
        // Cleared here, so the close seen below comes from this pump.
        Input.CloseRequested = false;
        DoEvents();
        EXPECT_TRUE(Input.CloseRequested) << '"' << text << '"';
        StopHarness();
    }
}

TEST_F(Shell, ADumpOrShotThatCannotBeWrittenFailsWithItsLine) {
    // A folder that can never be made: its parent is a plain file.
    ASSERT_TRUE(WriteWholeFile(home + "/plain", {1}));
    std::string path = home + "/plain/d.json";
    StartScript("wait 10\ndump " + path + "\n", 10);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(HarnessFailure, "script line 2: cannot write dump " + path);
}

TEST_F(Shell, ClickAndTapHoldForTwoFrames) {
    StartScript("click 100 200\ntap up\n", 10);
    Frame();
    EXPECT_TRUE(Input.Buttons[BUTTON_LEFT]);
    EXPECT_EQ(Input.PointerX, 100);
    EXPECT_FALSE(Input.Keys[KEY_UP]);   // the tap waits for the click's release
    Frame();
    // The click still holds the button on its second frame.
    EXPECT_TRUE(Input.Buttons[BUTTON_LEFT]);
    Frame();
    // The click releases on the third frame, and only then does the tap press its key.
    EXPECT_FALSE(Input.Buttons[BUTTON_LEFT]);
    EXPECT_TRUE(Input.Keys[KEY_UP]);
    Frame();
    Frame();
    Frame();
    EXPECT_FALSE(Input.Keys[KEY_UP]);
    // By the sixth frame the tap has released its key and the finished script has asked to close.
    EXPECT_TRUE(Input.CloseRequested);
}

TEST_F(Shell, UntilWaitsForItsConditionOrFailsWithItsLine) {
    StartScript("until screen game 100\nmove 1 1\nuntil level 5 50\n", 10);
    DoEvents();
    DoEvents();
    // Two 10 ms pumps pass on another screen. The until keeps blocking, so the move has not run.
    EXPECT_EQ(Input.PointerX, 0);
    CurrentScreen = SCREEN_GAME;
    DoEvents();
    // Once the screen matches, the until and the following move both complete in the same pump.
    EXPECT_EQ(Input.PointerX, 1);
    EXPECT_TRUE(HarnessFailure.empty());
    for (int i = 0; i < 10; ++i) DoEvents();
    EXPECT_EQ(HarnessFailure, "script line 3: until timed out");
}

TEST_F(Shell, HeadlessFramesAreDrawnOnlyOnTheWayToAShot) {
    StartScript("wait 30\ndump " + home + "/d.json\nwait 20\nshot " + home + "/s.png\n", 10);
    // Headless runs skip pixel work until a shot is coming.
    EXPECT_FALSE(PixelWorkEnabled);
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_TRUE(GameFileExists("d.json"));
    // After the dump, pixel work is switched on ahead of the shot, so the shot's frame is drawn.
    EXPECT_TRUE(PixelWorkEnabled);   // waiting for the shot's moment
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(PixelWorkEnabled);   // the shot's frame has been presented
}

// Numbers at the ends of the 32-bit range, as a bad file or script can
// bring them, convert and print without undefined behaviour.
TEST_F(Shell, RoundingTimeTextAndPointerBoxAtTheIntegerLimits) {
    // Values beyond the int32 range clamp to its ends, and NaN becomes 0. A tie such as 2.5 goes
    // to the even 2.
    EXPECT_EQ(RoundHalfEven(1e30), INT32_MAX);
    EXPECT_EQ(RoundHalfEven(-1e30), INT32_MIN);
    EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    TimeLeft = 1;
    for (int32_t limit : {INT32_MAX, INT32_MIN, -1, 0}) {
        LevelSeconds = limit;
        // Only the prefix is checked. At these extremes the text only has to be produced without
        // overflow.
        EXPECT_EQ(TimeLeftText().rfind("Time Left: ", 0), 0u) << limit;
    }
    LevelSeconds = 125;
    // 125 seconds is 2 minutes and 5 seconds.
    EXPECT_EQ(TimeLeftText(), "Time Left: 02:05");
    Input.PointerX = INT32_MAX;
    Input.PointerY = INT32_MAX;
    Rect r = GetPointerRect();
    // With the pointer at INT32_MAX, the box must not wrap round to a right or bottom edge below
    // its left or top.
    EXPECT_GE(r.right, r.left);
    EXPECT_GE(r.bottom, r.top);
}

TEST_F(Shell, StateDumpHasEveryField) {
    CurrentLevel = 4;
    Score = 1234;
    Lives = 2;
    TimeLeft = 0.5;
    CurrentScreen = SCREEN_GAME;
    Cells[3].isExists = true;
    Cells[3].Gem = 7;
    Cells[3].GridX = 64;
    // Sets the hooks counter of the current record, slot 0, which the dump shows as "hooks":2.
    CurrentPlayerRecord().BonusCounters[STORED_HOOKS] = 2;
    FloatTexts[5].Used = true;
    FloatTexts[5].Kind = GEM_CHEST;
    FloatTexts[5].Text = "+1000 Points";
    BonusEffects[7].Used = true;
    BonusEffects[7].Kind = EFFECT_GUN;
    BonusEffects[7].Target = 40;
    std::string json = DumpStateJson();
    for (const char* field : {"\"screen\":\"game\"", "\"level\":4", "\"score\":1234", "\"lives\":2",
                              "\"timeLeft\":0.5", "\"levelSeconds\":", "\"movesText\":", "\"selected\":999",
                              "\"hover\":", "\"boardIdle\":", "\"player\":{\"slot\":0,\"name\":\"\",\"level\":0",
                              "\"maxLevel\":0", "\"showTips\":true", "\"tipOn\":false", "\"tipIndex\":-1",
                              "\"livesShown\":", "\"swapCount\":0", "\"hovered\":0", "\"dialog\":\"\"",
                              "\"players\":[{\"slot\":1,\"name\":\"\"", "\"highScores\":[{\"name\":\"\",\"score\":\"\"}",
                              "{\"i\":3,\"exists\":true,\"gem\":7,\"gnd\":0,\"ice\":0,\"state\":0,\"x\":",
                              "\"bonus\":{\"suns\":0,\"parrots\":0,\"shuffles\":0,\"hooks\":2,\"rumSeconds\":0",
                              "\"hookMode\":false", "\"sunMode\":false", "\"parrotArrows\":false",
                              "\"floatTexts\":[{\"kind\":41,\"text\":\"+1000 Points\"",
                              "\"effects\":[{\"kind\":\"gun\",\"x\":0,\"y\":0,\"source\":0,\"target\":40}]",
                              "\"keysFound\":[false,false,false,false,false,false,false,false,false,false]",
                              "\"keysInLevel\":[", "\"blueStars\":[false,", "\"goldStars\":["})
        EXPECT_NE(json.find(field), std::string::npos) << field;
    // The state, the player, the players, the high scores, the bonus layer
    // with its one text and one particle, and the cells.
    EXPECT_EQ(std::count(json.begin(), json.end(), '{'), 1 + 1 + MAX_PLAYERS + 10 + 3 + 1 + 2 * SHOP_SLOTS + 2 * STAR_PLACES + BOARD_CELLS);
    // The cells array lists every board cell, not only those that exist, so cell 115 appears even
    // though only cell 3 was set.
    EXPECT_NE(json.find("{\"i\":115,"), std::string::npos);
}

TEST_F(Shell, HourglassTickAndCheatLevelLimits) {
    SetPumpHook(LeaveBetweenLevelsScreen);
    LevelSeconds = 4;
    TimeLeft = 0.6;
    TickHourglass();
    // With LevelSeconds at 4 a tick takes 0.25 here: 0.6 - 0.25 = 0.35. The next tick gives 0.1,
    // and the third stops at 0 instead of going to -0.15.
    EXPECT_DOUBLE_EQ(TimeLeft, 0.35);
    TickHourglass();
    TickHourglass();
    EXPECT_DOUBLE_EQ(TimeLeft, 0);
    // Without level files the step still keeps the level within 1..65.
    CurrentLevel = 65;
    // The level step stays within 1 to 65 at both ends.
    CheatLevelStep(+1);
    EXPECT_EQ(CurrentLevel, 65);
    CurrentLevel = 1;
    CheatLevelStep(-1);
    EXPECT_EQ(CurrentLevel, 1);
    // A level that cannot be loaded sends the player back to the menu.
    EXPECT_TRUE(LeaveToMenu);
}

TEST_F(Shell, CloseRequestIsHandedToARunningMainLoop) {
    NullState.topMost = true;
    Input.CloseRequested = true;
    MainLoopRunning = true;
    // With the main loop running, the request is handed over: QuitApp is set, the window drops
    // topmost and the request is cleared.
    EXPECT_FALSE(HandleCloseRequest());
    EXPECT_TRUE(QuitApp);
    EXPECT_FALSE(NullState.topMost);
    EXPECT_FALSE(Input.CloseRequested);
    MainLoopRunning = false;
    // Without a running main loop the call returns true instead.
    EXPECT_TRUE(HandleCloseRequest());
}

TEST_F(Shell, ResizeGivesTheWindowItsSizeBack) {
    d3dpp.Windowed = 1;
    FormOuterWidth = 816;
    FormOuterHeight = 639;
    NullState.outerW = 1000;
    Input.Resized = true;
    // In windowed mode a resize puts the outer size back to FormOuterWidth by FormOuterHeight, 816
    // by 639 here.
    HandleResize();
    EXPECT_EQ(NullState.outerW, 816);
    EXPECT_EQ(NullState.outerH, 639);
    // A minimised window is left alone.
    NullState.outerW = 1000;
    Input.Resized = true;
    Input.Minimised = true;
    HandleResize();
    EXPECT_EQ(NullState.outerW, 1000);
}

TEST_F(Shell, ConfigRecordLayout) {
    ConfigRecord c;
    c.QualityLevel = 2;
    c.ResolutionIndex = 4;
    c.MusicVolume = 0.5;
    c.SoundVolume = 0.25;
    c.MusicOn = true;
    c.FullScreen = true;
    ASSERT_TRUE(WriteConfigFile(c));
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadWholeFile(home + "/config.dat", &bytes));
    ASSERT_EQ(bytes.size(), size_t(CONFIG_FILE_BYTES));
    // Fields sit at fixed byte offsets: quality at 8 and resolution at 24. Flags are two-byte
    // values from byte 44, with true stored as -1.
    EXPECT_EQ(bytes[8], 2);
    EXPECT_EQ(bytes[24], 4);
    EXPECT_EQ(bytes[44], 0xFF);   // MusicOn True = -1
    EXPECT_EQ(bytes[46], 0);
    EXPECT_EQ(bytes[48], 0xFF);
    ConfigRecord back;
    ASSERT_TRUE(ReadConfigFile(&back));
    EXPECT_EQ(back.ResolutionIndex, 4);
    EXPECT_DOUBLE_EQ(back.SoundVolume, 0.25);
    EXPECT_TRUE(back.FullScreen);
    // SoundOn was never set, so it reads back false.
    EXPECT_FALSE(back.SoundOn);
    // A short file keeps nothing: every field takes the default.
    WriteTextFile(home + "/config.dat", "short");
    // The file is too short for the record, so ReadConfigFile fails and fills back with defaults.
    // The default resolution index is also 4, and FullScreen defaults to false.
    EXPECT_FALSE(ReadConfigFile(&back));
    EXPECT_EQ(back.ResolutionIndex, 4);
    EXPECT_FALSE(back.FullScreen);
}

TEST_F(Shell, StartUpWithoutPicturesEndsOnTheErrorPath) {
    WriteTextFile(home + "/run.log", "old line\r\n");
    // The temporary home has no pictures, so a picture load fails and Form_Load returns
    // EXIT_STARTUP_FAILED.
    EXPECT_EQ(Form_Load(), EXIT_STARTUP_FAILED);
    EXPECT_EQ(StartupFailure, "cannot load picture red\\menu\\pause.jpg");
    std::string log = ReadTextFile(home + "/run.log");
    EXPECT_EQ(log.find("old line"), std::string::npos);   // logs cleared first
    // Every line ends in \r\n. The sound and map lines may or may not appear, one or more picture
    // failures may follow the start lines, and the critical error line must end the log.
    std::regex expected(R"(([^\r\n]* -> InitSound [^\r\n]*\r\n)?)"
                        R"(([^\r\n]* -> LoadMapPoints\(\) [^\r\n]*\r\n)?)"
                        R"([^\r\n]* -> Form_Load\(\) \* Application Start\.\.\. \* \r\n)"
                        R"([^\r\n]* -> SetFormSize\(Function\) \* Resolution is set to 1920x1080 Window mode \* \r\n)"
                        R"(([^\r\n]* -> LoadTexture \* Can't load picture [^\r\n]*\r\n)+)"
                        R"([^\r\n]* -> ROOTFORM \* Error Number Returned: 53 \* Critical Error!\r\n)");
    EXPECT_TRUE(std::regex_match(log, expected)) << log;
    // The error path sets QuitApp and never starts the main loop.
    EXPECT_TRUE(QuitApp);
    EXPECT_FALSE(MainLoopRunning);
}

TEST_F(Shell, StartUpWithoutADeviceNeverReachesTheMenu) {
    NullState.failDevice = true;
    EXPECT_EQ(Form_Load(), EXIT_STARTUP_FAILED);
    std::string log = ReadTextFile(home + "/run.log");
    size_t device = log.find("Can't creat Direct3D device ");
    size_t error = log.find("Error Number Returned: ");
    ASSERT_NE(device, std::string::npos);
    ASSERT_NE(error, std::string::npos);
    // The device failure is logged before the critical error, and the menu screen is never
    // reached.
    EXPECT_LT(device, error);
    EXPECT_NE(CurrentScreen, SCREEN_MENU);
}
