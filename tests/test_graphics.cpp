// The graphics layer on the null platform: display modes and resolutions,
// window sizing, rectangle and sprite arithmetic, the present and device
// loss, click latches, bitmap text placement, tooltips, buttons, the
// texture catalogue and the loading progress.
#include <gtest/gtest.h>

#include <cmath>

#include "board/board.h"
#include "diagnostics/app_state.h"
#include "diagnostics/binio.h"
#include "diagnostics/config.h"
#include "graphics/buttons.h"
#include "graphics/device.h"
#include "graphics/draw.h"
#include "graphics/glyph_layout.h"
#include "graphics/null_platform.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "graphics/textures.h"
#include "graphics/window.h"
#include "graphics/window_style.h"
#include "platform/letterbox.h"
#include "test_helpers.h"

namespace {

// A fresh game on the null platform, and a back buffer of the given size
// with a device.
class Graphics : public ::testing::Test {
  protected:
    // Path of the per-test temporary home directory; run.log, run_pnt.log, pbar.val and data.ini
    // are all read or written under it.
    std::string home;

    // Each test starts from a fresh home and a 1280 x 1024 windowed back buffer with a working
    // device; tests that need another size call UseBackBuffer again after this.
    void SetUp() override {
        home = MakeTempHome();  // the game state is fresh (tests/test_main.cpp)
        UseBackBuffer(1280, 1024);
    }

    // Sets the back-buffer size and the screen factors together, so ScaleX, ScaleY, PercentX and
    // PercentY always match the size the draw calls see. It also marks the device as existing and
    // its status OK.
    void UseBackBuffer(int w, int h) {
        d3dpp.BackBufferWidth = w;
        d3dpp.BackBufferHeight = h;
        d3dpp.Windowed = 1;
        // The expectations below depend on these factors: 1000 x 1000 gives PercentX = PercentY =
        // 10, 640 x 512 gives ScaleX = ScaleY = 0.5, and 1280 x 1024 gives 1.0.
        SetScreenFactors(w, h);
        DeviceExists = true;
        NullState.deviceStatus = DEVICE_OK;
    }

    // Returns a copy of only the sprite calls, in the order they were recorded. Each call rescans
    // NullState.draws, so clearing the draws between steps starts a new count.
    std::vector<NullDrawCall> Sprites() const {
        std::vector<NullDrawCall> out;
        for (const NullDrawCall& c : NullState.draws)
            if (c.kind == NullDrawCall::SPRITE) out.push_back(c);
        return out;
    }

    // Textures for every glyph picture, so text draws reach the platform.
    void FakeGlyphTextures() {
        // The texture loads below do not need files on disk. The missing-picture test leaves this
        // flag on and writes its files instead.
        NullState.requireFiles = false;
        // GlyphTable has to be filled before any text draw looks up a character's picture and
        // rectangle.
        PrepareAlphabet();
        // Every glyph slot gets a distinct large and small handle, so the size-selection test can
        // tell the two sets apart by handle.
        for (int k = 0; k < GLYPH_SLOT_COUNT; ++k) {
            GlyphsLarge[k] = Platform.LoadTexture("large", 256, 256, 0);
            GlyphsSmall[k] = Platform.LoadTexture("small", 256, 256, 0);
        }
        // The box and tooltip tests turn sprite scales back into pixels by multiplying by 3.
        PlainTexture = Platform.LoadTexture("plain", 4, 4, 0);
    }
};

}  // namespace

// Index 0 reports the DesktopMode size under the name "DESKTOP", and indices 1 to 5 are fixed
// sizes. Out-of-range indices such as 6 and -1 give a zero size, an empty name and the smallest
// texture size, 128. The texture size rises with the resolution: 128 at 640 x 480, 256 at 800 x
// 600 and 1024 x 768, and 512 above that, including a 1920 x 1080 desktop.
TEST_F(Graphics, ResolutionTableAndTextureSizes) {
    DesktopMode = DisplayModeInfo{1920, 1080, 60, FORMAT_X8R8G8B8};
    struct Row {
        int index, w, h;
        const char* name;
        int textureSize;
    } rows[] = {{0, 1920, 1080, "DESKTOP", 512},   {1, 640, 480, "640x480", 128},
                {2, 800, 600, "800x600", 256},      {3, 1024, 768, "1024x768", 256},
                {4, 1280, 1024, "1280x1024", 512},  {5, 1600, 1200, "1600x1200", 512},
                {6, 0, 0, "", 128},                 {-1, 0, 0, "", 128}};
    for (const Row& r : rows) {
        int32_t w, h;
        ResolutionSize(r.index, &w, &h);
        EXPECT_EQ(w, r.w) << r.index;
        EXPECT_EQ(h, r.h) << r.index;
        EXPECT_EQ(ResolutionName(r.index), r.name);
        EXPECT_EQ(TextureSizeForResolution(r.index), r.textureSize) << r.index;
    }
}

// Six modes reduce to three sizes. A second refresh rate or another accepted format for the same
// size is dropped as a duplicate, and FORMAT_OTHER is rejected. FORMAT_R8G8B8 is accepted, so 1024
// x 768 is listed. The sizes keep their order of first appearance: 800, 1024, 640.
TEST_F(Graphics, ModeListKeepsDistinctSizesOfAcceptedFormats) {
    NullState.modes = {{800, 600, 60, FORMAT_X8R8G8B8},  {800, 600, 75, FORMAT_X8R8G8B8},
                       {800, 600, 60, FORMAT_A8R8G8B8},  {1024, 768, 60, FORMAT_OTHER},
                       {1024, 768, 60, FORMAT_R8G8B8},   {640, 480, 60, FORMAT_X8R8G8B8}};
    EnumerateDisplayModes();
    // With hardware present, both rows receive the same list.
    for (int row : {MODE_ROW_REFERENCE, MODE_ROW_HARDWARE}) {
        ASSERT_EQ(DisplayModes[row].Count, 3) << row;
        EXPECT_EQ(DisplayModes[row].Width[0], 800);
        EXPECT_EQ(DisplayModes[row].Width[1], 1024);
        EXPECT_EQ(DisplayModes[row].Width[2], 640);
    }
    // Without hardware only the reference row is filled.
    NullState.hardware = false;
    EnumerateDisplayModes();
    EXPECT_EQ(DisplayModes[MODE_ROW_HARDWARE].Count, 0);
    EXPECT_EQ(DisplayModes[MODE_ROW_REFERENCE].Count, 3);
    // A row holds at most 100 sizes.
    for (int i = 0; i < 150; ++i) AddDisplayMode(MODE_ROW_REFERENCE, 100 + i, 100);
    EXPECT_EQ(DisplayModes[MODE_ROW_REFERENCE].Count, MAX_DISPLAY_MODES);
}

