/*
 * Builds timestamped log lines and appends each one to run.log or run_pnt.log, resolved through
 * GamePath. Every write opens, appends and closes the file. ClearLogs deletes the log files, and
 * SetAsideBadFile renames an unusable file and records the rename in run.log.
 */
#include "diagnostics/log.h"

#include <cstdio>
#include <ctime>

#include "diagnostics/paths.h"

namespace {

// Appending gives the same file as re-reading and rewriting it whole, and
// nothing stays open between lines, so a crash loses at most the last one.
void AppendLine(const char* fileName, const std::string& line) {
    // A log that cannot be opened is skipped, and no failure reaches the caller.
    FILE* f = std::fopen(GamePath(fileName).c_str(), "ab");
    if (!f) return;
    std::fwrite(line.data(), 1, line.size(), f);
    std::fclose(f);
}

}  // namespace

std::string LogTimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills this local tm rather than a shared static buffer.
    localtime_r(&now, &local);
    char buf[64];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    return buf;
}

std::string FormatLogLine(const std::string& stamp, const std::string& place,
                          const std::string& message, bool critical) {
    std::string line = stamp;
    line += " -> ";
    line += place;
    line += " * ";
    line += message;
    line += " * ";
    // A non-critical line still ends with " * " before the CR LF: "stamp -> place * msg * \r\n".
    if (critical) line += "Critical Error!";
    line += "\r\n";
    return line;
}

void WriteRunLog(const std::string& place, const std::string& message, bool critical) {
    AppendLine("run.log", FormatLogLine(LogTimeStamp(), place, message, critical));
}

void WritePointLog(const std::string& place, const std::string& message) {
    AppendLine("run_pnt.log", FormatLogLine(LogTimeStamp(), place, message, false));
}

void ClearLogs() {
    DeleteGameFile("run.log");
    DeleteGameFile("run_pnt.log");
    DeleteGameFile("debug.log");
}

void SetAsideBadFile(const std::string& fullPath, const std::string& place, const std::string& reason) {
    std::string bad = fullPath + ".bad";
    // On failure the file stays where it is, and only the failed rename is logged.
    if (std::rename(fullPath.c_str(), bad.c_str()) == 0)
        WriteRunLog(place, "Set aside " + fullPath + " as " + bad + ": " + reason);
    else
        WriteRunLog(place, "Can't use " + fullPath + " (" + reason + ") and can't rename it");
}
