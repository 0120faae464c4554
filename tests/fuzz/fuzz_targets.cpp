#include "tests/fuzz/fuzz_targets.h"

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/game_frame.h"
#include "board/level.h"
#include "bonus/item_status.h"
#include "bonus/shop.h"
#include "diagnostics/app_state.h"
#include "diagnostics/binio.h"
#include "diagnostics/clock.h"
#include "diagnostics/config.h"
#include "diagnostics/ini.h"
#include "diagnostics/paths.h"
#include "diagnostics/random.h"
#include "graphics/backgrounds.h"
#include "graphics/buttons.h"
#include "graphics/device.h"
#include "graphics/draw.h"
#include "graphics/null_platform.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "graphics/textures.h"
#include "graphics/window.h"
#include "platform/audio.h"
#include "screens/dialog.h"
#include "screens/high_scores.h"
#include "screens/main_menu.h"
#include "screens/options.h"
#include "screens/players.h"
#include "screens/saved_game.h"
#include "screens/screen_flow.h"
#include "screens/tips.h"
#include "screens/widgets.h"
#include "shell/game_state.h"
#include "shell/harness.h"
#include "shell/main_loop.h"
#include "sound/music.h"
#include "sound/sfx.h"

namespace {

// ---- The scratch installation and the virtual clock ---------------------------

std::string home;        // one scratch folder per process, emptied for every input
double virtualMs = 0;    // the clock every game loop sees
int pumpsLeft = 0;       // pumps until the quit flag ends any blocking loop
int pumpCount = 0;       // pumps since the input began
int shopPumps = 0;       // pumps spent on the between-levels screen
uint32_t pointerState = 1;  // the pointer's path, drawn from the input's bytes
int saveCheckOneIn = 1;     // the saved game (board, profiles, items) is written and read back for 1 input in this many
bool saveCheckThisInput = true;

// Screens run until the pump budget ends them: a few frames see every value
// read from the file drawn and every button laid out, and a short budget
// keeps the fuzzer fast. The pointer's path comes from the input, so the
// fuzzer steers it like the file's bytes.
const int kPumpBudget = 16;
const int kShopPumps = kPumpBudget / 2;

double VirtualClock() { return virtualMs; }

uint32_t NextPointerValue() {
    pointerState ^= pointerState << 13;
    pointerState ^= pointerState >> 17;
    pointerState ^= pointerState << 5;
    return pointerState;
}

// Each pump is one 35 ms frame. The pointer jumps along the input's path
// with the left button going down and up, so swaps, drags and buttons see
// the values read from the file; the between-levels screen is left with
// Escape after a while, and once the budget is spent the quit flag ends
// every loop, so no input can hold a target forever.
void Pump() {
    virtualMs += 35;
    ++pumpCount;
    Input.PointerX = int(NextPointerValue() % 1280);
    Input.PointerY = int(NextPointerValue() % 1024);
    Input.Buttons[BUTTON_LEFT] = pumpCount % 2 == 1;
    if (CurrentScreen == SCREEN_SHOP) ++shopPumps;
    Input.Keys[KEY_ESCAPE] = CurrentScreen == SCREEN_SHOP && shopPumps > kShopPumps;
    if (--pumpsLeft <= 0) QuitApp = true;
}

// FNV-1a of the input: the seed of the pointer's path (never 0).
uint32_t InputHash(const uint8_t* data, size_t size) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 16777619u;
    return h ? h : 1;
}

void Sleep(double ms) { virtualMs += ms > 0 && ms < 1e6 ? ms : 1; }

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) { return std::remove(path); }

void RemoveTree(const std::string& dir) { nftw(dir.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS); }

void RemoveHomeAtExit() {
    if (!home.empty()) RemoveTree(home);
}

