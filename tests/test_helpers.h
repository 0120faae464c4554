// Shared fixture pieces: a fresh, empty installation directory per test.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "diagnostics/app_state.h"
#include "diagnostics/binio.h"
#include "diagnostics/paths.h"
#include "platform/platform.h"

// The folders MakeTempHome made since the last RemoveTempHomes.
inline std::vector<std::string>& TempHomes() {
    static std::vector<std::string> homes;
    return homes;
}

// Makes a new empty folder under /tmp and makes it the installation directory.
inline std::string MakeTempHome() {
    char pattern[] = "/tmp/gemtest-XXXXXX";
    char* dir = mkdtemp(pattern);
    std::string home = dir ? dir : "/tmp";
    if (dir) TempHomes().push_back(home);
    SetHomeDir(home);
    return home;
}

// Deletes the folders made by MakeTempHome, so a test run leaves /tmp as it was.
inline void RemoveTempHomes() {
    std::error_code ignored;
    for (const std::string& home : TempHomes()) std::filesystem::remove_all(home, ignored);
    TempHomes().clear();
}

// For a pump hook: Escape held while the between-levels screen is up, so a
// test that completes or steps a level goes straight on to the next one.
inline void LeaveBetweenLevelsScreen() { Input.Keys[KEY_ESCAPE] = CurrentScreen == SCREEN_SHOP; }

inline void WriteTextFile(const std::string& fullPath, const std::string& text) {
    WriteWholeFile(fullPath, std::vector<uint8_t>(text.begin(), text.end()));
}

inline std::string ReadTextFile(const std::string& fullPath) {
    std::vector<uint8_t> bytes;
    ReadWholeFile(fullPath, &bytes);
    return std::string(bytes.begin(), bytes.end());
}