// The mode list holds 800 x 600 and 1280 x 1024, with a desktop of 1280 x 1024.
TEST_F(Graphics, ResolutionRulesInAWindowAndInFullScreen) {
    DesktopMode = DisplayModeInfo{1280, 1024, 60, FORMAT_X8R8G8B8};
    NullState.desktop = DesktopMode;
    NullState.modes = {{800, 600, 60, FORMAT_X8R8G8B8}, {1280, 1024, 60, FORMAT_X8R8G8B8}};
    EnumerateDisplayModes();

    // In a window a size must be strictly inside the desktop.
    Config.FullScreen = false;
    // In a window each side must be strictly smaller than the desktop's. In 1024 x 1024 the width
    // fits, but the height equals the desktop's, so it is refused.
    EXPECT_TRUE(IsResolutionAvailable(MODE_ROW_HARDWARE, 1024, 768));
    EXPECT_FALSE(IsResolutionAvailable(MODE_ROW_HARDWARE, 1280, 1024));
    EXPECT_FALSE(IsResolutionAvailable(MODE_ROW_HARDWARE, 1024, 1024));
    // Index 4 is 1280 x 1024, the desktop size itself. It is refused and replaced by index 0, and
    // index 0 in a window uses the desktop size unscaled, so the scale is 1.0.
    Config.ResolutionIndex = 4;
    SetNewd3dpp();
    EXPECT_EQ(Config.ResolutionIndex, 0);   // refused: becomes "DESKTOP"
    EXPECT_EQ(d3dpp.BackBufferWidth, 1280);
    EXPECT_EQ(d3dpp.BackBufferHeight, 1024);
    EXPECT_EQ(d3dpp.Windowed, 1);
    EXPECT_DOUBLE_EQ(ScaleX, 1.0);

    // An 800 x 600 window shows a 750 x 600 picture between bars.
    Config.ResolutionIndex = 2;
    SetNewd3dpp();
    EXPECT_EQ(Config.ResolutionIndex, 2);
    EXPECT_EQ(d3dpp.ScreenWidth, 800);
    EXPECT_EQ(d3dpp.BackBufferWidth, 750);
    EXPECT_DOUBLE_EQ(ScaleX, 600.0 / 1024);
    EXPECT_DOUBLE_EQ(ScaleY, 600.0 / 1024);
    EXPECT_DOUBLE_EQ(PercentX, 7.5);

    // In full screen the mode list decides.
    Config.FullScreen = true;
    EXPECT_TRUE(IsResolutionAvailable(MODE_ROW_HARDWARE, 1280, 1024));
    EXPECT_FALSE(IsResolutionAvailable(MODE_ROW_HARDWARE, 1024, 768));
    Config.ResolutionIndex = 3;
    SetNewd3dpp();
    EXPECT_EQ(Config.ResolutionIndex, 0);
    EXPECT_EQ(d3dpp.Windowed, 0);
    EXPECT_FALSE(NullState.cursorVisible);   // the game draws its own pointer
}

// The result is always k times 5 x 4, with k as large as both sides allow. For 1280 x 1023, k =
// min(1280/5 = 256, floor(1023/4) = 255) = 255, giving 1275 x 1020. For 1024 x 1280, k =
// floor(1024/5) = 204, giving 1020 x 816. For 4 x 3, k = 0, giving 0 x 0.
TEST_F(Graphics, BackBufferIsTheLargestDesignRectangleInsideTheScreen) {
    struct Row {
        int w, h, bw, bh;
    } rows[] = {{1920, 1080, 1350, 1080}, {1280, 1024, 1280, 1024}, {1024, 768, 960, 768},
                {800, 600, 750, 600},     {640, 480, 600, 480},     {1600, 1200, 1500, 1200},
                {1366, 768, 960, 768},    {1280, 1023, 1275, 1020}, {1024, 1280, 1020, 816},
                {2560, 1080, 1350, 1080}, {4, 3, 0, 0}};
    for (const Row& r : rows) {
        int32_t bw, bh;
        DesignBackBufferSize(r.w, r.h, &bw, &bh);
        EXPECT_EQ(bw, r.bw) << r.w << "x" << r.h;
        EXPECT_EQ(bh, r.bh) << r.w << "x" << r.h;
        // Equal cross products mean the same 1280:1024 proportion, which is 5:4.
        EXPECT_EQ(bw * 1024, bh * 1280) << "the factors are equal";
    }
}

// The window or the screen keeps the chosen size; the picture inside it is
// 5:4 with one scale factor on both axes, and the device gets that size.
TEST_F(Graphics, DisplayKeepsTheDesignProportionsInAWindowAndInFullScreen) {
    // The window rows show that the null platform's reset desktop is 1920 x 1080: index 0 in a
    // window gets a 1920 x 1080 client and a 1350 x 1080 picture.
    struct Row {
        bool fullScreen;
        int index;
        int clientW, clientH;   // window only
        int bw, bh;
    } rows[] = {{false, 4, 1280, 1024, 1280, 1024}, {false, 3, 1024, 768, 960, 768},
                {false, 1, 640, 480, 600, 480},     {false, 0, 1920, 1080, 1350, 1080},
                {true, 0, 0, 0, 1350, 1080},        {true, 3, 0, 0, 960, 768}};
    // Each row resets the null platform and runs the whole start-up again, so no device or window
    // state carries over between rows.
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.index) + (r.fullScreen ? " full screen" : " window"));
        ResetNullPlatform();
        Config.FullScreen = r.fullScreen;
        Config.ResolutionIndex = r.index;
        ASSERT_TRUE(InitializeGraphics());
        EXPECT_EQ(Config.ResolutionIndex, r.index);
        EXPECT_EQ(d3dpp.BackBufferWidth, r.bw);
        EXPECT_EQ(d3dpp.BackBufferHeight, r.bh);
        EXPECT_EQ(NullState.device.Width, r.bw);
        EXPECT_EQ(NullState.device.Height, r.bh);
        // One factor serves both axes: the back-buffer height over 1024. For example, 768 / 1024 =
        // 0.75 for index 3.
        EXPECT_DOUBLE_EQ(ScaleX, r.bh / 1024.0);
        EXPECT_DOUBLE_EQ(ScaleY, r.bh / 1024.0);
        // The ratio 1.25 is 5:4, which follows from PercentX and PercentY being one hundredth of
        // the back-buffer sides.
        EXPECT_DOUBLE_EQ(PercentX / PercentY, 1.25);
        if (r.fullScreen) {
            EXPECT_TRUE(NullState.maximised);
            EXPECT_FALSE(NullState.device.Windowed);
        } else {
            int cw, ch;
            Platform.GetWindowClientSize(&cw, &ch);
            EXPECT_EQ(cw, r.clientW);
            EXPECT_EQ(ch, r.clientH);
        }
    }
}

// In a window the index steps down to the largest size that fits strictly inside the desktop. On
// 1920 x 1080, 1600 x 1200 is too tall, so index 4 is used. On 1280 x 1024, index 4 only equals
// the desktop, so index 3 is used. On 640 x 480 nothing fits, so DESKTOP is used. In full screen,
// 1600 x 1200 goes straight to DESKTOP, even though index 4 is accepted in full screen.
TEST_F(Graphics, ResolutionTheDisplayCannotShowFallsBackAtStartUp) {
    struct Row {
        int desktopW, desktopH;
        bool fullScreen;
        int index, used;
        const char* line;   // "" for none
    } rows[] = {
        {1920, 1080, false, 5, 4, "Resolution 1600x1200 can't be shown in a window; using 1280x1024"},
        {1280, 1024, false, 4, 3, "Resolution 1280x1024 can't be shown in a window; using 1024x768"},
        {1280, 1024, false, 5, 3, "Resolution 1600x1200 can't be shown in a window; using 1024x768"},
        {640, 480, false, 2, 0, "Resolution 800x600 can't be shown in a window; using DESKTOP"},
        {1920, 1080, true, 5, 0, "Resolution 1600x1200 can't be shown in full screen; using DESKTOP"},
        {1920, 1080, true, 4, 4, ""},
        {1920, 1080, false, 0, 0, ""},   // the desktop in a window is used as it is
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.desktopW) + "x" + std::to_string(r.desktopH) + " index " +
                     std::to_string(r.index) + (r.fullScreen ? " full screen" : " window"));
        // A new home for each row means run.log holds only this row's lines, so the absence check
        // further down is meaningful.
        home = MakeTempHome();
        ResetNullPlatform();
        NullState.desktop = DisplayModeInfo{r.desktopW, r.desktopH, 60, FORMAT_X8R8G8B8};
        Config.FullScreen = r.fullScreen;
        Config.ResolutionIndex = r.index;
        ASSERT_TRUE(InitializeGraphics());
        EXPECT_EQ(Config.ResolutionIndex, r.used);
        std::string log = ReadTextFile(home + "/run.log");
        if (*r.line) {
            // The line is matched exactly, including the " * " separators and the trailing CR LF.
            EXPECT_NE(log.find(std::string("-> SetStartupParameters * ") + r.line + " * \r\n"), std::string::npos)
                << log;
        } else {
            EXPECT_EQ(log.find("SetStartupParameters"), std::string::npos) << log;
        }
    }
}