// A folder on a memory file system when there is one: the game's writes
// flush to the disk, which would make every input cost milliseconds.
void MakeHome() {
    if (!home.empty()) return;
    struct stat st;
    std::string base = (stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) && access("/dev/shm", W_OK) == 0)
                           ? "/dev/shm"
                           : "/tmp";
    std::string pattern = base + "/gemfuzz-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back(0);
    if (!mkdtemp(name.data())) {
        std::perror("gemfuzz: cannot make a scratch folder");
        std::abort();
    }
    home = name.data();
    std::atexit(RemoveHomeAtExit);
}

// Stops the run with a message: the game broke a promise of its own.
[[noreturn]] void Broken(const std::string& what) {
    std::fprintf(stderr, "gemfuzz: %s\n", what.c_str());
    std::abort();
}

void PutFile(const std::string& relative, const uint8_t* data, size_t size) {
    std::string path = home + "/" + relative;
    for (size_t slash = path.find('/', home.size() + 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0755);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) Broken("cannot write " + path);
    if (size > 0 && std::fwrite(data, 1, size, f) != size) Broken("cannot write " + path);
    std::fclose(f);
}

void PutFile(const std::string& relative, const std::vector<uint8_t>& bytes) {
    PutFile(relative, bytes.data(), bytes.size());
}

bool Exists(const std::string& relative) {
    struct stat st;
    return stat((home + "/" + relative).c_str(), &st) == 0;
}


// A fresh game on the null platform: an empty installation folder, every
// module reset (or those outside the board), a 1280 x 1024 window, the
// virtual clock and the pump budget.
void FreshGame(int pumpBudget, bool wholeGame) {
    MakeHome();
    RemoveTree(home);
    mkdir(home.c_str(), 0755);
    ResetNullPlatform();
    InstallAudioLayer(nullptr);
    if (wholeGame)
        ResetGameState();
    else
        ResetStateOutsideTheBoard();
    SetHomeDir(home);
    SetScreenFactors(1280, 1024);
    d3dpp.BackBufferWidth = 1280;
    d3dpp.BackBufferHeight = 1024;
    d3dpp.Windowed = 1;
    virtualMs = 1000;
    pumpsLeft = pumpBudget;
    pumpCount = shopPumps = 0;
    SetClockSource(VirtualClock);
    SetPumpHook(Pump);
    SetSleepHook(Sleep);
}

void EndGame() {
    StopHarness();
    SetPumpHook(nullptr);
    SetSleepHook(nullptr);
    SetClockSource(nullptr);
}

// ---- Good files, as the game ships or writes them --------------------------------

// The shipped board shape: 48 level units between columns, 56 between
// rows, odd columns 28 lower; odd columns have no row 10.
std::vector<uint8_t> MakeGoodLayout() {
    ByteWriter w;
    for (int i = 0; i < LEVEL_RECORDS; ++i) {
        int row = i / 11, k = i % 11;
        int column = k <= 5 ? 2 * k : 2 * (k - 6) + 1;
        bool cell = i < BOARD_CELLS && !(i >= 110 && k >= 6);
        w.I32(cell ? 48 * column : 0);
        w.I32(cell ? 56 * row + (column % 2 ? 28 : 0) : 0);
        w.I32(cell ? (i % 7 == 3 ? 2 : 1) : 0);
    }
    return w.bytes;
}

std::vector<uint8_t> MakeGoodInfo() {
    ByteWriter w;
    for (int k = 1; k <= MAX_KINDS; ++k) w.Bool16(k <= 6);
    w.I32(179);
    return w.bytes;
}

// Made once: every input of the level and save targets writes them.
const std::vector<uint8_t>& GoodLayout() {
    static const std::vector<uint8_t> bytes = MakeGoodLayout();
    return bytes;
}

const std::vector<uint8_t>& GoodInfo() {
    static const std::vector<uint8_t> bytes = MakeGoodInfo();
    return bytes;
}

void PutGoodLevel(int n) {
    PutFile("levels/lvl" + std::to_string(n) + ".dat", GoodLayout());
    PutFile("levels/lvl" + std::to_string(n) + ".dat2", GoodInfo());
}

