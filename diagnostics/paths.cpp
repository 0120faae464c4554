#include "diagnostics/paths.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

struct PathsState {
    std::string home = ".";
    std::string install = ".";
};
PathsState paths;

std::vector<std::string> SplitPath(const std::string& relative) {
    std::vector<std::string> parts;
    std::string part;
    for (char ch : relative) {
        if (ch == '/' || ch == '\\') {
            if (!part.empty() && part != ".") parts.push_back(part);
            part.clear();
        } else {
            part += ch;
        }
    }
    if (!part.empty() && part != ".") parts.push_back(part);
    return parts;
}

// The on-disk spelling of name inside dir: an exact match first, then the
// first case-insensitive one in directory order sorted for determinism.
bool FindEntry(const std::string& dir, const std::string& name, std::string* found) {
    struct stat st;
    if (stat((dir + "/" + name).c_str(), &st) == 0) {
        *found = name;
        return true;
    }
    DIR* d = opendir(dir.c_str());
    if (!d) return false;
    bool any = false;
    while (dirent* e = readdir(d)) {
        if (strcasecmp(e->d_name, name.c_str()) != 0) continue;
        if (!any || std::string(e->d_name) < *found) *found = e->d_name;
        any = true;
    }
    closedir(d);
    return any;
}

std::string TrimFolder(const std::string& dir) {
    std::string folder = dir.empty() ? std::string(".") : dir;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

// The files and folders the game writes, by the first part of their path:
// the settings, the players' folder (both spellings), the working map
// table, the loading total, the bonus statistics and the logs.
const char* const kWrittenNames[] = {"config.dat", "saves",    "apo.dat",     "pbar.val",
                                     "debug.dat",  "run.log",  "run_pnt.log", "debug.log"};

// The path of parts below root; *exists tells whether all of it is on disk.
std::string Resolve(const std::string& root, const std::vector<std::string>& parts, bool* exists) {
    std::string path = root;
    bool matching = true;
    for (const std::string& part : parts) {
        std::string found;
        if (part == "..") {
            found = part;
        } else if (!(matching && FindEntry(path, part, &found))) {
            matching = false;
            found = part;
        }
        path += "/" + found;
    }
    *exists = matching;
    return path;
}

}  // namespace

void SetHomeDir(const std::string& dir) {
    paths.home = TrimFolder(dir);
    paths.install = paths.home;
}

const std::string& HomeDir() { return paths.home; }

void SetInstallDir(const std::string& dir) { paths.install = TrimFolder(dir); }

const std::string& InstallDir() { return paths.install; }

bool IsWrittenName(const std::string& relative) {
    std::vector<std::string> parts = SplitPath(relative);
    if (parts.empty()) return false;
    for (const char* name : kWrittenNames)
        if (strcasecmp(parts[0].c_str(), name) == 0) return true;
    return false;
}

std::string GamePath(const std::string& relative) {
    std::vector<std::string> parts = SplitPath(relative);
    bool exists = false;
    std::string home = Resolve(paths.home, parts, &exists);
    if (exists || paths.install == paths.home || IsWrittenName(relative)) return home;
    return Resolve(paths.install, parts, &exists);
}

bool GameFileExists(const std::string& relative) {
    struct stat st;
    return stat(GamePath(relative).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void DeleteGameFile(const std::string& relative) {
    unlink(GamePath(relative).c_str());
}