// FitPicture scales the picture as large as the output allows without changing its proportions,
// and centres it. 1350 x 1080 in 1920 x 1080 leaves (1920 - 1350) / 2 = 285 on each side. 1280 x
// 1024 is scaled by 1080 / 1024 to the same box. 1280 x 1024 in a 1280 x 1200 output leaves (1200
// - 1024) / 2 = 88 above and below.
TEST_F(Graphics, PictureStandsBetweenBarsAndThePointerMapsBackThroughIt) {
    struct Row {
        int picW, picH, outW, outH;
        PictureBox box;
    } rows[] = {{1350, 1080, 1920, 1080, {285, 0, 1350, 1080}},   // full screen on a wide desktop
                {1280, 1024, 1920, 1080, {285, 0, 1350, 1080}},   // a smaller picture scaled up
                {960, 768, 1024, 768, {32, 0, 960, 768}},         // a 4:3 window
                {1280, 1024, 1280, 1024, {0, 0, 1280, 1024}},     // 5:4: no bars
                {1280, 1024, 1280, 1200, {0, 88, 1280, 1024}}};   // bars above and below
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.picW) + "x" + std::to_string(r.picH) + " in " + std::to_string(r.outW) +
                     "x" + std::to_string(r.outH));
        PictureBox box = FitPicture(r.picW, r.picH, r.outW, r.outH);
        EXPECT_EQ(box.left, r.box.left);
        EXPECT_EQ(box.top, r.box.top);
        EXPECT_EQ(box.width, r.box.width);
        EXPECT_EQ(box.height, r.box.height);
        // A point drawn at a picture pixel is clicked back on that pixel.
        for (int p : {0, 1, 137, 479}) {
            // The centre of picture pixel p in output coordinates. For a 1280-wide picture shown
            // 1350 wide, p = 137 lands at 285 + 137.5 x 1350 / 1280.
            double x = box.left + (p + 0.5) * box.width / r.picW;
            double y = box.top + (p + 0.5) * box.height / r.picH;
            int px, py;
            OutputToPicture(box, r.picW, r.picH, x, y, &px, &py);
            EXPECT_EQ(px, p);
            EXPECT_EQ(py, p);
        }
        // The bars lie outside the picture.
        int px, py;
        // Half an output pixel outside the box on either side maps to a picture coordinate outside
        // 0 to size - 1, so a click on a bar never hits a picture pixel.
        OutputToPicture(box, r.picW, r.picH, box.left - 0.5, box.top - 0.5, &px, &py);
        EXPECT_TRUE(px < 0 || py < 0);
        OutputToPicture(box, r.picW, r.picH, box.left + box.width + 0.5, box.top + box.height + 0.5, &px, &py);
        EXPECT_TRUE(px >= r.picW && py >= r.picH);
    }
}

namespace {

// Counts calls of the after-reset hook. It is a global, so CountReset can be passed as a plain
// function with no captures.
int resetsSeen = 0;
void CountReset() { ++resetsSeen; }

// Reads the configuration back from the file, to compare what was saved with the Config held in
// memory.
ConfigRecord SavedConfig() {
    ConfigRecord saved;
    ReadConfigFile(&saved);
    return saved;
}

}  // namespace

// Alt+Enter at any present: to full screen and back, the device reset each
// time (what follows the size is rebuilt), the display settings saved and
// the window back at its size. Other settings in the file stay as saved.
TEST_F(Graphics, AltEnterSwitchesFullScreenAndBackAndSavesIt) {
    // The mode list has no 1280 x 1024, so switching the default 1280 x 1024 window to full screen
    // must fall back to DESKTOP.
    ResetNullPlatform();
    NullState.modes = {{1024, 768, 60, FORMAT_X8R8G8B8}, {1920, 1080, 60, FORMAT_X8R8G8B8}};
    Config = DefaultConfig();   // a 1280 x 1024 window
    ASSERT_TRUE(WriteConfigFile(Config));
    ASSERT_TRUE(InitializeGraphics());
    resetsSeen = 0;
    SetAfterResetHook(CountReset);
    // Only the in-memory value changes. The saved file still shows 0.6 afterwards, so the switch
    // writes the display settings without this volume.
    Config.MusicVolume = 0.1;   // changed on a screen, not saved

    // Alt and Return held together are seen at the next present.
    Input.Keys[KEY_ALT] = true;
    Input.Keys[KEY_RETURN] = true;
    RenderScene();
    EXPECT_EQ(d3dpp.Windowed, 0);
    EXPECT_FALSE(NullState.device.Windowed);
    EXPECT_TRUE(NullState.maximised);
    EXPECT_EQ(Config.ResolutionIndex, 0);   // 1280 x 1024 is not listed: the desktop
    // Full screen on the 1920 x 1080 desktop gives the 5:4 back buffer 1350 x 1080.
    EXPECT_EQ(NullState.device.Width, 1350);
    EXPECT_EQ(NullState.device.Height, 1080);
    EXPECT_DOUBLE_EQ(ScaleX, ScaleY);
    EXPECT_EQ(resetsSeen, 1);
    ConfigRecord saved = SavedConfig();
    EXPECT_TRUE(saved.FullScreen);
    EXPECT_EQ(saved.ResolutionIndex, 0);
    EXPECT_DOUBLE_EQ(saved.MusicVolume, 0.6);

    // Held, it does not switch again; Return alone or Alt alone do nothing.
    RenderScene();
    Input.Keys[KEY_RETURN] = false;
    RenderScene();
    Input.Keys[KEY_ALT] = false;
    Input.Keys[KEY_RETURN] = true;
    RenderScene();
    EXPECT_EQ(resetsSeen, 1);
    Input.Keys[KEY_RETURN] = false;
    // A present with both keys up, which lets the next Alt+Return count as a new press.
    RenderScenePaused();

    // Pressed again, even on the pause screen: back to the 1280 x 1024 window.
    Input.Keys[KEY_ALT] = true;
    Input.Keys[KEY_RETURN] = true;
    RenderScenePaused();
    EXPECT_EQ(d3dpp.Windowed, 1);
    // Back in a window the index returns to 4, the 1280 x 1024 size from before the switch, not
    // the DESKTOP index used in full screen.
    EXPECT_EQ(Config.ResolutionIndex, 4);
    int cw, ch;
    Platform.GetWindowClientSize(&cw, &ch);
    EXPECT_EQ(cw, 1280);
    EXPECT_EQ(ch, 1024);
    EXPECT_EQ(NullState.device.Width, 1280);
    EXPECT_EQ(resetsSeen, 2);
    saved = SavedConfig();
    EXPECT_FALSE(saved.FullScreen);
    EXPECT_EQ(saved.ResolutionIndex, 4);
    EXPECT_TRUE(saved.SoundOn);
}

// Only "true" in any letter case forces the reference device; "yes" and "1" do not. An empty value
// gives a hardware device when hardware exists and the reference device otherwise.
// UsingReferenceDevice always matches the device that was created.
TEST_F(Graphics, ReferenceDeviceForcedByDataIniInAnyCase) {
    struct Row {
        const char* value;
        bool hardware;
        bool reference;
    } rows[] = {{"true", true, true}, {"TRUE", true, true}, {"yes", true, false},
                {"1", true, false},   {"", true, false},    {"", false, true}};
    for (const Row& r : rows) {
        // data.ini is rewritten for each row, so only this row's value is read.
        WriteTextFile(home + "/data.ini", std::string("Force Reference Rasterizer (REF) = ") + r.value + "\r\n");
        NullState.hardware = r.hardware;
        ASSERT_TRUE(CreateGraphicsDevice());
        EXPECT_EQ(NullState.device.Reference, r.reference) << r.value << " " << r.hardware;
        EXPECT_EQ(UsingReferenceDevice, r.reference);
    }
}

