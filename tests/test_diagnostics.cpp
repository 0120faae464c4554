// Logs, settings-file readers, path lookup and binary records.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <regex>

#include "diagnostics/binio.h"
#include "diagnostics/config.h"
#include "diagnostics/game_folders.h"
#include "diagnostics/ini.h"
#include "diagnostics/log.h"
#include "diagnostics/paths.h"
#include "test_helpers.h"

TEST(Logs, LineFormatAndSeverity) {
    EXPECT_EQ(FormatLogLine("D T", "P", "M", false), "D T -> P * M * \r\n");
    EXPECT_EQ(FormatLogLine("D T", "ROOTFORM", "Error Number Returned: 5", true),
              "D T -> ROOTFORM * Error Number Returned: 5 * Critical Error!\r\n");
    // An empty place puts the arrow and the star next to each other.
    EXPECT_EQ(FormatLogLine("D T", "", "M", false), "D T ->  * M * \r\n");
    // A message with CR LF is written as it is.
    EXPECT_EQ(FormatLogLine("D", "P", "a\r\nb", false), "D -> P * a\r\nb * \r\n");
}

TEST(Logs, WritersAppendAndClearRemovesAll) {
    std::string home = MakeTempHome();
    WriteRunLog("MainLoop", "first");
    WriteRunLog("ROOTFORM", "second", true);
    WritePointLog("MainError", "1");
    std::string run = ReadTextFile(home + "/run.log");
    std::regex line(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d -> MainLoop \* first \* \r\n)"
                    R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d -> ROOTFORM \* second \* Critical Error!\r\n)");
    EXPECT_TRUE(std::regex_match(run, line)) << run;
    EXPECT_NE(ReadTextFile(home + "/run_pnt.log").find("-> MainError * 1 * \r\n"), std::string::npos);

    WriteTextFile(home + "/debug.log", "old");
    ClearLogs();
    for (const char* name : {"/run.log", "/run_pnt.log", "/debug.log"}) {
        struct stat st;
        EXPECT_NE(stat((home + name).c_str(), &st), 0) << name;
    }
    ClearLogs();  // nothing left to delete is fine
}

TEST(Ini, ReadIniValueRules) {
    std::string home = MakeTempHome();
    WriteTextFile(home + "/data.ini",
                  "force reference rasterizer (ref) = true\r\n"
                  "Cheat Mode Code = a=b\r\n"
                  "Twice = 1\r\nTwice = 2\r"
                  "Linefeed only = yes\n");
    EXPECT_EQ(ReadIniValue("data.ini", "Force Reference Rasterizer (REF)"), "TRUE");
    EXPECT_EQ(ReadIniValue("data.ini", "Cheat Mode Code"), "B");
    EXPECT_EQ(ReadIniValue("data.ini", "Twice"), "2");
    EXPECT_EQ(ReadIniValue("data.ini", "linefeed only"), "YES");
    EXPECT_EQ(ReadIniValue("data.ini", "absent"), "");
}

TEST(Ini, MissingEmptyAndBinaryFiles) {
    std::string home = MakeTempHome();
    EXPECT_EQ(ReadIniValue("data.ini", "key"), "");
    struct stat st;
    EXPECT_EQ(stat((home + "/data.ini").c_str(), &st), 0) << "a missing file is created empty";
    EXPECT_EQ(st.st_size, 0);
    EXPECT_EQ(ReadIniSectionValue("Sounds.ini", "SFX", "ev_game_swap "), "");

    std::string binary;
    for (int i = 0; i < 4096; ++i) binary += char((i * 37) & 0xFF);
    WriteTextFile(home + "/bin.ini", binary + "\r\nKEY = 7\r\n" + binary);
    EXPECT_EQ(ReadIniValue("bin.ini", "KEY"), "7");

    std::string huge(8 << 20, 'x');
    WriteTextFile(home + "/huge.ini", "[SFX:BEGIN]\r\n" + huge + "\r\nk = 1\r\n[SFX:END]\r\n");
    EXPECT_EQ(ReadIniSectionValue("huge.ini", "SFX", "k "), "1");
}

