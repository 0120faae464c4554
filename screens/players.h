// Player profiles: ten named slots with the progress of each player's
// running game and his tip flags, kept in "/saves/players.dat", and the
// bonus statistics kept beside them in "/debug.dat".
#pragma once

#include <cstdint>
#include <string>

constexpr int MAX_PLAYERS = 10;        // slots 1..10; slot 0 is the edit buffer
constexpr int MAX_NAME_LENGTH = 15;
constexpr int MAX_TIPS = 101;          // TipShown 0..100
constexpr int PLAYER_RESERVED = 101;
constexpr int BONUS_STATS = 101;       // BonusStats 0..100, the 404 bytes of debug.dat
constexpr int MAX_SAVED_LIVES = 999;   // more lives than this in a file means damage
constexpr int PLAYER_RECORD_BYTES = 674;  // one record without its name's bytes
constexpr int32_t MAX_STORED_COUNT = 1000000;  // a stored-bonus or rum counter beyond this means damage
constexpr double MAX_SAVED_LEVEL_SECONDS = 1e7;  // a level's seconds, clock bonuses included
constexpr int32_t MAX_BONUS_STAT = 2000000000;  // a statistics counter stops here

// The per-player counters of the stored bonuses and the rum
// (PlayerRecord.BonusCounters), by index.
enum StoredCounter { STORED_SUNS = 0, STORED_PARROTS, STORED_SHUFFLES, RUM_SECONDS, STORED_HOOKS, STORED_COUNTERS };

struct PlayerRecord {
    std::string Name;                       // empty: a free slot
    int32_t Reserved[PLAYER_RESERVED] = {};
    int32_t Score = 0;
    int32_t MaxLevel = 0;                   // > 0: a saved game can be continued
    int32_t Level = 0;
    int32_t Lives = 0;
    int32_t Spare = 0;
    int32_t CurrentPlayer = 0;              // slot 0 only: the current player 1..10
    double TimeLeft = 0;
    double LevelSeconds = 0;
    int32_t BonusCounters[STORED_COUNTERS] = {};
    bool BonusFlag = false;                 // the rum is in force
    int16_t Reserved16 = 0;
    bool ShowTips = true;
    bool TipShown[MAX_TIPS] = {};
};

extern PlayerRecord Players[MAX_PLAYERS + 1];
// Counters of the bonus layer, stored in "/debug.dat" with every save of
// the profiles and read back with every load.
extern int32_t BonusStats[BONUS_STATS];
// Counts one more in BonusStats[k] (k outside 0..100 is ignored); a counter
// stops at MAX_BONUS_STAT.
void CountBonusStat(int k);

// The current player's record. While no player is chosen (slot 0 names
// none) it is a stand-in record with tips on, so the game can always ask.
PlayerRecord& CurrentPlayerRecord();
// The current player's slot 1..10, or 0 for the stand-in.
int CurrentPlayerSlot();

// Reads "/debug.dat" into BonusStats (left as they are when it is missing or
// bad), then clears every slot and reads "/saves/players.dat". False when no
// profiles were read: the file is missing, or was bad and has been set aside.
bool LoadPlayers();
// Writes "/debug.dat", then "/saves/players.dat"; false (the old files kept,
// a run.log line) when either cannot be written.
bool SavePlayers();

// True for the characters a name may hold: letters, digits, the blank and
// [ ] ( ) @ ! , . ; ' ? / \ % & : + -
bool IsNameCharacter(char ch);
// The text with every character outside the name rules removed, cut to
// MAX_NAME_LENGTH characters: what the name entry keeps of typed text.
std::string FilterName(const std::string& text);
// True for a name the game accepts: not empty and already filtered.
bool IsAcceptableName(const std::string& text);

// Frees a slot (name, score, lives, highest level, tip flags and the unused
// fields cleared; tips on), makes the nearest named slot current when the
// current player is left without a name (the lower slot wins a tie, 0 when
// none is named), and saves the profiles. False for a slot outside 1..10
// or when the save fails.
bool RemovePlayer(int slot);

// The byte form of the records (674 + name length bytes each). The writer
// stores the name as the name rules leave it, so the reader takes it back.
void WritePlayerRecord(struct ByteWriter& w, const PlayerRecord& p);
// Reads one record of the given slot and checks its values; false, with
// the reason, when the bytes run out or a value is impossible.
bool ReadPlayerRecord(struct ByteReader& r, int slot, PlayerRecord* p, std::string* reason);

void ResetPlayers();