// A failed device creation makes InitializeGraphics return false, and the critical log line is
// matched byte for byte, including its code.
TEST_F(Graphics, DeviceFailureStopsStartUpWithItsLogLine) {
    NullState.failDevice = true;
    EXPECT_FALSE(InitializeGraphics());
    std::string log = ReadTextFile(home + "/run.log");
    EXPECT_NE(log.find("-> ROOTFORM * Can't creat Direct3D device -2005530518 * Critical Error!\r\n"),
              std::string::npos)
        << log;
    // The platform version cannot be read here: its code 0 goes to the checkpoint log.
    EXPECT_NE(ReadTextFile(home + "/run_pnt.log").find("-> MainError * 0 * \r\n"), std::string::npos);
}

// The client area is exactly the requested size, and the outer width adds the frame. The window is
// centred with integer halves: left = 1920/2 - outer/2.
TEST_F(Graphics, SetFormSizeGivesTheExactClientAreaAndCentres) {
    DesktopMode = DisplayModeInfo{1920, 1080, 60, FORMAT_X8R8G8B8};
    ASSERT_TRUE(SetFormSize(800, 600));
    int cw, ch;
    Platform.GetWindowClientSize(&cw, &ch);
    EXPECT_EQ(cw, 800);
    EXPECT_EQ(ch, 600);
    EXPECT_EQ(FormOuterWidth, 800 + NullState.frameW);
    EXPECT_EQ(NullState.left, 1920 / 2 - FormOuterWidth / 2);
    EXPECT_EQ(NullState.top, 1080 / 2 - FormOuterHeight / 2);
    EXPECT_NE(ReadTextFile(home + "/run.log").find("-> SetFormSize(Function) * Resolution is set to 800x600 Window mode * \r\n"),
              std::string::npos);
    // A window larger than the desktop stays at the left and top edges.
    SetFormSize(2400, 1400);
    EXPECT_EQ(NullState.left, 0);
    EXPECT_EQ(NullState.top, 0);
}

TEST_F(Graphics, WindowStyleFlagsReadBack) {
    // The setter returns true when it succeeds, and the getter without an argument reads the flag
    // back.
    EXPECT_TRUE(MainFormStyle.Titlebar(false));
    EXPECT_FALSE(MainFormStyle.Titlebar());
    EXPECT_TRUE(MainFormStyle.Titlebar(true));
    EXPECT_TRUE(MainFormStyle.Titlebar());
    // Setting a flag to the value it has changes nothing else.
    uint32_t before = NullState.frame;
    MainFormStyle.ControlBox(MainFormStyle.ControlBox());
    EXPECT_EQ(NullState.frame, before);
}

// With PercentX = PercentY = 10: 12.5 goes to 12, 23.5 to 24, 34.5 to 34 and 0.5 to 0. A tie
// always goes to the even neighbour.
TEST_F(Graphics, RectanglesRoundHalfToEven) {
    UseBackBuffer(1000, 1000);   // PercentX = PercentY = 10, ScaleX = 0.78125
    Rect p = PercentRect(1.25, 2.35, 3.45, 0.05);
    EXPECT_EQ(p.left, 12);    // 12.5 -> 12
    EXPECT_EQ(p.top, 24);     // 23.5 -> 24
    EXPECT_EQ(p.right, 34);   // 34.5 -> 34
    EXPECT_EQ(p.bottom, 0);   // 0.5 -> 0
    UseBackBuffer(640, 512);   // ScaleX = ScaleY = 0.5
    // At scale 0.5, 1, 3, 5 and 7 become 0.5, 1.5, 2.5 and 3.5, which round half to even to 0, 2,
    // 2 and 4.
    Rect s = ScaledRect(1, 3, 5, 7);
    EXPECT_EQ(s.left, 0);
    EXPECT_EQ(s.top, 2);
    EXPECT_EQ(s.right, 2);
    EXPECT_EQ(s.bottom, 4);
    EXPECT_EQ(Clamp255(300), 255);
    EXPECT_EQ(Clamp255(-5), 0);
    // The channels are packed as alpha << 24 | red << 16 | green << 8 | blue, so alpha 128 becomes
    // the top byte 0x80.
    EXPECT_EQ(ColorARGB(128, 255, 0, 1), 0x80FF0001u);
}

TEST_F(Graphics, ScreenPieceSourceUsesTheOddDivisors) {
    // The whole screen in back-buffer pixels maps to the same source rectangle, 0 to 1025, at both
    // sizes.
    for (auto size : {std::pair<int, int>{1280, 1024}, {800, 600}}) {
        UseBackBuffer(size.first, size.second);
        Rect whole = MakeRect(0, 0, RoundHalfEven(1280 * ScaleX), RoundHalfEven(1024 * ScaleY));
        Rect src = ScreenPieceSource(whole);
        EXPECT_EQ(src.left, 0);
        EXPECT_EQ(src.top, 0);
        EXPECT_EQ(src.right, 1025) << size.first;
        EXPECT_EQ(src.bottom, 1025) << size.first;
    }
    UseBackBuffer(1280, 1024);
    int32_t alpha = 300;
    // The alpha is passed by reference and clamped in place, so 300 comes back as 255.
    DrawScreenPiece(7, MakeRect(100, 200, 300, 400), alpha);
    EXPECT_EQ(alpha, 255);
    ASSERT_EQ(Sprites().size(), 1u);
    const SpriteDraw sd = Sprites()[0].sprite;
    // The source corner is the destination divided by 1279 or 1023 and multiplied by 1024, then
    // rounded: 80.06 to 80 and 200.2 to 200.
    EXPECT_EQ(sd.SrcLeft, 80);   // 100 / 1279 x 1024 = 80.06
    EXPECT_EQ(sd.SrcTop, 200);   // 200 / 1023 x 1024 = 200.2
    EXPECT_FLOAT_EQ(sd.ScaleX, 1.25f);
    EXPECT_FLOAT_EQ(sd.TransX, 100.f);
    EXPECT_EQ(sd.Colour, 0xFFFFFFFFu);
}

// Both alphas are clamped in the caller's variables, and the clamped values reach the colour's top
// byte.
TEST_F(Graphics, FullScreenPictureClampsItsAlphaInPlace) {
    int32_t high = 300, low = -5;
    DrawFullScreen(3, high, 1);
    DrawFullScreen(3, low, 1);
    EXPECT_EQ(high, 255);
    EXPECT_EQ(low, 0);
    ASSERT_EQ(Sprites().size(), 2u);
    EXPECT_EQ(Sprites()[0].colour >> 24, 255u);
    EXPECT_EQ(Sprites()[1].colour >> 24, 0u);
    // Zoom 1 fills the screen: 1024 texels x scale = the back-buffer width.
    EXPECT_FLOAT_EQ(Sprites()[0].sprite.ScaleX * 1024, 1280.f);
    EXPECT_FLOAT_EQ(Sprites()[0].sprite.ScaleY * 1024, 1024.f);
}