TEST(Ini, SectionValuesAndComments) {
    std::string home = MakeTempHome();
    WriteTextFile(home + "/Sounds.ini",
                  "bon_rum = 99, outside.wav\r\n"
                  "[SFX:BEGIN]\r\n"
                  "bon_rum_change = 1, change.wav\r\n"
                  "bon_rum = 10, a.wav // the rum\r\n"
                  "/* ev_game_swap = 3, commented.wav\r\n*/"
                  "ev_game_swap = 4, swap.wav\r\n"
                  "[SFX:END]\r\n");
    EXPECT_EQ(ReadIniSectionValue("Sounds.ini", "SFX", "bon_rum "), "10, A.WAV");
    EXPECT_EQ(ReadIniSectionValue("Sounds.ini", "SFX", "bon_rum_change "), "1, CHANGE.WAV");
    EXPECT_EQ(ReadIniSectionValue("Sounds.ini", "SFX", "ev_game_swap "), "4, SWAP.WAV");

    WriteTextFile(home + "/reversed.ini", "[SFX:END]\r\nk = 1\r\n[SFX:BEGIN]\r\n");
    EXPECT_EQ(ReadIniSectionValue("reversed.ini", "SFX", "k "), "");
    WriteTextFile(home + "/open.ini", "[SFX:BEGIN]\r\nk = 1 /* never closed\r\n[SFX:END]");
    EXPECT_EQ(ReadIniSectionValue("open.ini", "SFX", "k "), "1");
}

TEST(Ini, StripCommentsCases) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"a // b\r\nc", "a \r\nc"},
        {"a // b", "a \r"},                          // no CR follows: rest goes, a CR is added
        {"a /* b */ c", "a  c"},
        {"a /* b", "a "},                            // unterminated block runs to the end
        {"a /* x // y\r\n z */ c", "a  c"},          // "//" inside a block ends at its line
        {"a // x /* y\r\nb */ c", "a \r\nb */ c"},   // "/*" inside a line comment is gone first
        {"/*/ c */d", "d"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(StripComments(c.in), c.out) << c.in;
    EXPECT_EQ(ReadMachineRegistryString("Software\\Microsoft\\DirectX", "Version"), "");
}

TEST(Paths, CaseInsensitiveLookupAndCreation) {
    std::string home = MakeTempHome();
    mkdir((home + "/Saves").c_str(), 0755);
    mkdir((home + "/levels").c_str(), 0755);
    WriteTextFile(home + "/levels/lvl1.dat", "x");
    WriteTextFile(home + "/Saves/Items.dat", "y");
    EXPECT_EQ(GamePath("\\levels\\LVL1.DAT"), home + "/levels/lvl1.dat");
    EXPECT_EQ(GamePath("/saves/items.dat"), home + "/Saves/Items.dat");
    EXPECT_TRUE(GameFileExists("SAVES/ITEMS.DAT"));
    // A new file lands in the folder that exists, whatever case was written.
    EXPECT_EQ(GamePath("/saves/hs.dat"), home + "/Saves/hs.dat");
    EXPECT_EQ(GamePath("/music/new/x.mp3"), home + "/music/new/x.mp3");
    EXPECT_FALSE(GameFileExists("/levels"));  // a folder is not a file
}

