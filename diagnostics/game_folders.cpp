#include "diagnostics/game_folders.h"

#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "diagnostics/binio.h"

namespace {

// The defaults the game rewrites in place: the settings and the map table.
const char* const kSeededFiles[] = {"config.dat", "apo.dat"};
// Both are small records; anything bigger is not copied (the game's own
// readers deal with the installation's file as it is).
constexpr off_t kMaxSeedBytes = 1 << 20;

bool IsFolder(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The path with "..", "." and links taken out; as given when it cannot be.
std::string CleanPath(const std::string& path) {
    char* real = realpath(path.c_str(), nullptr);
    if (!real) return path;
    std::string clean = real;
    free(real);
    return clean;
}

// mkdir -p: every missing folder down to path; true when path is a folder.
bool MakeFolders(const std::string& path, std::string* error) {
    size_t slash = 0;
    do {
        slash = path.find('/', slash + 1);
        std::string part = path.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            *error = "cannot make " + part + ": " + std::strerror(errno);
            return false;
        }
    } while (slash != std::string::npos);
    if (IsFolder(path)) return true;
    *error = path + " is not a folder";
    return false;
}

void CopyDefault(const std::string& from, const std::string& to) {
    struct stat st;
    if (stat(to.c_str(), &st) == 0) return;
    if (stat(from.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxSeedBytes) return;
    std::vector<uint8_t> bytes;
    if (ReadWholeFile(from, &bytes)) WriteWholeFile(to, bytes);
}

}  // namespace

std::string UserDataFolder(const char* xdgDataHome, const char* userHome) {
    if (xdgDataHome && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/gemhaven";
    std::string home = userHome ? userHome : "";
    if (home.empty()) {
        const passwd* entry = getpwuid(getuid());
        if (entry && entry->pw_dir) home = entry->pw_dir;
    }
    if (home.empty()) return "";
    return home + "/.local/share/gemhaven";
}

GameFolders ChooseGameFolders(const std::string& exeFolder, const std::string& userFolder) {
    GameFolders folders;
    std::string shared = exeFolder + "/../share/gemhaven";
    bool besideProgram = IsFolder(exeFolder + "/levels") || !IsFolder(shared);
    folders.install = besideProgram ? exeFolder : CleanPath(shared);
    folders.perUser = !userFolder.empty() && (!besideProgram || !FolderWritable(exeFolder));
    folders.home = folders.perUser ? userFolder : folders.install;
    return folders;
}

bool PrepareUserFolder(const GameFolders& folders, std::string* error) {
    if (!MakeFolders(folders.home, error)) return false;
    for (const char* name : kSeededFiles) CopyDefault(folders.install + "/" + name, folders.home + "/" + name);
    return true;
}

bool FolderWritable(const std::string& folder) {
    std::string probe = folder + "/.write-probe-XXXXXX";
    std::vector<char> name(probe.begin(), probe.end());
    name.push_back(0);
    int fd = mkstemp(name.data());
    if (fd < 0) return false;
    close(fd);
    unlink(name.data());
    return true;
}