// The box is drawn as four band pieces in the band colour, then one fill in the fill colour, in
// that order.
TEST_F(Graphics, BoxDrawsItsBandThenTheFill) {
    NullState.requireFiles = false;
    PlainTexture = Platform.LoadTexture("plain", 4, 4, 0);
    DrawBox(MakeRect(10, 20, 110, 70), 2, 0xFF000000u, 0x77FFFFFFu);
    std::vector<NullDrawCall> s = Sprites();
    ASSERT_EQ(s.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s[i].colour, 0xFF000000u);
    const SpriteDraw fill = s[4].sprite;
    EXPECT_EQ(s[4].colour, 0x77FFFFFFu);
    EXPECT_FLOAT_EQ(fill.TransX, 10.f);
    EXPECT_FLOAT_EQ(fill.ScaleX * 3, 100.f);
    EXPECT_FLOAT_EQ(fill.ScaleY * 3, 50.f);
    // The band surrounds the box: top piece from (8, 18), 104 wide, 2 high.
    EXPECT_FLOAT_EQ(s[0].sprite.TransX, 8.f);
    EXPECT_FLOAT_EQ(s[0].sprite.TransY, 18.f);
    EXPECT_FLOAT_EQ(s[0].sprite.ScaleX * 3, 104.f);
    EXPECT_FLOAT_EQ(s[0].sprite.ScaleY * 3, 2.f);
}

// The rectangle is half-open: left and top belong to it, right and bottom do not, so (20, 15) and
// (15, 20) are outside.
TEST_F(Graphics, PointerOverExcludesRightAndBottomEdges) {
    Rect r = MakeRect(10, 10, 20, 20);
    struct Row {
        int x, y;
        bool over;
    } rows[] = {{10, 10, true}, {19, 19, true}, {20, 15, false}, {15, 20, false}, {9, 15, false}};
    for (const Row& row : rows) {
        Input.PointerX = row.x;
        Input.PointerY = row.y;
        EXPECT_EQ(IsPointerOver(r), row.over) << row.x << "," << row.y;
    }
}

// MouseClicked(1) is the left button and 2 the right. A held button reports true once, then false
// until it has been released and pressed again.
TEST_F(Graphics, MouseClickedOncePerPressWhileActive) {
    Input.Buttons[BUTTON_LEFT] = true;
    EXPECT_TRUE(MouseClicked(1));
    EXPECT_FALSE(MouseClicked(1));
    EXPECT_FALSE(MouseClicked(1));
    EXPECT_TRUE(MouseClicked(2) == false);   // the right button is up
    Input.Buttons[BUTTON_LEFT] = false;
    EXPECT_FALSE(MouseClicked(1));
    Input.Buttons[BUTTON_LEFT] = true;
    EXPECT_TRUE(MouseClicked(1));
    // An inactive window clears the latch and reports nothing.
    AppActive = false;
    EXPECT_FALSE(MouseClicked(1));
    AppActive = true;
    EXPECT_TRUE(MouseClicked(1));
    EXPECT_FALSE(MouseClicked(7));
}

// At the default 1280 x 1024 setup the first present succeeds.
TEST_F(Graphics, RenderScenePresentsOrRecoversALostDevice) {
    RenderScene();
    EXPECT_EQ(NullState.presents, 1);
    // Lost and not resettable: frames are skipped quietly.
    NullState.deviceStatus = DEVICE_LOST;
    RenderScene();
    EXPECT_EQ(NullState.presents, 1);
    // Resettable: the next frame resets (screen slots and buttons rebuilt) and presents nothing.
    NullState.deviceStatus = DEVICE_RESETTABLE;
    RenderScene();
    EXPECT_EQ(NullState.presents, 1);
    EXPECT_EQ(NullState.deviceStatus, DEVICE_OK);
    EXPECT_TRUE(NullState.slots[0] && NullState.slots[1]);
    EXPECT_EQ(btnShowFree.HitRect.left, 1179);
    RenderScene();
    EXPECT_EQ(NullState.presents, 2);
    // Nothing is presented while the game leaves for the menu or quits.
    LeaveToMenu = true;
    RenderScene();
    LeaveToMenu = false;
    QuitApp = true;
    RenderScene();
    EXPECT_EQ(NullState.presents, 2);
}

// On the real clock presents keep at least one display refresh apart,
// unless the present itself waits for the display; the virtual clock
// never sleeps.
TEST_F(Graphics, FramePacingSleepsOutTheRefreshInterval) {
    // At 50 Hz a refresh is 1000 / 50 = 20 ms. With pacing, three presents in a row sleep before
    // the second and the third, 2 x 20 = 40 ms. With no pacing, or with a present that waits for
    // the display, nothing sleeps.
    DesktopMode.RefreshRate = 50;   // 20 ms a refresh
    struct Case {
        bool pacing;
        bool presentWaits;
        double expectedMs;   // the counter after three presents in a row
    } cases[] = {{true, false, 40}, {false, false, 0}, {true, true, 0}};
    // A lambda without captures converts to the plain function pointer the platform hook takes.
    bool (*waits)() = [] { return true; };
    for (const Case& c : cases) {
        ResetDrawState();
        FramePacing = c.pacing;
        Platform.PresentWaitsForDisplay = c.presentWaits ? waits : nullptr;
        NullState.counterMs = 1000;
        for (int i = 0; i < 3; ++i) RenderScene();
        EXPECT_DOUBLE_EQ(NullState.counterMs - 1000, c.expectedMs) << c.pacing << c.presentWaits;
    }
    // A frame that itself took longer than a refresh is not held back.
    ResetDrawState();
    FramePacing = true;
    Platform.PresentWaitsForDisplay = nullptr;
    RenderScene();
    // 35 ms have passed since the last present, more than the 20 ms refresh, so the next present
    // does not sleep and the counter stays where it is.
    NullState.counterMs += 35;
    double before = NullState.counterMs;
    RenderScene();
    EXPECT_DOUBLE_EQ(NullState.counterMs, before);
    // FramePacing is global and is switched off again before the test ends.
    FramePacing = false;
}

TEST_F(Graphics, ScreenCopiesOnlyForExistingSlots) {
    // After RenderPrepare only slots 0 and 1 have surfaces. The copy count of 2 shows that slot 2,
    // with no surface, and the indices outside 0 to 10 copy nothing.
    RenderPrepare();
    BufferSave(0);
    BufferRestore(1);
    BufferSave(2);    // no surface
    BufferSave(11);   // outside 0..10
    BufferSave(-1);
    EXPECT_EQ(NullState.copies, 2);
}

TEST_F(Graphics, CheatCodeTogglesOnceAndF12Quits) {
    const std::string code = DEFAULT_CHEAT_CODE;
    // Each character is pressed, checked twice while held and then released. The double check
    // shows that a held key counts once.
    auto typeCode = [&] {
        for (char c : code) {
            Input.Keys[int(c)] = true;
            CheatKeyboardCheck();
            CheatKeyboardCheck();   // held: types once
            Input.Keys[int(c)] = false;
            CheatKeyboardCheck();
        }
    };
    typeCode();
    EXPECT_TRUE(CheatMode);
    // Typing the full code again toggles the mode back off.
    typeCode();
    EXPECT_FALSE(CheatMode);
    CheatCode = "AB";
    Input.Keys['A'] = true;
    CheatKeyboardCheck();
    Input.Keys['A'] = false;
    CheatKeyboardCheck();
    // The last key completes the code while still down; CheatMode is already true before B is
    // released.
    Input.Keys['B'] = true;
    CheatKeyboardCheck();
    Input.Keys['B'] = false;
    EXPECT_TRUE(CheatMode);
    EXPECT_FALSE(QuitApp);
    // F12 sets QuitApp during the same check.
    Input.Keys[KEY_F12] = true;
    CheatKeyboardCheck();
    EXPECT_TRUE(QuitApp);
}