// An installed game: data in the installation, a player's files in the
// per-user folder. Reads look in the per-user folder first; names the game
// writes resolve there even before they exist.
TEST(Paths, PerUserFolderBeforeTheInstallation) {
    std::string install = MakeTempHome();
    std::string user = MakeTempHome();
    SetHomeDir(user);
    SetInstallDir(install);
    mkdir((install + "/levels").c_str(), 0755);
    WriteTextFile(install + "/levels/lvl1.dat", "x");
    WriteTextFile(install + "/config.dat", "shipped");
    WriteTextFile(install + "/data.ini", "shipped");
    WriteTextFile(user + "/Data.ini", "mine");
    struct Case {
        const char* relative;
        std::string expected;
    } cases[] = {
        {"\\levels\\LVL1.DAT", install + "/levels/lvl1.dat"},  // shipped data
        {"/data.ini", user + "/Data.ini"},                       // the player's copy wins
        {"/config.dat", user + "/config.dat"},                   // written: never the installation's
        {"/saves/hs.dat", user + "/saves/hs.dat"},
        {"/Saves/Items.dat", user + "/Saves/Items.dat"},
        {"\\pbar.val", user + "/pbar.val"},
        {"run.log", user + "/run.log"},
        {"/apo.dat", user + "/apo.dat"},
        {"/music/none.mp3", install + "/music/none.mp3"},        // missing everywhere: the installation's
    };
    for (const Case& c : cases) EXPECT_EQ(GamePath(c.relative), c.expected) << c.relative;
    EXPECT_TRUE(IsWrittenName("SAVES\\dump1.dat"));
    EXPECT_FALSE(IsWrittenName("savesx/a"));
    EXPECT_FALSE(IsWrittenName(""));
    // SetHomeDir alone makes one folder serve both again.
    SetHomeDir(install);
    EXPECT_EQ(InstallDir(), install);
    EXPECT_EQ(GamePath("/config.dat"), install + "/config.dat");
}

// The folders of a program in its build folder, in an installation, with
// no per-user folder known, and the seeding of the per-user folder.
TEST(GameFolders, ChoiceAndFirstStart) {
    std::string root = MakeTempHome();
    std::string build = root + "/build/game", prefix = root + "/usr";
    for (const std::string& dir : {root + "/build", build, build + "/levels", prefix, prefix + "/bin",
                                   prefix + "/share", prefix + "/share/gemhaven"})
        mkdir(dir.c_str(), 0755);
    std::string user = root + "/home/.local/share/gemhaven";

    GameFolders inPlace = ChooseGameFolders(build, user);
    EXPECT_EQ(inPlace.install, build);
    EXPECT_EQ(inPlace.home, build);
    EXPECT_FALSE(inPlace.perUser);

    GameFolders installed = ChooseGameFolders(prefix + "/bin", user);
    EXPECT_EQ(installed.install, prefix + "/share/gemhaven");
    EXPECT_EQ(installed.home, user);
    EXPECT_TRUE(installed.perUser);
    EXPECT_FALSE(ChooseGameFolders(prefix + "/bin", "").perUser);

    EXPECT_EQ(UserDataFolder("/x/data", "/home/a"), "/x/data/gemhaven");
    EXPECT_EQ(UserDataFolder("relative", "/home/a"), "/home/a/.local/share/gemhaven");
    EXPECT_EQ(UserDataFolder(nullptr, "/home/a"), "/home/a/.local/share/gemhaven");

    // The first start makes the folder and copies the defaults; a later one
    // keeps the player's settings.
    WriteTextFile(installed.install + "/config.dat", "default");
    std::string error;
    ASSERT_TRUE(PrepareUserFolder(installed, &error)) << error;
    EXPECT_EQ(ReadTextFile(user + "/config.dat"), "default");
    struct stat st;
    EXPECT_NE(stat((user + "/apo.dat").c_str(), &st), 0);  // none shipped, none made up
    WriteTextFile(user + "/config.dat", "mine");
    ASSERT_TRUE(PrepareUserFolder(installed, &error));
    EXPECT_EQ(ReadTextFile(user + "/config.dat"), "mine");

    // A per-user folder under a file cannot be made: said, not crashed.
    WriteTextFile(root + "/file", "x");
    GameFolders blocked = installed;
    blocked.home = root + "/file/gemhaven";
    EXPECT_FALSE(PrepareUserFolder(blocked, &error));
    EXPECT_NE(error.find("file"), std::string::npos) << error;
}

