// Shared fixture pieces: a fresh, empty installation directory per test.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "diagnostics/app_state.h"
#include "diagnostics/binio.h"
#include "diagnostics/paths.h"
#include "platform/platform.h"

// Makes a new empty folder under /tmp and makes it the installation directory.
inline std::string MakeTempHome() {
    char pattern[] = "/tmp/gemtest-XXXXXX";
    char* dir = mkdtemp(pattern);
    std::string home = dir ? dir : "/tmp";
    SetHomeDir(home);
    return home;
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