TEST_F(Graphics, GlyphTableComesFromTheLayout) {
    // Each character maps to a picture index and a texel rectangle in that picture. Only the
    // picture, left and bottom are compared here.
    PrepareAlphabet();
    struct Row {
        char c;
        int picture, l, t, r, b;
    } rows[] = {{'<', 0, 0, 0, 127, 127},   {'A', 1, 27, 0, 103, 127},   {'D', 1, 155, 127, 227, 255},
                {'M', 4, 22, 0, 109, 125},  {'W', 6, 16, 127, 116, 255}, {'0', 9, 157, 127, 229, 255}};
    for (const Row& r : rows) {
        const GlyphRecord& g = GlyphTable[static_cast<unsigned char>(r.c)];
        EXPECT_EQ(g.picture, r.picture) << r.c;
        EXPECT_EQ(g.left, r.l) << r.c;
        EXPECT_EQ(g.bottom, r.b) << r.c;
    }
    // A character with no glyph has zero width, so it draws nothing and adds no advance.
    EXPECT_EQ(GlyphTable[200].right - GlyphTable[200].left, 0);   // no glyph: empty
}

TEST_F(Graphics, BitmapTextWidthAndAlignment) {
    FakeGlyphTextures();
    // At size 1.0 a texel is ScaleX x 0.6 pixels wide.
    double sx = ScaleX * 0.6;
    const GlyphRecord& a = GlyphTable['A'];
    const GlyphRecord& b = GlyphTable['B'];
    double wa = a.right - a.left, wb = b.right - b.left;
    // Each glyph counts 16 texels fewer than its rectangle, and the blank counts 40 texels. For "A
    // B" this gives (wa - 16 + wb - 16 + 40) x sx.
    double expected = (wa + wb - 32) * sx + 40 * sx;
    EXPECT_NEAR(BitmapTextWidth("A B", 1.0), expected, 1e-9);

    Rect rect = MakeRect(100, 200, 500, 300);
    struct Row {
        int align;
        double firstX;
    } rows[] = {{ALIGN_LEFT, 100}, {ALIGN_RIGHT, 500 - expected}, {ALIGN_CENTRE, 300 - expected / 2}};
    for (const Row& r : rows) {
        NullState.draws.clear();
        DrawBitmapText("A B", rect, 1.0, 0xFF112233u, 0x77445566u, 0, r.align, false);
        std::vector<NullDrawCall> s = Sprites();
        // Each glyph is drawn in the first colour and then again in the second, both at the same
        // position.
        ASSERT_EQ(s.size(), 4u);   // two glyphs, each drawn twice
        EXPECT_NEAR(s[0].sprite.TransX, r.firstX, 1e-3) << r.align;
        EXPECT_EQ(s[0].colour, 0xFF112233u);
        EXPECT_EQ(s[1].colour, 0x77445566u);
        EXPECT_FLOAT_EQ(s[0].sprite.TransX, s[1].sprite.TransX);
        // B follows A by A's width less 16 texels, then the blank.
        EXPECT_NEAR(s[2].sprite.TransX - s[0].sprite.TransX, (wa - 16) * sx + 40 * sx, 1e-3);
        // The glyph's top is the rectangle's centre line, 250, less 63 texels at the vertical
        // scale.
        EXPECT_NEAR(s[0].sprite.TransY, 250 - 63 * ScaleY * 0.6, 1e-3);
        EXPECT_EQ(s[0].sprite.SrcLeft, a.left);
    }
    NullState.draws.clear();
    // An empty text and a text of blanks both draw no sprites.
    DrawBitmapText("", rect, 1.0, 0xFFFFFFFFu, 0xFFFFFFFFu, 0, ALIGN_CENTRE, false);
    DrawBitmapText("   ", rect, 1.0, 0xFFFFFFFFu, 0xFFFFFFFFu, 0, ALIGN_CENTRE, false);
    EXPECT_TRUE(Sprites().empty());
}

TEST_F(Graphics, GlyphSetFollowsTheDrawnSize) {
    FakeGlyphTextures();
    // At ScaleX 0.5, size 1.0 draws from the large set and size 0.9 from the small set. Picture 1
    // holds 'A', according to the glyph table above.
    UseBackBuffer(640, 480);   // ScaleX = 0.5
    DrawBitmapText("A", MakeRect(0, 0, 100, 100), 1.0, 0xFFFFFFFFu, 0xFFFFFFFFu, 0, ALIGN_CENTRE, false);
    DrawBitmapText("A", MakeRect(0, 0, 100, 100), 0.9, 0xFFFFFFFFu, 0xFFFFFFFFu, 0, ALIGN_CENTRE, false);
    std::vector<NullDrawCall> s = Sprites();
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].texture, GlyphsLarge[1]);
    EXPECT_EQ(s[2].texture, GlyphsSmall[1]);
}

TEST_F(Graphics, WaveColouringRunsAlongTheText) {
    FakeGlyphTextures();
    // The colours passed are 0, so the wave alone gives every colour.
    DrawBitmapText("AB", MakeRect(0, 0, 400, 100), 1.0, 0, 0, 0, ALIGN_CENTRE, true);
    std::vector<NullDrawCall> s = Sprites();
    ASSERT_EQ(s.size(), 4u);
    const double pi = 3.14159265358979323846;
    double step = 0.0349065850398866;
    for (int i = 1; i <= 2; ++i) {
        // For glyph i of n = 2 the angle is the phase step minus 2 pi i / n. Red, green and blue
        // take the sine at that angle, at +120 degrees and at -120 degrees.
        double angle = step - 2 * pi * i / 2;
        auto channel = [](double v, double amp, double off) {
            return uint32_t(Clamp255(RoundHalfEven(v * amp + off)));
        };
        // The deep colour uses amplitude 127 around 128 and the pale one 63 around 192, each
        // rounded half to even and clamped to 0 to 255.
        uint32_t deep = 0xFF000000u | channel(std::sin(angle), 127, 128) << 16 |
                        channel(std::sin(angle + 2 * pi / 3), 127, 128) << 8 | channel(std::sin(angle - 2 * pi / 3), 127, 128);
        uint32_t pale = 0xFF000000u | channel(std::sin(angle), 63, 192) << 16 |
                        channel(std::sin(angle + 2 * pi / 3), 63, 192) << 8 | channel(std::sin(angle - 2 * pi / 3), 63, 192);
        EXPECT_EQ(s[(i - 1) * 2].colour, deep) << i;
        EXPECT_EQ(s[(i - 1) * 2 + 1].colour, pale) << i;
    }
    // Each call moves the phases on by two degrees.
    DrawBitmapText("AB", MakeRect(0, 0, 400, 100), 1.0, 0, 0, 0, ALIGN_CENTRE, true);
    EXPECT_NEAR(GlyphPhases[1].phase, 2 * step, 1e-12);
}

TEST_F(Graphics, TextLinesSitAroundTheCentreLine) {
    FakeGlyphTextures();
    // The centre line lies halfway between top 400 and bottom 600, at 500.
    Rect rect = MakeRect(0, 400, 1280, 600);   // centre line 500
    auto glyphY = [&](const std::string& text) {
        NullState.draws.clear();
        DrawTextLines(text, rect);
        std::vector<double> ys;
        for (const NullDrawCall& c : Sprites())
            if (c.colour == 0xFF000000u) ys.push_back(c.sprite.TransY + 63 * ScaleY * 0.6 * 0.7);
        return ys;
    };
    std::vector<double> two = glyphY("X|Y");
    ASSERT_EQ(two.size(), 4u);   // black pass: two draws per glyph
    // Two lines sit round(2 x PercentY) above and below the centre. With three lines the middle
    // one lies on the centre itself.
    EXPECT_NEAR(two[0], 500 - RoundHalfEven(2 * PercentY), 1e-3);
    EXPECT_NEAR(two[2], 500 + RoundHalfEven(2 * PercentY), 1e-3);
    std::vector<double> three = glyphY("X|Y|Z");
    ASSERT_EQ(three.size(), 6u);
    EXPECT_NEAR(three[2], 500, 1e-3);
    // The white copy lies one pixel up and left of the black one.
    std::vector<NullDrawCall> s = Sprites();
    // The two copies differ by exactly one pixel on each axis.
    EXPECT_FLOAT_EQ(s[0].sprite.TransX - s[2].sprite.TransX, 1.f);
    EXPECT_FLOAT_EQ(s[0].sprite.TransY - s[2].sprite.TransY, 1.f);
}