TEST(BinaryRecords, EveryFieldKindRoundTrips) {
    ByteWriter w;
    w.U8(0xAB);
    w.I16(-2);
    w.I32(-123456789);
    w.F32(1.5f);
    w.F64(-0.1);
    w.Bool16(true);
    w.Bool16(false);
    w.String16("Anna");
    w.FixedString("Bob", 6);
    w.Zeros(3);
    const uint8_t expectHead[] = {0xAB, 0xFE, 0xFF, 0xEB, 0x32, 0xA4, 0xF8};
    ASSERT_EQ(w.bytes.size(), 1u + 2 + 4 + 4 + 8 + 2 + 2 + 2 + 4 + 6 + 3);
    for (size_t i = 0; i < sizeof expectHead; ++i) EXPECT_EQ(w.bytes[i], expectHead[i]) << i;
    EXPECT_EQ(w.bytes[19], 0xFF);  // True is -1
    EXPECT_EQ(w.bytes[20], 0xFF);

    ByteReader r(w.bytes);
    EXPECT_EQ(r.U8(), 0xAB);
    EXPECT_EQ(r.I16(), -2);
    EXPECT_EQ(r.I32(), -123456789);
    EXPECT_EQ(r.F32(), 1.5f);
    EXPECT_EQ(r.F64(), -0.1);
    EXPECT_TRUE(r.Bool16());
    EXPECT_FALSE(r.Bool16());
    EXPECT_EQ(r.String16(), "Anna");
    EXPECT_EQ(r.FixedString(6), "Bob   ");
    r.Skip(3);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.Remaining(), 0u);
    EXPECT_EQ(r.I32(), 0) << "reading past the end gives 0";
    EXPECT_FALSE(r.ok);
}

TEST(BinaryRecords, OnlyMinusOneIsTrueAndLengthsAreChecked) {
    const uint8_t one[] = {1, 0, 0xFF, 0xFF, 0xFE, 0xFF};
    ByteReader r(one, sizeof one);
    EXPECT_FALSE(r.Bool16());
    EXPECT_TRUE(r.Bool16());
    EXPECT_FALSE(r.Bool16());
    const uint8_t longString[] = {10, 0, 'a', 'b'};  // claims 10 bytes, has 2
    ByteReader s(longString, sizeof longString);
    EXPECT_EQ(s.String16(), "");
    EXPECT_FALSE(s.ok);
}

// A file far bigger than any the game writes, or a device in a file's
// place, is refused after at most the limit's worth of reading: the game
// must not try to hold gigabytes of garbage.
TEST(BinaryRecords, WholeFileReadsStopAtTheLimit) {
    std::string home = MakeTempHome();
    struct Case {
        const char* name;
        off_t size;
        bool reads;
    } cases[] = {{"/at_limit.dat", off_t(MAX_READ_FILE_BYTES), true},
                 {"/over_limit.dat", off_t(MAX_READ_FILE_BYTES) + 1, false},
                 {"/sparse_4g.dat", off_t(4) << 30, false}};
    for (const Case& c : cases) {
        std::string path = home + c.name;
        WriteTextFile(path, "");
        ASSERT_EQ(truncate(path.c_str(), c.size), 0);  // sparse: no disk used
        std::vector<uint8_t> bytes{1, 2, 3};
        std::string why;
        EXPECT_EQ(ReadWholeFile(path, &bytes, &why), c.reads) << c.name;
        EXPECT_EQ(bytes.size(), c.reads ? size_t(c.size) : 0u) << c.name;
        EXPECT_EQ(why, c.reads ? "" : "it holds more than 64 MB, more than any game file") << c.name;
    }
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(ReadWholeFile("/dev/zero", &bytes)) << "a device that never ends";
    EXPECT_TRUE(bytes.empty());

    // A settings file that big is said in run.log and its values go unused.
    std::rename((home + "/over_limit.dat").c_str(), (home + "/data.ini").c_str());
    EXPECT_EQ(ReadIniValue("data.ini", "Cheat Mode Code"), "");
    EXPECT_NE(ReadTextFile(home + "/run.log").find("data.ini: it holds more than 64 MB"), std::string::npos);
}

