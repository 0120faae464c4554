// Sound effects: the catalogue of Sounds.ini, a channel table of playable
// copies per slot, and the choice of copy when a sound is played.
#include "sound/sfx.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "diagnostics/clock.h"
#include "diagnostics/ini.h"
#include "diagnostics/log.h"
#include "diagnostics/paths.h"
#include "platform/audio.h"

namespace {

// Listed in SfxId order. Each name plus a trailing space is the key looked up in Sounds.ini.
const char* const kSfxNames[] = {
    "bon_treasure",
    "bon_life",
    "bon_clock",
    "bon_bomb1",
    "bon_bomb2",
    "bon_bomb3",
    "bon_bomb4",
    "bon_reso",
    "bon_reshuf",
    "bon_parrot",
    "bon_rum",
    "bon_rum_change",
    "bon_push",
    "bon_gun",
    "bon_anc",
    "bon_sun",
    "bon_coin_blue",
    "bon_coin_gold",
    "bon_key",
    "bon_sign",
    "bon_pick",
    "ev_menu_over",
    "ev_menu_click",
    "ev_map_paper",
    "ev_map_sea",
    "ev_map_wind",
    "ev_map_forest",
    "ev_map_entrance",
    "ev_map_cricket",
    "ev_map_cave",
    "ev_map_gold",
    "ev_map_current",
    "ev_shop_open",
    "ev_shop_close",
    "ev_shop_key_take",
    "ev_shop_key_put",
    "ev_shop_key_fail",
    "ev_shop_star_take",
    "ev_shop_star_put",
    "ev_shop_star_fail",
    "ev_shop_stars",
    "ev_shop_stars_gold",
    "ev_shop_stars_blue",
    "ev_shop_stars_back",
    "ev_shop_bonus_over",
    "ev_game_hint",
    "ev_game_click",
    "ev_game_swap",
    "ev_game_collapse",
    "ev_game_wrong",
    "ev_game_fall",
    "ev_game_timeout",
    "ev_game_bal_pop",
    "ev_game_bal_fill",
    "complete_level",
    "complete_stage",
    "complete_game",
    "complete_timeisup",
    "complete_gameover",
    "ev_logo",
};
// Keeps the name table and the SfxId count in step at compile time.
static_assert(sizeof(kSfxNames) / sizeof(kSfxNames[0]) == SFX_COUNT, "one name per sound");

// records is indexed by SfxId and channels by slot, so several records can point at one slot and
// share its copies.
struct SfxState {
    bool enabled;                              // set by InitSound, never cleared
    int globalVolume;                          // 0..100
    SoundRecord records[SFX_COUNT];
    SfxChannel channels[MAX_SFX_SLOT + 1];
};
SfxState sfx;

// Returned for a bad id: slot 0, empty name and file, and never ready.
const SoundRecord kNoRecord = {0, "", "", 0, false, false};

bool ValidId(SfxId id) { return id >= 0 && id < SFX_COUNT; }
bool ValidSlot(int slot) { return slot >= 0 && slot <= MAX_SFX_SLOT; }

std::string Trim(const std::string& text) {
    // Only spaces and tabs count as blanks, and an all-blank text gives "".
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The leading number of a text ("12 x" -> 12), rounded; false when the
// text starts with no number or one far outside any slot or copy count, so
// "1e20" or "x" never reads as 0 and takes over another sound's slot.
bool LeadingNumber(const std::string& text, int* out) {
    std::string t = Trim(text);
    char* end = nullptr;
    double value = std::strtod(t.c_str(), &end);
    // If end stayed at the start, no number was read. The 1e9 bound keeps the int conversion in
    // range. "2.6" becomes 3.
    if (end == t.c_str() || !std::isfinite(value) || std::fabs(value) > 1e9) return false;
    *out = static_cast<int>(std::nearbyint(value));
    return true;
}

// Always gives at least one part and keeps empty fields: "a,,b" gives "a", "" and "b", and ""
// gives one empty part, so fields[0] always exists.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

// Releases the voices and buffer of a slot before it is assigned again.
void ReleaseSlot(SfxChannel& channel) {
    for (int j = 0; j <= MAX_SFX_COPIES; ++j) {
        // Voices are freed before the effect they play from.
        if (channel.Handle[j]) Audio().FreeVoice(channel.Handle[j]);
        channel.Handle[j] = 0;
        channel.LastStart[j] = 0.0;
    }
    if (channel.Effect) Audio().FreeEffect(channel.Effect);
    channel.Effect = 0;
    channel.Ready = false;
    channel.Count = 0;
}

// The slot of a record that may be played, or nullptr.
SfxChannel* PlayableChannel(SfxId id) {
    // Refuses when sound was never enabled, the id or slot is out of range, or either the record
    // or its slot failed to load.
    if (!sfx.enabled || !ValidId(id) || !sfx.records[id].Ready) return nullptr;
    int slot = sfx.records[id].Slot;
    if (!ValidSlot(slot) || !sfx.channels[slot].Ready) return nullptr;
    return &sfx.channels[slot];
}

// The first copy that is not playing, or -1 when all are busy.
int IdleCopy(const SfxChannel& channel) {
    // Only the first Count handles are in use.
    for (int j = 0; j < channel.Count; ++j)
        if (!Audio().IsVoicePlaying(channel.Handle[j])) return j;
    return -1;
}

// The copy started earliest; the lowest index among equal times.
int OldestCopy(const SfxChannel& channel) {
    int oldest = 0;
    for (int j = 1; j < channel.Count; ++j)
        if (channel.LastStart[j] < channel.LastStart[oldest]) oldest = j;
    return oldest;
}

void StartCopy(SfxChannel& channel, int copy, bool restart, bool loop = false) {
    // A copy once used for a loop plays a one-shot again when asked for one.
    if (Audio().SetVoiceLooping && !Audio().SetVoiceLooping(channel.Handle[copy], loop))
        ReportBassError("Can't set the loop of a stream");
    if (!Audio().PlayVoice(channel.Handle[copy], restart)) ReportBassError("Can't play stream");
    // Recorded so that OldestCopy can find the longest-running copy when every copy is busy.
    channel.LastStart[copy] = Clock();
}

}  // namespace

const char* SfxName(SfxId id) { return ValidId(id) ? kSfxNames[id] : ""; }

SoundInitResult InitSound() {
    TraceEnter("InitSound()");
    // Only the upper 16 bits are compared, so layers that differ only in the lower bits are
    // accepted.
    if ((Audio().Version() >> 16) != (AUDIO_LAYER_VERSION >> 16)) {
        WriteRunLog("InitSound", "An incorrect version of BASS.DLL was loaded", true);
        return SOUND_INIT_BAD_VERSION;
    }
    int opened = Audio().Open(44100);
    if (opened == AUDIO_OPEN_FAILED) {
        ReportBassError("Can't initialize digital sound system");
        return SOUND_INIT_FAILED;
    }
    // A silent device still counts as success, and start-up goes on with sounds that make no
    // output.
    if (opened == AUDIO_OPEN_SILENT)
        WriteRunLog("InitSound", "No sound output device; sounds play on a silent device");
    // Until this point every play, stop and query call does nothing.
    sfx.enabled = true;
    TraceExit("OK");
    return SOUND_INIT_OK;
}

void ReportBassError(const std::string& text) {
    WriteRunLog("Unknown: " + text, "BASS Error_: " + std::to_string(Audio().LastError()));
}

bool AssignSfx(int slot, const std::string& file, int copies) {
    TraceEnter("AssignSfx()");
    if (!ValidSlot(slot)) {
        ReportBassError("Can't Assign SFX");
        return false;
    }
    SfxChannel& channel = sfx.channels[slot];
    ReleaseSlot(channel);
    // The copy count is clamped to 1..MAX_SFX_COPIES, so 0 or a negative gives one copy.
    if (copies < 1) copies = 1;
    if (copies > MAX_SFX_COPIES) copies = MAX_SFX_COPIES;
    channel.Count = copies;

    // The file is decoded once; every copy is a voice on that one buffer.
    channel.Effect = Audio().LoadEffect(GamePath(file).c_str());
    // The error is read right after each layer call. Voice creation stops at the first error,
    // leaving later handles at 0.
    int error = Audio().LastError();
    for (int j = 0; j < copies && channel.Effect && error == 0; ++j) {
        channel.Handle[j] = Audio().CreateVoice(channel.Effect);
        error = Audio().LastError();
    }
    // A missing effect with no error code is treated as a failed file open.
    if (!channel.Effect && error == 0) error = AUDIO_ERROR_FILEOPEN;
    if (error > 0)
        WriteRunLog("Unknown", "BASS: " + std::to_string(slot) + "," + file + "," +
                                   std::to_string(copies) + "," + std::to_string(error));
    // A failed slot keeps its Count but is not ready, so PlayableChannel refuses it.
    channel.Ready = (error == 0);
    TraceExit("OK");
    return channel.Ready;
}

namespace {

SoundRecord LoadSfxRecordFrom(const IniSection& catalogue, SfxId id) {
    if (!ValidId(id)) return kNoRecord;
    // The key carries a trailing space, for example "bon_life ". The record starts with slot 0,
    // one copy, and not ready.
    SoundRecord record = {0, std::string(kSfxNames[id]) + " ", "", 1, false, false};
    std::string value = IniSectionValue(catalogue, record.Name);
    if (Trim(value).empty()) {
        // A missing entry stays silent; it must not take over slot 0 of
        // another sound with an empty file name.
        ReportBassError("Record Not Found: " + record.Name);
    } else {
        // An entry such as "3, bomb.wav, 2" gives slot 3, file "bomb.wav" and two copies.
        std::vector<std::string> fields = SplitAt(value, ',');
        // A slot that is no number stays outside 0..MAX_SFX_SLOT, so
        // AssignSfx refuses it with a run.log line and the sound stays silent.
        if (!LeadingNumber(fields[0], &record.Slot)) record.Slot = -1;
        if (!ValidSlot(record.Slot))
            WriteRunLog("LoadSfxRecord", "Sounds.ini: " + record.Name + "has no slot within 0.." +
                                             std::to_string(MAX_SFX_SLOT) + " (" + Trim(fields[0]) +
                                             "); it stays silent");
        record.File = fields.size() > 1 ? Trim(fields[1]) : "";
        // A missing or non-numeric copy count falls back to 1.
        if (fields.size() <= 2 || !LeadingNumber(fields[2], &record.Copies)) record.Copies = 1;
        // Invalid slots are still passed on, and AssignSfx refuses them, so the record stays not
        // ready.
        record.Ready = AssignSfx(record.Slot, record.File, record.Copies);
    }
    // The stored record is replaced even on failure, which also clears its once-latch.
    sfx.records[id] = record;
    return record;
}

}  // namespace

// Reads Sounds.ini again on each call.
SoundRecord LoadSfxRecord(SfxId id) { return LoadSfxRecordFrom(ReadIniSection("Sounds.ini", "SFX"), id); }

void LoadLogoSFX() { LoadSfxRecord(SFX_EV_LOGO); }

// The catalogue is read once for all the records.
void PreLoadSFX() {
    IniSection catalogue = ReadIniSection("Sounds.ini", "SFX");
    for (int id = 0; id < SFX_COUNT; ++id)
        if (id != SFX_EV_LOGO) LoadSfxRecordFrom(catalogue, static_cast<SfxId>(id));
}

void loadAllSFX() { PreLoadSFX(); }

void SetSfxVolume(double volume) {
    if (!(volume >= 0.0)) volume = 0.0;
    if (volume > 1.0) volume = 1.0;
    // 0.75 gives 75 and a gain of 0.75; NaN and negatives give 0.
    sfx.globalVolume = static_cast<int>(std::nearbyint(volume * 100.0));
    Audio().SetEffectGain(sfx.globalVolume / 100.0);
}

// With sound switched off the gain is 0, so effects still start but are silent.
void SetSfxOptions(bool soundOn, double volume) { SetSfxVolume(soundOn ? volume : 0.0); }

void FreeAllSfx() {
    for (int slot = 0; slot <= MAX_SFX_SLOT; ++slot) ReleaseSlot(sfx.channels[slot]);
    // Records are also marked not ready, so every play call is refused until they are loaded
    // again.
    for (SoundRecord& record : sfx.records) record.Ready = false;
}

void PlaySfx(SfxId id, bool noRestart) {
    SfxChannel* channel = PlayableChannel(id);
    if (!channel) return;
    TraceEnter("PlaySfx()");
    int copy = IdleCopy(*channel);
    // An idle copy starts without a restart. If all copies are busy, noRestart drops the sound;
    // otherwise the oldest copy restarts. For example, three busy copies started at 10, 5 and 8
    // make copy 1 restart.
    if (copy >= 0)
        StartCopy(*channel, copy, false);
    else if (!noRestart)
        StartCopy(*channel, OldestCopy(*channel), true);
    TraceExit("OK");
}

void PlaySfxLooping(SfxId id) {
    SfxChannel* channel = PlayableChannel(id);
    // Only one loop at a time: nothing starts while any copy of the sound is playing. Busy copies
    // are never taken over for a loop.
    if (!channel || IsSfxPlaying(id)) return;
    int copy = IdleCopy(*channel);
    if (copy >= 0) StartCopy(*channel, copy, true, true);
}

void PlaySfxOnce(SfxId id) {
    // The latch is set even when the sound cannot play, so it stays quiet until ResetSfxOnce.
    if (!ValidId(id) || sfx.records[id].OnceLatch) return;
    sfx.records[id].OnceLatch = true;
    PlaySfx(id, false);
}

void ResetSfxOnce(SfxId id) {
    if (ValidId(id)) sfx.records[id].OnceLatch = false;
}

void BlockSfxOnce(SfxId id) {
    // Sets the latch without playing, so PlaySfxOnce stays silent until ResetSfxOnce.
    if (ValidId(id)) sfx.records[id].OnceLatch = true;
}

void StopSfx(SfxId id) {
    SfxChannel* channel = PlayableChannel(id);
    if (!channel) return;
    // Only copies that are playing are stopped, and each refused stop is logged.
    for (int j = 0; j < channel->Count; ++j)
        if (Audio().IsVoicePlaying(channel->Handle[j]) && !Audio().StopVoice(channel->Handle[j]))
            ReportBassError("Can't stop stream");
}

bool IsSfxPlaying(SfxId id) {
    SfxChannel* channel = PlayableChannel(id);
    if (!channel) return false;
    for (int j = 0; j < channel->Count; ++j)
        if (Audio().IsVoicePlaying(channel->Handle[j])) return true;
    return false;
}

const SoundRecord& SfxRecord(SfxId id) { return ValidId(id) ? sfx.records[id] : kNoRecord; }

// A bad slot reads slot 0 instead.
const SfxChannel& SfxChannelAt(int slot) { return sfx.channels[ValidSlot(slot) ? slot : 0]; }

int SfxGlobalVolume() { return sfx.globalVolume; }

// Also clears enabled, so InitSound must run again before any sound plays.
void ResetSfx() { sfx = SfxState(); }
