// Reading and writing the player data files (profiles, high scores, saved
// boards). A player must never lose his game to a damaged file: readers
// never take in more bytes than a good file can hold, a file they cannot
// use is set aside as "<name>.bad", and a write that fails leaves the
// previous file as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What looking for one player data file found.
enum SaveFileStatus {
    SAVE_FILE_MISSING,  // no such file (or it cannot be read): go on without it
    SAVE_FILE_READ,     // the bytes are in out; the caller checks them
    SAVE_FILE_BAD,      // larger than maxBytes: already set aside, not read
};

// Reads the file at fullPath whole when it holds at most maxBytes; a larger
// one is set aside unread with a run.log line at place.
SaveFileStatus ReadSaveFile(const std::string& fullPath, size_t maxBytes, const char* place,
                            std::vector<uint8_t>* out);

// Writes the file whole (temporary file, then rename); on failure a run.log
// line at place names it and false is returned, the old file untouched.
bool WriteSaveFile(const std::string& fullPath, const std::vector<uint8_t>& bytes, const char* place);
