// fuzz_replay TARGET PATH...: runs every file named, and every file in each
// folder named, once through the fuzz target, as the fuzzer would. Built
// with the ordinary compiler, so CTest replays the corpora without clang;
// a sanitizer build reports what an input breaks. Exit 0 when every input
// ran, 2 on a usage error or when no input was found.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "diagnostics/binio.h"
#include "tests/fuzz/fuzz_targets.h"

namespace {

bool IsFolder(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The files of a folder in name order, so a replay always runs the same way.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> files;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string path = folder + "/" + e->d_name;
            if (e->d_name[0] != '.' && !IsFolder(path)) files.push_back(path);
        }
        closedir(d);
    }
    std::sort(files.begin(), files.end());
    return files;
}

void Usage() {
    std::fprintf(stderr, "usage: fuzz_replay TARGET FILE_OR_FOLDER...\ntargets:");
    for (int i = 0; i < kFuzzTargetCount; ++i) std::fprintf(stderr, " %s", kFuzzTargets[i].name);
    std::fprintf(stderr, "\n");
}

}  // namespace

int main(int argc, char** argv) {
    const FuzzTarget* target = argc >= 3 ? FindFuzzTarget(argv[1]) : nullptr;
    if (!target) {
        Usage();
        return 2;
    }
    std::vector<std::string> inputs;
    for (int i = 2; i < argc; ++i) {
        std::vector<std::string> found = IsFolder(argv[i]) ? FilesIn(argv[i]) : std::vector<std::string>{argv[i]};
        inputs.insert(inputs.end(), found.begin(), found.end());
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "fuzz_replay: no input files\n");
        return 2;
    }
    for (const std::string& path : inputs) {
        std::vector<uint8_t> bytes;
        if (!ReadWholeFile(path, &bytes)) {
            std::fprintf(stderr, "fuzz_replay: cannot read %s\n", path.c_str());
            return 2;
        }
        std::printf("%s: %s (%zu bytes)\n", target->name, path.c_str(), bytes.size());
        std::fflush(stdout);
        RunFuzzInput(*target, bytes.data(), bytes.size());
    }
    std::printf("%s: %zu inputs replayed\n", target->name, inputs.size());
    return 0;
}
