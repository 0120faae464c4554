// savecheck HOME: reads every file the game writes in an installation
// folder (saves/, config.dat, debug.dat, apo.dat, pbar.val) with the game's
// own readers, on a copy so nothing in HOME changes, and says which were set
// aside as unreadable. Exit 0 when every file reads back whole, 1 when one
// does not, 2 on a usage or copy error. The kill test runs it after every
// kill.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bonus/item_status.h"
#include "diagnostics/binio.h"
#include "diagnostics/config.h"
#include "diagnostics/paths.h"
#include "graphics/textures.h"
#include "screens/high_scores.h"
#include "screens/players.h"
#include "screens/saved_game.h"
#include "shell/game_state.h"

namespace {

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    DIR* d = opendir(folder.c_str());
    if (!d) return names;
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    closedir(d);
    return names;
}

bool IsFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Copies one file when it exists; false only when it exists and the copy fails.
bool CopyIfThere(const std::string& from, const std::string& to) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(from, &bytes)) return access(from.c_str(), F_OK) != 0;
    return WriteWholeFile(to, bytes);
}

// The written files of home, copied into copy; the saves folder keeps the
// spelling it has in home (the game looks names up ignoring case).
bool CopyWrittenFiles(const std::string& home, const std::string& copy) {
    for (const char* name : {"config.dat", "debug.dat", "apo.dat", "pbar.val", "data.ini"})
        if (!CopyIfThere(home + "/" + name, copy + "/" + name)) return false;
    for (const std::string& folder : FilesIn(home)) {
        if ((folder != "saves" && folder != "Saves") || !IsFolder(home + "/" + folder)) continue;
        for (const std::string& name : FilesIn(home + "/" + folder))
            if (!CopyIfThere(home + "/" + folder + "/" + name, copy + "/" + folder + "/" + name)) return false;
    }
    return true;
}

// Every file the readers set aside, as "<name>.bad" anywhere in the copy.
int CountSetAside(const std::string& folder, const std::string& shown) {
    int bad = 0;
    for (const std::string& name : FilesIn(folder)) {
        std::string path = folder + "/" + name;
        if (IsFolder(path)) {
            bad += CountSetAside(path, shown + name + "/");
        } else if (name.size() > 4 && name.compare(name.size() - 4, 4, ".bad") == 0) {
            std::printf("savecheck: %s%s did not read back whole\n", shown.c_str(), name.substr(0, name.size() - 4).c_str());
            ++bad;
        }
    }
    return bad;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: savecheck HOME\n");
        return 2;
    }
    char pattern[] = "/tmp/savecheck-XXXXXX";
    if (!mkdtemp(pattern)) return 2;
    std::string copy = pattern;
    if (!CopyWrittenFiles(argv[1], copy)) {
        std::fprintf(stderr, "savecheck: cannot copy the files of %s\n", argv[1]);
        return 2;
    }
    ResetGameState();
    SetHomeDir(copy);
    ConfigRecord config;
    ReadConfigFile(&config);
    LoadPlayers();
    LoadHighScores();
    LoadDump();
    LoadItemStatus();
    LoadMapPoints();
    LoadPBar();
    int bad = CountSetAside(copy, "");
    std::string remove = "rm -rf '" + copy + "'";
    if (std::system(remove.c_str()) != 0) std::fprintf(stderr, "savecheck: cannot remove %s\n", copy.c_str());
    return bad == 0 ? 0 : 1;
}