namespace {

// A sound settings file whose every value differs from the defaults.
std::vector<uint8_t> GoodConfigBytes() {
    ByteWriter w;
    w.Zeros(8);
    w.I32(1);      // QualityLevel
    w.Zeros(4);
    w.I32(77);     // scratch
    w.Zeros(4);
    w.I32(2);      // 800 x 600
    w.F64(0.3);
    w.F64(0.9);
    w.Bool16(false);
    w.Bool16(true);
    w.Bool16(true);
    return w.bytes;
}

void PutI16(std::vector<uint8_t>& b, size_t at, int16_t v) {
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(uint16_t(v) >> 8);
}
void PutI32(std::vector<uint8_t>& b, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(uint32_t(v) >> (8 * i));
}
void PutF64(std::vector<uint8_t>& b, size_t at, double v) {
    ByteWriter w;
    w.F64(v);
    for (int i = 0; i < 8; ++i) b[at + i] = w.bytes[i];
}

}  // namespace

TEST(Config, SoundFileIsReadAsItIsAndMissingFileAsZeros) {
    std::string home = MakeTempHome();
    ConfigRecord c;
    EXPECT_FALSE(ReadConfigFile(&c));
    EXPECT_EQ(c.ResolutionIndex, 0);
    EXPECT_EQ(c.MusicVolume, 0.0);
    EXPECT_FALSE(c.SoundOn);
    EXPECT_FALSE(GameFileExists("config.dat"));   // nothing is written for a missing file

    WriteWholeFile(home + "/config.dat", GoodConfigBytes());
    ASSERT_TRUE(ReadConfigFile(&c));
    EXPECT_EQ(c.QualityLevel, 1);
    EXPECT_EQ(c.Scratch, 77);
    EXPECT_EQ(c.ResolutionIndex, 2);
    EXPECT_DOUBLE_EQ(c.MusicVolume, 0.3);
    EXPECT_DOUBLE_EQ(c.SoundVolume, 0.9);
    EXPECT_FALSE(c.MusicOn);
    EXPECT_TRUE(c.SoundOn);
    EXPECT_TRUE(c.FullScreen);
    EXPECT_EQ(ReadTextFile(home + "/run.log"), "");
}