// Slot 1 named and current, on the given level, with a game to continue.
void MakeCurrentPlayer(int level) {
    Players[0].CurrentPlayer = 1;
    PlayerRecord& p = Players[1];
    p.Name = "Fuzz";
    p.Level = p.MaxLevel = level;
    p.Lives = 3;
    p.Score = 1200;
    p.TimeLeft = 0.5;
    p.LevelSeconds = 120;
    p.ShowTips = false;
}

// ---- What runs on the result ----------------------------------------------------------

// Game frames as the game loop runs them, with the hourglass ticking every
// 4 frames: faster than the game's second, so a short or broken time limit
// runs out within the frames played.
void PlayFrames(int frames) {
    for (int k = 0; k < frames && !QuitApp && !LeaveToMenu; ++k) {
        DoEvents();
        GameFrame();
        if (k % 4 == 3) TickHourglass();
    }
}

// The board in memory as the menu hands it to the game loop.
void PlayBoard(int frames) {
    CurrentScreen = SCREEN_GAME;
    SetBoardLayout();
    BeginLevelPlay();
    PlayFrames(frames);
}

// What the game saves must read back: the profiles, the board and the
// item status, with nothing set aside.
const char* const kSetAsideNames[] = {"saves/players.dat.bad", "saves/dump1.dat.bad", "Saves/Items.dat.bad",
                                      "Saves/ItemsS.dat.bad",  "Saves/ItemsB.dat.bad", "debug.dat.bad"};

void CheckSaveReadsBack() {
    if (!saveCheckThisInput) return;
    // The input itself may have been set aside when it was read.
    for (const char* name : kSetAsideNames) std::remove((home + "/" + name).c_str());
    if (!SaveDump()) return;  // a failed write keeps the old files; nothing to compare
    int slot = CurrentPlayerSlot();
    if (!LoadPlayers()) Broken("players.dat written by the game does not read back");
    if (slot > 0 && !LoadDump()) Broken("the board the game saved does not read back");
    LoadItemStatus();
    for (const char* name : kSetAsideNames)
        if (Exists(name)) Broken(std::string("the game set aside its own ") + name);
}

// A loaded level: every cell as the board rules need it.
void CheckLoadedLevel() {
    if (KindCount < 2 || KindCount > MAX_KINDS) Broken("kind count " + std::to_string(KindCount));
    for (int k = 0; k < KindCount; ++k)
        if (KindList[k] < 1 || KindList[k] > JEWEL_IMAGES) Broken("kind " + std::to_string(KindList[k]) + " has no picture");
    if (!(LevelSeconds >= 1)) Broken("the hourglass of a loaded level cannot run");
    for (int i = 0; i < BOARD_CELLS; ++i)
        if (Cells[i].Ice < 0 || Cells[i].Ice > MAX_LEVEL_BUBBLES) Broken("cell with " + std::to_string(Cells[i].Ice) + " bubbles");
}

void RunLevel(const std::vector<uint8_t>& layout, const std::vector<uint8_t>& info) {
    PutFile("levels/lvl1.dat", layout);
    PutFile("levels/lvl1.dat2", info);
    PutGoodLevel(2);
    MakeCurrentPlayer(1);
    CurrentLevel = 1;
    Lives = 3;
    if (!LoadLevel(1)) return;
    CheckLoadedLevel();
    PlayBoard(kPumpBudget);
    CheckSaveReadsBack();
}

// ---- The targets ----------------------------------------------------------------------------

void LevelLayout(const uint8_t* data, size_t size) { RunLevel(std::vector<uint8_t>(data, data + size), GoodInfo()); }

void LevelInfo(const uint8_t* data, size_t size) { RunLevel(GoodLayout(), std::vector<uint8_t>(data, data + size)); }

void ConfigFile(const uint8_t* data, size_t size) {
    PutFile("config.dat", data, size);
    ReadConfigFile(&Config);
    SetSfxVolume(Config.SoundVolume);
    SetSfxOptions(Config.SoundOn, Config.SoundVolume);
    SetMusicOptions(Config.MusicOn, Config.MusicVolume);
    if (!InitializeGraphics()) return;
    Options();  // the options screen until the pump budget ends it
    QuitApp = false;
    if (!WriteConfigFile(Config)) return;
    ConfigRecord back;
    if (!ReadConfigFile(&back)) Broken("config.dat written by the game does not read back");
}

