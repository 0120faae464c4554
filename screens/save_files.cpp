/*
 * Reads and writes whole player data files. ReadSaveFile checks the file's type and size before
 * reading, then reports it missing, read or bad; WriteSaveFile adds a run.log line when a write
 * fails.
 */
#include "screens/save_files.h"

#include <sys/stat.h>

#include "diagnostics/binio.h"
#include "diagnostics/log.h"

SaveFileStatus ReadSaveFile(const std::string& fullPath, size_t maxBytes, const char* place,
                            std::vector<uint8_t>* out) {
    out->clear();
    struct stat st;
    // A failed stat returns missing without a log line; only the later failures are logged.
    if (stat(fullPath.c_str(), &st) != 0) return SAVE_FILE_MISSING;
    if (!S_ISREG(st.st_mode)) {
        WriteRunLog(place, "Can't read " + fullPath + ": not a file");
        return SAVE_FILE_MISSING;
    }
    // The size is known before reading, so a huge file costs nothing.
    if (uint64_t(st.st_size) > maxBytes) {
        SetAsideBadFile(fullPath, place,
                        std::to_string(st.st_size) + " bytes, more than " + std::to_string(maxBytes));
        return SAVE_FILE_BAD;
    }
    // The size is checked again after reading, for a file that grew after stat; its bytes are then
    // dropped.
    if (!ReadWholeFile(fullPath, out) || out->size() > maxBytes) {
        WriteRunLog(place, "Can't read " + fullPath);
        out->clear();
        return SAVE_FILE_MISSING;
    }
    return SAVE_FILE_READ;
}

bool WriteSaveFile(const std::string& fullPath, const std::vector<uint8_t>& bytes, const char* place) {
    if (WriteWholeFile(fullPath, bytes)) return true;
    WriteRunLog(place, "Can't write " + fullPath + "; the previous file is kept");
    return false;
}