TEST_F(Graphics, TextBlockShadowOnlyWithAnOffset) {
    FakeGlyphTextures();
    // With a shadow offset of 0 there is no shadow pass: two glyphs, two draws each, four sprites.
    DrawTextBlock("A|B", MakeRect(0, 0, 400, 200), 0.5, 0xFFFFFFFFu, 0xFF000000u, 0, ALIGN_LEFT, 0, 1.0);
    EXPECT_EQ(Sprites().size(), 4u);
    NullState.draws.clear();
    DrawTextBlock("A|B", MakeRect(0, 0, 400, 200), 0.5, 0xFFFFFFFFu, 0xFF000000u, 3, ALIGN_LEFT, 0, 1.0);
    std::vector<NullDrawCall> s = Sprites();
    // An offset of 3 adds the shadow pass and doubles the sprites to 8. The shadow copy lies 3 px
    // right of the main copy.
    ASSERT_EQ(s.size(), 8u);
    EXPECT_EQ(s[1].colour, 0xFF000000u);   // shadow first, in the shadow colour
    EXPECT_FLOAT_EQ(s[1].sprite.TransX - s[3].sprite.TransX, 3.f);
    // Rows: the second line lies one row (100 px) below the first.
    EXPECT_FLOAT_EQ(s[7].sprite.TransY - s[3].sprite.TransY, 100.f);
    // Fixed rows: a text with fewer lines leaves rows empty.
    NullState.draws.clear();
    // Four fixed rows and a single line draw only that line's two sprites.
    DrawTextRows("A", MakeRect(0, 0, 400, 200), 0.5, 0xFFFFFFFFu, 0, 0, ALIGN_LEFT, 4);
    EXPECT_EQ(Sprites().size(), 2u);
}

TEST_F(Graphics, TooltipStaysInsideTheScreen) {
    FakeGlyphTextures();
    // The null font makes "ABCDEFGHIJ" 10 characters x 10 px = 100 px wide and two lines x 20 px =
    // 40 px high, which are the sizes PlaceTooltip is given below.
    TextFont3 = 20;   // null font: 10 px per character, 20 px per line
    Input.PointerX = 1275;
    Input.PointerY = 500;
    DrawTooltip("ABCDEFGHIJ|K");
    std::vector<NullDrawCall> s = Sprites();
    ASSERT_EQ(s.size(), 2u);
    double outerRight = s[0].sprite.TransX + s[0].sprite.ScaleX * 3;
    // A pointer 5 px from the right edge pushes the box left until its outer edge is at 1279.
    EXPECT_NEAR(outerRight, 1279, 1.0);   // ends one pixel inside the screen
    EXPECT_EQ(s[1].colour, ColorARGB(128, 128, 0, 0));
    TooltipBoxes b = PlaceTooltip(100, 40, 1275, 500);
    EXPECT_EQ(b.outer.right, 1279);
    // The inner height is the text height plus 6 x ScaleY: 40 + 6 = 46. The box sits above the
    // pointer, 10 px clear of it: 500 - 46 - 10.
    EXPECT_EQ(b.inner.bottom - b.inner.top, 46);   // 40 + 6 x ScaleY
    EXPECT_EQ(b.inner.top, 500 - 46 - 10);
    TooltipBoxes left = PlaceTooltip(100, 40, 3, 500);
    // Near the left edge the outer box starts at 1 instead of following the pointer.
    EXPECT_EQ(left.outer.left, 1);
    // The text is drawn centred in the inner box, lines split at "|".
    const NullDrawCall& text = NullState.draws.back();
    EXPECT_EQ(text.kind, NullDrawCall::TEXT);
    // The "|" separators reach the font as "\r" line breaks.
    EXPECT_EQ(text.text, "ABCDEFGHIJ\rK");
    NullState.draws.clear();
    // An empty tooltip draws nothing at all, not even the boxes.
    DrawTooltip("");
    EXPECT_TRUE(NullState.draws.empty());
}

TEST_F(Graphics, ButtonsAt1280x1024) {
    NullState.requireFiles = false;
    PrepareButtons();
    EXPECT_DOUBLE_EQ(Units[7].X, 1165);
    EXPECT_DOUBLE_EQ(Units[7].Y, 780);
    EXPECT_DOUBLE_EQ(Units[1].Y, 114);
    EXPECT_DOUBLE_EQ(Units[0].X, 0);
    // The hit rectangle is set 11 px inside the drawn position on both axes, and is 67 px square.
    EXPECT_FLOAT_EQ(btnShowFree.Position[0], 1168);
    EXPECT_FLOAT_EQ(btnShowFree.Position[1], 784);
    EXPECT_EQ(btnShowFree.HitRect.left, 1179);
    EXPECT_EQ(btnShowFree.HitRect.top, 795);
    EXPECT_EQ(btnShowFree.HitRect.right, 1246);
    EXPECT_EQ(btnShowFree.HitRect.bottom, 862);
    EXPECT_EQ(btnHook.Slot, 1);
    EXPECT_FLOAT_EQ(btnHook.Position[1], 108);
    // Only some buttons have a fourth, unavailable picture; for the menu button that slot is 0.
    EXPECT_NE(btnSun.Images[3], 0);
    EXPECT_EQ(btnMainMenu.Images[3], 0);
    const NullTexture* t = NullTextureOf(btnShowFree.Images[0]);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width, 256);
    // Button pictures come from the 256 folder and load 256 texels wide.
    EXPECT_NE(t->path.find("256/buttons/hint0.png"), std::string::npos);
}

TEST_F(Graphics, MenuButtonAt800x600AndTheButtonsFollowAReset) {
    NullState.requireFiles = false;
    UseBackBuffer(800, 600);
    PrepareButtons();
    // These are half the screen factors: 800 / 1280 x 0.5 = 0.3125 and 600 / 1024 x 0.5 =
    // 0.29296875.
    EXPECT_FLOAT_EQ(btnMainMenu.Scale[0], 0.3125f);
    EXPECT_FLOAT_EQ(btnMainMenu.Scale[1], 0.29296875f);
    // The offsets are 132.5 and 130 design pixels scaled: 132.5 x 0.625 = 82.8125 and 130 x 600 /
    // 1024 = 76.171875.
    EXPECT_FLOAT_EQ(btnMainMenu.Position[0], 800 - 82.8125f);
    EXPECT_FLOAT_EQ(btnMainMenu.Position[1], 600 - 76.171875f);
    int image = btnMainMenu.Images[0];
    UseBackBuffer(1280, 1024);
    // The lighter reset lays the buttons out for 1280 x 1024, giving 1280 - 132.5, but keeps the
    // images already loaded.
    ForceResetLight();
    EXPECT_FLOAT_EQ(btnMainMenu.Position[0], 1280 - 132.5f);
    EXPECT_EQ(btnMainMenu.Images[0], image);   // images load once
}

TEST_F(Graphics, MenuButtonActsOnReleaseOverIt) {
    NullState.requireFiles = false;
    PrepareButtons();
    Rect hit = btnMainMenu.HitRect;
    // One frame: the pointer and button are set, the state is read, and then the click is tested,
    // in that order.
    auto frame = [&](int x, int y, bool down) {
        Input.PointerX = x;
        Input.PointerY = y;
        Input.Buttons[BUTTON_LEFT] = down;
        int state = MenuButtonState(btnMainMenu);
        return std::make_pair(state, MenuButtonClicked(btnMainMenu));
    };
    int cx = (hit.left + hit.right) / 2, cy = (hit.top + hit.bottom) / 2;
    // Hover, then press, then release over the button. Only the release reports the click, and a
    // further frame reports nothing.
    EXPECT_EQ(frame(cx, cy, false), std::make_pair(int(BUTTON_HOVERED), false));
    EXPECT_EQ(frame(cx, cy, true), std::make_pair(int(BUTTON_PRESSED), false));
    EXPECT_EQ(frame(cx, cy, false), std::make_pair(int(BUTTON_HOVERED), true));
    EXPECT_EQ(frame(cx, cy, false).second, false);   // once
    // Pressing and moving off before the release cancels the click.
    frame(cx, cy, true);
    frame(0, 0, true);
    EXPECT_EQ(frame(cx, cy, false).second, false);
}

