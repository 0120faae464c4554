/*
 * Keeps the profile table Players (slot 0's CurrentPlayer names the current player, slots 1..10
 * hold players) and the BonusStats counters, and moves both to and from their files through
 * ByteReader and ByteWriter. Loading reads the statistics, clears the table, then parses every
 * record into a scratch table. The slots are replaced only when all records pass the range checks;
 * a bad file is set aside. Saving clamps the score and counters and filters names by the rules the
 * reader checks. RemovePlayer saves at once; CountBonusStat changes only memory.
 */
#include "screens/players.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstring>
#include <vector>

#include "board/board.h"
#include "board/level.h"
#include "diagnostics/binio.h"
#include "diagnostics/log.h"
#include "diagnostics/paths.h"
#include "screens/save_files.h"

PlayerRecord Players[MAX_PLAYERS + 1];
int32_t BonusStats[BONUS_STATS];

namespace {

const char* const kPlayersFile = "/saves/players.dat";
const char* const kBonusStatsFile = "/debug.dat";
// 101 counters of 4 bytes each: 404 bytes.
constexpr size_t kBonusStatsBytes = BONUS_STATS * 4;
// The largest accepted players file: 11 records of at most 674 + 15 bytes, 7579 bytes in all.
constexpr size_t kMaxPlayersBytes = (MAX_PLAYERS + 1) * (PLAYER_RECORD_BYTES + MAX_NAME_LENGTH);

// A default record with tips on. CurrentPlayerRecord hands it out while no slot is current, so
// writes to it never reach a profile.
PlayerRecord standIn;  // the player while no profile is chosen

// A 16-bit Boolean as the files keep it; any value but -1 and 0 is damage.
bool ReadFileBool(ByteReader& r, bool* sane) {
    // -1 reads as true and 0 as false. Any other value only marks the record as damaged, and
    // reading continues so the following fields stay in place.
    int16_t v = r.I16();
    if (v != 0 && v != -1) *sane = false;
    return v == -1;
}

bool InRange(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

bool CountersInRange(const PlayerRecord& p) {
    for (int32_t v : p.BonusCounters)
        if (!InRange(v, 0, MAX_STORED_COUNT)) return false;
    return true;
}

// The checks of one record's values; the reason of the first that fails.
bool CheckPlayerValues(const PlayerRecord& p, int slot, std::string* reason) {
    const std::string where = "slot " + std::to_string(slot) + ": ";
    if (!p.Name.empty() && !IsAcceptableName(p.Name))
        *reason = where + "the name has characters outside the name rules";
    else if (!InRange(p.Level, 0, LEVEL_COUNT) || !InRange(p.MaxLevel, 0, LEVEL_COUNT))
        *reason = where + "level " + std::to_string(p.Level) + " / highest level " +
                  std::to_string(p.MaxLevel) + " outside 0.." + std::to_string(LEVEL_COUNT);
    else if (!InRange(p.Lives, 0, MAX_SAVED_LIVES))
        *reason = where + std::to_string(p.Lives) + " lives";
    else if (!InRange(p.Score, 0, MAX_SCORE))
        *reason = where + "score " + std::to_string(p.Score) + " outside 0.." + std::to_string(MAX_SCORE);
    else if (!CountersInRange(p))
        *reason = where + "a stored-bonus or rum counter outside 0.." + std::to_string(MAX_STORED_COUNT);
    else if (slot == 0 && !InRange(p.CurrentPlayer, 0, MAX_PLAYERS))
        *reason = where + "current player " + std::to_string(p.CurrentPlayer);
    else if (!std::isfinite(p.TimeLeft) || p.TimeLeft < 0 || p.TimeLeft > 1)
        *reason = where + "hourglass fill outside 0..1";
    else if (!std::isfinite(p.LevelSeconds) || p.LevelSeconds < 0 || p.LevelSeconds > MAX_SAVED_LEVEL_SECONDS)
        *reason = where + "level seconds not a length of time";
    else
        return true;
    return false;
}

// Reads "/debug.dat" into BonusStats; they stay as they are without a usable file.
void LoadBonusStats() {
    std::string path = GamePath(kBonusStatsFile);
    std::vector<uint8_t> bytes;
    if (ReadSaveFile(path, kBonusStatsBytes, "LoadPlayers", &bytes) != SAVE_FILE_READ) return;
    if (bytes.size() != kBonusStatsBytes) {
        SetAsideBadFile(path, "LoadPlayers", std::to_string(bytes.size()) + " bytes, not " +
                                                 std::to_string(kBonusStatsBytes));
        return;
    }
    ByteReader r(bytes);
    int32_t read[BONUS_STATS];
    for (int k = 0; k < BONUS_STATS; ++k) {
        read[k] = r.I32();
        if (!InRange(read[k], 0, MAX_BONUS_STAT)) {
            SetAsideBadFile(path, "LoadPlayers", "counter " + std::to_string(k) + " is " + std::to_string(read[k]));
            return;
        }
    }
    std::copy(std::begin(read), std::end(read), std::begin(BonusStats));
}

bool SaveBonusStats() {
    ByteWriter w;
    // Clamped on the way out, so the file always holds counters the loader accepts.
    for (int32_t v : BonusStats) w.I32(std::clamp<int32_t>(v, 0, MAX_BONUS_STAT));
    return WriteSaveFile(GamePath(kBonusStatsFile), w.bytes, "SavePlayers");
}

// Reads the 11 records of players.dat into out; false with the reason when
// the bytes are not exactly 11 good records.
bool ParsePlayersFile(const std::vector<uint8_t>& bytes, PlayerRecord out[], std::string* reason) {
    ByteReader r(bytes);
    for (int slot = 0; slot <= MAX_PLAYERS; ++slot)
        if (!ReadPlayerRecord(r, slot, &out[slot], reason)) return false;
    if (r.Remaining() == 0) return true;
    *reason = std::to_string(r.Remaining()) + " bytes after the last record";
    return false;
}

void ClearPlayers() {
    PlayerRecord cleared;
    // Unlike ResetPlayers, which leaves ShowTips on.
    cleared.ShowTips = false;  // a cleared record is all zeros
    for (PlayerRecord& p : Players) p = cleared;
}

// The slot to make current after slot has lost its name: the nearest named
// slot, the lower one at equal distance, 0 when no slot has a name.
int NearestNamedSlot(int slot) {
    int chosen = 0;
    for (int k = MAX_PLAYERS; k >= 1; --k) {
        if (slot + k <= MAX_PLAYERS && !Players[slot + k].Name.empty()) chosen = slot + k;
        if (slot - k >= 1 && !Players[slot - k].Name.empty()) chosen = slot - k;
    }
    return chosen;
}

}  // namespace

PlayerRecord& CurrentPlayerRecord() {
    int slot = CurrentPlayerSlot();
    return slot > 0 ? Players[slot] : standIn;
}

// A stored value outside 1..10 is treated as 0, meaning no current player.
int CurrentPlayerSlot() {
    int slot = Players[0].CurrentPlayer;
    return (slot >= 1 && slot <= MAX_PLAYERS) ? slot : 0;
}

bool IsNameCharacter(char ch) {
    // Converting to unsigned char keeps bytes above 127 from going negative; they match neither
    // the letter ranges nor the list. A zero byte is excluded because strchr would find the list's
    // terminator.
    unsigned char c = static_cast<unsigned char>(ch);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    return c != 0 && std::strchr(" []()@!,.;'?/\\%&:+-", c) != nullptr;
}

// For example, "a*b*c#" loses both '*' at once to become "abc#", then the rescan removes '#',
// giving "abc".
std::string FilterName(const std::string& text) {
    // Each character outside the rules goes with every copy of it at once,
    // and the text is looked at again from its start.
    std::string name = text;
    for (size_t i = 0; i < name.size();) {
        if (IsNameCharacter(name[i])) {
            ++i;
            continue;
        }
        char unwanted = name[i];
        std::string kept;
        for (char ch : name)
            if (ch != unwanted) kept += ch;
        name = kept;
        i = 0;
    }
    // The cut to 15 comes after filtering, so removed characters do not count toward the length.
    return name.substr(0, MAX_NAME_LENGTH);
}

// Equality means filtering removed nothing and the name is at most 15 characters.
bool IsAcceptableName(const std::string& text) { return !text.empty() && FilterName(text) == text; }

// Level, TimeLeft, LevelSeconds, BonusCounters, BonusFlag, Reserved16 and CurrentPlayer are not
// touched here.
bool RemovePlayer(int slot) {
    if (slot < 1 || slot > MAX_PLAYERS) {
        WriteRunLog("DeletePlayer", "No player slot " + std::to_string(slot));
        return false;
    }
    PlayerRecord& p = Players[slot];
    p.Spare = 0;
    p.Lives = 0;
    p.Name.clear();
    p.MaxLevel = 0;
    p.Score = 0;
    p.ShowTips = true;
    for (bool& shown : p.TipShown) shown = false;
    for (int32_t& v : p.Reserved) v = 0;
    if (CurrentPlayerRecord().Name.empty()) Players[0].CurrentPlayer = NearestNamedSlot(slot);
    return SavePlayers();
}

void CountBonusStat(int k) {
    if (k >= 0 && k < BONUS_STATS && BonusStats[k] < MAX_BONUS_STAT) BonusStats[k] += 1;
}

// Values go out within the ranges the reader accepts, so a save never
// writes a record the next load would have to set aside.
void WritePlayerRecord(ByteWriter& w, const PlayerRecord& p) {
    w.String16(FilterName(p.Name));
    for (int32_t v : p.Reserved) w.I32(v);
    w.I32(std::clamp<int32_t>(p.Score, 0, MAX_SCORE));
    w.I32(p.MaxLevel);
    w.I32(p.Level);
    w.I32(p.Lives);
    w.I32(p.Spare);
    w.I32(p.CurrentPlayer);
    w.F64(p.TimeLeft);
    w.F64(p.LevelSeconds);
    for (int32_t v : p.BonusCounters) w.I32(std::clamp<int32_t>(v, 0, MAX_STORED_COUNT));
    w.Bool16(p.BonusFlag);
    w.I16(p.Reserved16);
    w.Bool16(p.ShowTips);
    for (bool shown : p.TipShown) w.Bool16(shown);
}

// The record is built in a local copy; out changes only when every read and check has passed.
bool ReadPlayerRecord(ByteReader& r, int slot, PlayerRecord* out, std::string* reason) {
    PlayerRecord p;
    bool sane = true;
    p.Name = r.String16(MAX_NAME_LENGTH);
    // The name is tested on its own first, so a failure here gets its own reason.
    if (!r.ok) {
        *reason = "slot " + std::to_string(slot) + ": the record ends early or its name is longer than " +
                  std::to_string(MAX_NAME_LENGTH);
        return false;
    }
    for (int32_t& v : p.Reserved) v = r.I32();
    p.Score = r.I32();
    p.MaxLevel = r.I32();
    p.Level = r.I32();
    p.Lives = r.I32();
    p.Spare = r.I32();
    p.CurrentPlayer = r.I32();
    p.TimeLeft = r.F64();
    p.LevelSeconds = r.F64();
    for (int32_t& v : p.BonusCounters) v = r.I32();
    p.BonusFlag = ReadFileBool(r, &sane);
    p.Reserved16 = r.I16();
    p.ShowTips = ReadFileBool(r, &sane);
    for (bool& shown : p.TipShown) shown = ReadFileBool(r, &sane);
    // A short read is detected once, after all the fields, through the reader's ok flag.
    if (!r.ok) {
        *reason = "slot " + std::to_string(slot) + ": the record ends early";
        return false;
    }
    // A bad flag is reported only when the record was read in full.
    if (!sane) {
        *reason = "slot " + std::to_string(slot) + ": a flag is neither 0 nor -1";
        return false;
    }
    if (!CheckPlayerValues(p, slot, reason)) return false;
    *out = p;
    return true;
}

bool LoadPlayers() {
    LoadBonusStats();
    // Clearing comes before the read, so a missing or bad file leaves every slot cleared with tips
    // off.
    ClearPlayers();
    std::string path = GamePath(kPlayersFile);
    std::vector<uint8_t> bytes;
    if (ReadSaveFile(path, kMaxPlayersBytes, "LoadPlayers", &bytes) != SAVE_FILE_READ) return false;
    // Read into a scratch copy: the slots change only when the whole file is good.
    PlayerRecord read[MAX_PLAYERS + 1];
    std::string reason;
    if (!ParsePlayersFile(bytes, read, &reason)) {
        SetAsideBadFile(path, "LoadPlayers", reason);
        return false;
    }
    // Reached only when all 11 records parsed, so the table is never half replaced.
    for (int slot = 0; slot <= MAX_PLAYERS; ++slot) Players[slot] = read[slot];
    return true;
}

// Both files are written even when the first write fails; the result is true only when both
// succeed.
bool SavePlayers() {
    bool statsSaved = SaveBonusStats();
    ByteWriter w;
    for (const PlayerRecord& p : Players) WritePlayerRecord(w, p);
    bool playersSaved = WriteSaveFile(GamePath(kPlayersFile), w.bytes, "SavePlayers");
    return statsSaved && playersSaved;
}

void ResetPlayers() {
    for (PlayerRecord& p : Players) p = PlayerRecord();
    for (int32_t& v : BonusStats) v = 0;
    standIn = PlayerRecord();
}