// A damaged file keeps every field that is whole and in its range; the
// others take the defaults (1280 x 1024 window, 0.8 / 0.6, both on). The
// file is set aside with a line naming its faults, and the repaired record
// replaces it, so the next read is sound and gives the same settings.
TEST(Config, DamagedFileIsReadAsFarAsItIsSound) {
    struct Case {
        const char* name;
        void (*damage)(std::vector<uint8_t>&);
        const char* fault;
        int quality, resolution;
        double music, sound;
        bool musicOn, soundOn, fullScreen;
    } cases[] = {
        {"empty", [](std::vector<uint8_t>& b) { b.clear(); }, "0 bytes, not 50",  //
         0, 4, 0.6, 0.8, true, true, false},
        {"cut inside the sound volume", [](std::vector<uint8_t>& b) { b.resize(40); }, "40 bytes, not 50",  //
         1, 2, 0.3, 0.8, true, true, false},
        {"longer", [](std::vector<uint8_t>& b) { b.resize(4096, 0xAB); }, "4096 bytes, not 50",  //
         1, 2, 0.3, 0.9, false, true, true},
        {"resolution above 5", [](std::vector<uint8_t>& b) { PutI32(b, 24, 6); }, "ResolutionIndex 6",  //
         1, 4, 0.3, 0.9, false, true, true},
        {"resolution below 0", [](std::vector<uint8_t>& b) { PutI32(b, 24, -1); }, "ResolutionIndex -1",  //
         1, 4, 0.3, 0.9, false, true, true},
        {"quality level", [](std::vector<uint8_t>& b) { PutI32(b, 8, 4); }, "QualityLevel 4",  //
         0, 2, 0.3, 0.9, false, true, true},
        {"volumes not numbers or outside 0..1",
         [](std::vector<uint8_t>& b) {
             PutF64(b, 28, std::nan(""));
             PutF64(b, 36, 1.01);
         },
         "MusicVolume nan, SoundVolume 1.01",  //
         1, 2, 0.6, 0.8, false, true, true},
        {"infinite and negative volumes",
         [](std::vector<uint8_t>& b) {
             PutF64(b, 28, -HUGE_VAL);
             PutF64(b, 36, -0.5);
         },
         "MusicVolume -inf, SoundVolume -0.5",  //
         1, 2, 0.6, 0.8, false, true, true},
        {"Booleans other than 0 and -1",
         [](std::vector<uint8_t>& b) {
             PutI16(b, 44, 1);
             PutI16(b, 48, 255);
         },
         "MusicOn 1, FullScreen 255",  //
         1, 2, 0.3, 0.9, true, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::string home = MakeTempHome();
        std::vector<uint8_t> bytes = GoodConfigBytes();
        k.damage(bytes);
        WriteWholeFile(home + "/config.dat", bytes);

        ConfigRecord c;
        EXPECT_FALSE(ReadConfigFile(&c));
        EXPECT_EQ(c.QualityLevel, k.quality);
        EXPECT_EQ(c.ResolutionIndex, k.resolution);
        EXPECT_DOUBLE_EQ(c.MusicVolume, k.music);
        EXPECT_DOUBLE_EQ(c.SoundVolume, k.sound);
        EXPECT_EQ(c.MusicOn, k.musicOn);
        EXPECT_EQ(c.SoundOn, k.soundOn);
        EXPECT_EQ(c.FullScreen, k.fullScreen);

        std::string log = ReadTextFile(home + "/run.log");
        EXPECT_NE(log.find("-> ReadConfigFile * Set aside " + home + "/config.dat as " + home +
                           "/config.dat.bad: " + k.fault + "; "),
                  std::string::npos)
            << log;
        std::vector<uint8_t> kept;
        ASSERT_TRUE(ReadWholeFile(home + "/config.dat.bad", &kept));
        EXPECT_EQ(kept, bytes);

        ConfigRecord again;
        EXPECT_TRUE(ReadConfigFile(&again));
        EXPECT_EQ(again.ResolutionIndex, c.ResolutionIndex);
        EXPECT_EQ(again.MusicVolume, c.MusicVolume);
        EXPECT_EQ(again.FullScreen, c.FullScreen);
        EXPECT_EQ(ReadTextFile(home + "/run.log"), log);   // no second line
    }
}

TEST(Config, FailedWriteKeepsTheOldFileAndIsLogged) {
    std::string home = MakeTempHome();
    WriteWholeFile(home + "/config.dat", GoodConfigBytes());
    // A folder where the temporary file should go makes the write fail.
    ASSERT_EQ(mkdir((home + "/config.dat.tmp").c_str(), 0755), 0);
    EXPECT_FALSE(WriteConfigFile(DefaultConfig()));
    std::vector<uint8_t> bytes;
    ReadWholeFile(home + "/config.dat", &bytes);
    EXPECT_EQ(bytes, GoodConfigBytes());
    EXPECT_NE(ReadTextFile(home + "/run.log").find("-> WriteConfigFile * Can't write " + home + "/config.dat * "),
              std::string::npos);
}