// A saved game continued: the profile, its board, then frames of play.
void ContinueGame() {
    int slot = CurrentPlayerSlot();
    if (slot == 0 || CurrentPlayerRecord().Name.empty()) return;
    int level = std::max(1, std::min(LEVEL_COUNT, int(CurrentPlayerRecord().Level)));
    PutGoodLevel(level);
    PutGoodLevel(std::min(LEVEL_COUNT, level + 1));
    if (!ContinueSavedGame()) return;
    PlayBoard(kPumpBudget);
    CheckSaveReadsBack();
}

void PlayersFile(const uint8_t* data, size_t size) {
    PutFile("saves/players.dat", data, size);
    PutFile("debug.dat", std::vector<uint8_t>(BONUS_STATS * 4, 0));
    LoadPlayers();
    ContinueGame();
}

void BonusStatsFile(const uint8_t* data, size_t size) {
    PutFile("debug.dat", data, size);
    LoadPlayers();
    MakeCurrentPlayer(2);
    ContinueGame();
}

void HighScoresFile(const uint8_t* data, size_t size) {
    PutFile("saves/hs.dat", data, size);
    if (!InitializeGraphics()) return;
    ShowHighScores();  // the table's screen until the pump budget ends it
    QuitApp = false;
    std::remove((home + "/saves/hs.dat.bad").c_str());
    EnterHighScore("Fuzz", 54321);
    if (!LoadHighScores() || Exists("saves/hs.dat.bad")) Broken("hs.dat written by the game does not read back");
}

void DumpFile(const uint8_t* data, size_t size) {
    MakeCurrentPlayer(3);
    if (!SavePlayers()) Broken("cannot write players.dat");
    PutFile("saves/dump1.dat", data, size);
    LoadPlayers();
    ContinueGame();
}

// One of the item files, then the shop and the map on its records.
void RunItemFile(const char* name, const uint8_t* data, size_t size) {
    MakeCurrentPlayer(5);
    CurrentLevel = 5;
    PutGoodLevel(5);
    PutFile(name, data, size);
    LoadItemStatus();
    std::remove((home + "/" + name + ".bad").c_str());
    if (!InitializeGraphics()) return;
    ShopScreen(true);  // until Escape or the pump budget
    QuitApp = false;
    if (!saveCheckThisInput) return;
    SaveItemStatus();
    LoadItemStatus();
    if (Exists(std::string(name) + ".bad")) Broken(std::string(name) + " written by the game does not read back");
}

void ItemsFile(const uint8_t* data, size_t size) { RunItemFile("Saves/Items.dat", data, size); }
void StarsFile(const uint8_t* data, size_t size) { RunItemFile("Saves/ItemsS.dat", data, size); }
void LevelsFile(const uint8_t* data, size_t size) { RunItemFile("Saves/ItemsB.dat", data, size); }

void MapFile(const uint8_t* data, size_t size) {
    PutFile("apo.dat", data, size);
    LoadMapPoints();
    MakeCurrentPlayer(9);
    CurrentLevel = 9;
    if (!InitializeGraphics()) return;
    ShopScreen(false);  // the map first, until Escape or the pump budget
}

void ProgressFile(const uint8_t* data, size_t size) {
    PutFile("pbar.val", data, size);
    LoadPBar();
    for (int k = 0; k < 40; ++k) {
        ProgressStep();
        int32_t percent = ProgressPercent();
        if (percent < 0 || percent > 100) Broken("loading bar at " + std::to_string(percent) + "%");
    }
    if (SavePBar() && !LoadPBar()) Broken("pbar.val written by the game does not read back");
}