TEST_F(Graphics, HighlightButtonActsOnceWhileHeld) {
    NullState.requireFiles = false;
    PrepareButtons();
    Input.PointerX = 1200;
    Input.PointerY = 820;
    Input.Buttons[BUTTON_LEFT] = true;
    int acts = 0;
    // The pointer is inside the hit rectangle from 1179, 795 to 1246, 862. Over five held frames
    // the button is pressed throughout but acts only once, even though InputLatch is cleared each
    // frame.
    for (int i = 0; i < 5; ++i) {
        bool acted = false;
        EXPECT_EQ(HighlightButtonState(btnShowFree, &acted), BUTTON_PRESSED);
        acts += acted;
        InputLatch = false;   // the main loop clears it while the arrows are up
    }
    EXPECT_EQ(acts, 1);
    Input.Buttons[BUTTON_LEFT] = false;
    bool acted = false;
    EXPECT_EQ(HighlightButtonState(btnShowFree, &acted), BUTTON_HOVERED);
    // Bonus buttons draw their unavailable picture with colour 0.
    NullState.draws.clear();
    // The unavailable state draws Images[3] in opaque white.
    DrawButton(btnSun, BUTTON_UNAVAILABLE);
    ASSERT_EQ(Sprites().size(), 1u);
    EXPECT_EQ(Sprites()[0].texture, btnSun.Images[3]);
    EXPECT_EQ(Sprites()[0].colour, 0xFFFFFFFFu);
}

TEST_F(Graphics, ProgressBarTotalsAcrossRuns) {
    // First run: no pbar.val, the bar is full throughout.
    EXPECT_FALSE(LoadPBar());
    EXPECT_EQ(Progress.Total, 0);
    for (int i = 0; i < 4; ++i) {
        ProgressStep();
        EXPECT_EQ(ProgressPercent(), 100);
    }
    ASSERT_TRUE(SavePBar());
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadWholeFile(home + "/pbar.val", &bytes));
    // The saved total is the step count, 4, as four bytes with the low byte first.
    EXPECT_EQ(bytes, (std::vector<uint8_t>{4, 0, 0, 0}));
    // Next run: the saved total makes the bar grow.
    Progress = ProgressRecord();
    ASSERT_TRUE(LoadPBar());
    ProgressStep();
    EXPECT_EQ(ProgressPercent(), 25);
    ProgressStep();
    ProgressStep();
    EXPECT_EQ(ProgressPercent(), 75);
    // More loads than expected raise the total.
    ProgressStep();
    ProgressStep();
    EXPECT_EQ(Progress.Total, 5);
    EXPECT_EQ(ProgressPercent(), 100);
}

TEST_F(Graphics, ProgressBarSetsAsideAShortTotal) {
    // A missing pbar.val is the first run and says nothing; a cut one is logged.
    EXPECT_FALSE(LoadPBar());
    EXPECT_EQ(ReadTextFile(home + "/run.log").find("pbar.val"), std::string::npos);
    // Two bytes are fewer than the four a total needs.
    WriteTextFile(home + "/pbar.val", std::string("\x07\x00", 2));
    Progress.Total = 9;
    EXPECT_FALSE(LoadPBar());
    // The load fails and leaves the existing total of 9 untouched.
    EXPECT_EQ(Progress.Total, 9) << "a short file changes nothing";
    EXPECT_NE(ReadTextFile(home + "/run.log").find("pbar.val: it holds 2 bytes, not the 4 of a total"),
              std::string::npos);
}

TEST_F(Graphics, LoadTexturesStopsAtTheFirstMissingPicture) {
    // Only the first three button pictures exist.
    for (const char* f : {"256/buttons/bYes0.png", "256/buttons/bNo0.png", "256/buttons/bOk0.png"}) {
        std::string path = home + "/" + f;
        WriteTextFile(path, "x");
    }
    EXPECT_FALSE(LoadTextures());
    // Loading stops at the fourth button picture. The three that loaded count as three progress
    // steps.
    EXPECT_EQ(LastTextureError, "256\\buttons\\bMenu0.png");
    EXPECT_EQ(Progress.Step, 3);
    std::string points = ReadTextFile(home + "/run_pnt.log");
    // Checkpoints 1 and 2 are logged before the failure, and checkpoint 3 never is.
    EXPECT_NE(points.find("-> assignTextures( RE = False ) * CheckPoint 1 * "), std::string::npos);
    EXPECT_NE(points.find("CheckPoint 2"), std::string::npos);
    EXPECT_EQ(points.find("CheckPoint 3"), std::string::npos);
}

TEST_F(Graphics, LoadTexturesCompletesWithEveryPictureAndStopsOnQuit) {
    NullState.requireFiles = false;
    // Index 1 chooses 128-texel board pictures. The sand and tip-form pictures keep their own
    // widths, 4 and 512.
    Config.ResolutionIndex = 1;   // 640 x 480: board pictures at 128
    ASSERT_TRUE(LoadTextures());
    EXPECT_EQ(TextureSize, 128);
    EXPECT_EQ(NullTextureOf(GemTextures[2])->width, 128);
    EXPECT_NE(NullTextureOf(GemTextures[2])->path.find("blue1-new.png"), std::string::npos);
    EXPECT_EQ(NullTextureOf(SandTexture)->width, 4);
    EXPECT_EQ(NullTextureOf(TipFormTextures[4])->width, 512);
    EXPECT_NE(NullTextureOf(GemTextures[81])->path.find("red/shop/key10.png"), std::string::npos);
    EXPECT_NE(btnShowFree.Images[0], 0);
    EXPECT_NE(ReadTextFile(home + "/run_pnt.log").find("CheckPoint 9"), std::string::npos);
    int total = Progress.Step;
    // After a full load the total equals the steps taken, so the next run's bar has a real total.
    EXPECT_EQ(Progress.Total, total);

    // The quit flag stops the loading early, without an error.
    ResetTextureState();
    // Static, so the lambda below can reach it without captures.
    static int calls;
    calls = 0;
    SetProgressRedraw([](int32_t) {
        // On the tenth progress redraw QuitApp is set. Loading then returns true, with no error,
        // and the step count stays at 10.
        if (++calls == 10) QuitApp = true;
    });
    EXPECT_TRUE(LoadTextures());
    EXPECT_EQ(Progress.Step, 10);
}

TEST_F(Graphics, OneStageBackgroundAtATime) {
    NullState.requireFiles = false;
    // Only one stage background is loaded at a time.
    LoadBackground(5);
    int five = BackgroundTextures[5];
    ASSERT_NE(five, 0);
    LoadBackground(3);
    // Loading stage 3 releases stage 5: its slot goes to 0 and its texture is no longer live.
    EXPECT_EQ(BackgroundTextures[5], 0);
    EXPECT_FALSE(NullTextureOf(five)->live);
    int three = BackgroundTextures[3];
    EXPECT_NE(NullTextureOf(three)->path.find("red/bg/back3.jpg"), std::string::npos);
    size_t loads = NullState.textures.size();
    // Asking again for the stage already loaded adds no texture.
    LoadBackground(3);
    EXPECT_EQ(NullState.textures.size(), loads);
    EXPECT_EQ(CurrentBackground(), 3);
}
