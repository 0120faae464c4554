// The game folders stand in one order from the ground up, and a folder
// includes only folders below it:
//
//   diagnostics < platform < sound < graphics < board < screens < bonus < shell
//
// with one exception the design needs: the game frame raises tips and ends
// games, so board may include screens. Upward calls go through hooks set at
// start-up (board/bonus_hooks.h, SetScreenFactorsHook in graphics/device.h).
#include <dirent.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A folder's index here is its rank: it may include its own folder and any folder at a lower
// index, so adding a folder means placing it at its true height in the list.
const char* const kOrder[] = {"diagnostics", "platform", "sound", "graphics", "board", "screens", "bonus", "shell"};
constexpr int kFolders = sizeof kOrder / sizeof kOrder[0];

// Returns -1 for any name not in the list, such as a test or third-party folder, and Allowed
// treats that as a fault.
int RankOf(const std::string& folder) {
    for (int i = 0; i < kFolders; ++i)
        if (folder == kOrder[i]) return i;
    return -1;
}

bool Allowed(const std::string& from, const std::string& to) {
    // The board-to-screens exception is checked before the ranks, since board (4) sits below
    // screens (5) and would otherwise fail.
    if (from == "board" && to == "screens") return true;
    int a = RankOf(from), b = RankOf(to);
    // For example graphics (3) including board (4) fails, board (4) including graphics (3) passes,
    // and a folder including itself passes because of the equality.
    return a >= 0 && b >= 0 && b <= a;
}

// Every #include "folder/..." of one file's text that goes up, as
// "file:line includes folder/name".
std::vector<std::string> UpwardIncludes(const std::string& folder, const std::string& file, const std::string& text) {
    std::vector<std::string> faults;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        size_t at = line.find("#include \"");
        // The directive must be the first non-blank text on the line, so a line such as "//
        // #include ..." is skipped because its first non-blank character is the slash.
        if (at == std::string::npos || line.find_first_not_of(" \t") != at) continue;
        // 10 is the length of the text #include followed by a space and a quote, so target starts
        // at the included path.
        std::string target = line.substr(at + 10);
        size_t slash = target.find('/');
        size_t quote = target.find('"');
        // Includes without a folder, such as "board_fixture.h", are skipped, as is a slash that
        // only appears after the closing quote.
        if (slash == std::string::npos || quote == std::string::npos || slash > quote) continue;
        std::string to = target.substr(0, slash);
        if (!Allowed(folder, to))
            faults.push_back(folder + "/" + file + ":" + std::to_string(number) + " includes " +
                             target.substr(0, quote));
    }
    return faults;
}

// Keeps only names ending in .h or .cpp; a folder that cannot be opened gives an empty list rather
// than a failure.
std::vector<std::string> SourceFiles(const std::string& dir) {
    std::vector<std::string> files;
    DIR* d = opendir(dir.c_str());
    if (!d) return files;
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        bool source = (name.size() > 2 && name.compare(name.size() - 2, 2, ".h") == 0) ||
                      (name.size() > 4 && name.compare(name.size() - 4, 4, ".cpp") == 0);
        if (source) files.push_back(name);
    }
    closedir(d);
    return files;
}

}  // namespace

TEST(Layers, EveryIncludeOfTheGameFoldersGoesDown) {
    std::vector<std::string> faults;
    int files = 0;
    for (const char* folder : kOrder) {
        std::string dir = std::string(GEM_SOURCE_DIR) + "/" + folder;
        for (const std::string& name : SourceFiles(dir)) {
            std::ifstream in(dir + "/" + name);
            std::stringstream text;
            text << in.rdbuf();
            for (const std::string& f : UpwardIncludes(folder, name, text.str())) faults.push_back(f);
            ++files;
        }
    }
    // Without this count a wrong GEM_SOURCE_DIR would find no files, leave faults empty and pass.
    EXPECT_GT(files, 50) << "the source folders were not found under " << GEM_SOURCE_DIR;
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << "includes that go up the folder order:" << all;
}

TEST(Layers, TheCheckNamesAnUpwardIncludeAndAllowsTheExceptions) {
    const std::string text =
        "#include \"graphics/draw.h\"\n"
        "#include <vector>\n"
        "  // #include \"shell/shell.h\" in a comment does not count\n"
        "#include \"screens/tips.h\"\n"
        "#include \"shell/main_loop.h\"\n";
    std::vector<std::string> board = UpwardIncludes("board", "x.cpp", text);
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board[0], "board/x.cpp:5 includes shell/main_loop.h");
    std::vector<std::string> graphics = UpwardIncludes("graphics", "y.h", text);
    ASSERT_EQ(graphics.size(), 2u);
    EXPECT_EQ(graphics[0], "graphics/y.h:4 includes screens/tips.h");
    EXPECT_TRUE(UpwardIncludes("screens", "z.cpp", "#include \"bonus/bonus.h\"\n").size() == 1);
    EXPECT_TRUE(UpwardIncludes("bonus", "z.cpp", "#include \"screens/players.h\"\n").empty());
}