void SoundsIni(const uint8_t* data, size_t size) {
    PutFile("Sounds.ini", data, size);
    PutFile("sounds/a.wav", nullptr, 0);  // a file the catalogue may name
    if (InitSound() != SOUND_INIT_OK) return;
    LoadLogoSFX();
    PreLoadSFX();
    for (int id = 0; id < SFX_COUNT; ++id) {
        SfxId sfxId = static_cast<SfxId>(id);
        PlaySfx(sfxId);
        PlaySfx(sfxId, true);
        PlaySfxLooping(sfxId);
        IsSfxPlaying(sfxId);
        StopSfx(sfxId);
    }
    FreeAllSfx();
}

void DataIni(const uint8_t* data, size_t size) {
    PutFile("data.ini", data, size);
    CheatCode = ReadIniValue("data.ini", "Cheat Mode Code");
    if (!InitializeGraphics()) return;
    // The code typed twice, key by key, as the frames poll the keyboard; a
    // code of more than 64 keys is typed as far as that, enough to fill any
    // buffer of typed keys.
    std::string typed = CheatCode.substr(0, 64);
    for (char ch : typed + typed) {
        int key = std::toupper(static_cast<unsigned char>(ch));
        if (key >= 0 && key < KEY_CODES) Input.Keys[key] = true;
        CheatKeyboardCheck();
        if (key >= 0 && key < KEY_CODES) Input.Keys[key] = false;
        CheatKeyboardCheck();
    }
}

// A script parsed and run by the harness for a bounded number of frames.
// Files it names are written into the scratch folder, wherever they point.
void ScriptFile(const uint8_t* data, size_t size) {
    std::vector<ScriptCommand> script;
    std::string error;
    if (!ParseScript(std::string(reinterpret_cast<const char*>(data), size), &script, &error)) {
        if (error.compare(0, 5, "line ") != 0) Broken("a script error without its line: " + error);
        return;
    }
    for (ScriptCommand& c : script)
        if (c.kind == CMD_SHOT || c.kind == CMD_DUMP) c.text = home + (c.kind == CMD_SHOT ? "/shot.png" : "/dump.json");
    if (!InitializeGraphics()) return;
    SetHarnessExitOnFailure(false);
    HarnessSettings settings;
    settings.headless = true;
    settings.stepMs = 35;
    settings.scriptGiven = true;
    StartHarness(settings, script);
    for (int frame = 0; frame < 100 && !Input.CloseRequested && HarnessFailure.empty(); ++frame) {
        DoEvents();
        FramesPresented++;
        RunPresentHook();
    }
    StopHarness();
}

}  // namespace

const FuzzTarget kFuzzTargets[] = {
    {"level_layout", LevelLayout, true},   {"level_info", LevelInfo, true},
    {"config", ConfigFile, false},         {"players", PlayersFile, true},
    {"bonus_stats", BonusStatsFile, true}, {"high_scores", HighScoresFile, false},
    {"dump", DumpFile, true},              {"items", ItemsFile, true},
    {"items_stars", StarsFile, true},      {"items_levels", LevelsFile, true},
    {"map_points", MapFile, true},         {"pbar", ProgressFile, false},
    {"sounds_ini", SoundsIni, false},      {"data_ini", DataIni, false},
    {"script", ScriptFile, false},
};
const int kFuzzTargetCount = int(sizeof kFuzzTargets / sizeof kFuzzTargets[0]);

const FuzzTarget* FindFuzzTarget(const char* name) {
    for (const FuzzTarget& t : kFuzzTargets)
        if (std::strcmp(t.name, name) == 0) return &t;
    return nullptr;
}

void SetSaveCheckSampling(int oneIn) { saveCheckOneIn = oneIn >= 1 ? oneIn : 1; }

void RunFuzzInput(const FuzzTarget& target, const uint8_t* data, size_t size) {
    FreshGame(kPumpBudget, target.wholeGame);
    pointerState = InputHash(data, size);
    saveCheckThisInput = pointerState % uint32_t(saveCheckOneIn) == 0;
    target.run(data, size);
    EndGame();
}
