// Music tracks, their media calls and the music tick.
#include "sound/music.h"

#include <cmath>

#include "diagnostics/clock.h"
#include "diagnostics/log.h"
#include "diagnostics/paths.h"
#include "platform/audio.h"

namespace {

// Both arrays are indexed by track number, and a stream value of 0 means that track has nothing
// loaded.
struct MusicState {
    MusicTrack tracks[MAX_MUSIC_TRACK + 1];
    int streams[MAX_MUSIC_TRACK + 1];
    bool available;        // the tracks were loaded at start-up
    bool optionOn;         // the options' music switch
    double optionVolume;   // the options' music volume, 0..1
    bool tickOn;           // the switch as the last MusicTickIfDue saw it
    bool mutedForOff;      // the streams were silenced when music was switched off
    // lastTick is the Clock() time of the last timer_Music, and interval is how long after it the
    // next tick falls due.
    double lastTick;
    double interval;
};
// Starts with music unavailable and off, and a tick interval of MUSIC_TICK_MS; ResetMusic restores
// exactly this.
MusicState music = {{}, {}, false, false, 0.0, false, false, 0.0, MUSIC_TICK_MS};

bool ValidTrack(int index) { return index >= 0 && index <= MAX_MUSIC_TRACK; }

// The stream of a track, 0 when the index is bad or nothing is loaded.
int StreamOf(int index) { return ValidTrack(index) ? music.streams[index] : 0; }

int LastIndex() {
    int last = music.tracks[0].LastIndex;
    // An out-of-range value in entry 0 falls back to servicing all eleven tracks.
    return ValidTrack(last) ? last : MAX_MUSIC_TRACK;
}

int Clamp(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

int Round(double value) { return static_cast<int>(std::nearbyint(value)); }

bool EndsWith(const std::string& text, const char* tail) {
    std::string t(tail);
    return text.size() >= t.size() && text.compare(text.size() - t.size(), t.size(), t) == 0;
}

// The volume the tick gives a track: its fade times the music setting.
int TrackLevel(int index) { return Round(music.optionVolume * 100.0 * music.tracks[index].Volume); }

// Music switched off in the options: every stream falls silent at once and
// the tracks wait where they are until it is switched on again.
void MuteAllStreams() {
    // Only the stream is silenced; each track's Volume and fade stay as they were, so the next
    // tick after music is switched on restores each level.
    for (int i = 0; i <= MAX_MUSIC_TRACK; ++i)
        if (music.streams[i]) Audio().SetStreamVolume(music.streams[i], MUSIC_SILENT);
}

// On each tick, a delayed track only counts its Delay down. Once the delay is over, the tick
// starts the track, applies pause or resume, moves the fade, and sets the stream volume. A
// FadeStep of 0.01 from 0 takes 100 ticks, about 1.5 s at 15 ms, to reach full.
void ServiceTrack(int i) {
    if (!ValidTrack(i)) return;
    MusicTrack& track = music.tracks[i];
    if (track.Delay <= 0) {
        // IsStarted latches, so the stream is told to play only once for each PlayMusic request.
        if (track.PlayRequested && !track.IsStarted) {
            track.IsStarted = true;
            DirectShow_Play(i);
        }
        if (track.PauseRequested && !track.IsPaused) {
            DirectShow_Pause(i);
            track.IsPaused = true;
        }
        if (track.IsPaused && !track.PauseRequested) {
            DirectShow_Play(i);
            track.IsPaused = false;
        }
        track.Volume += track.FadeStep;
        // A fade-out that passes 0 clears PlayRequested. IsStarted stays set, so a later PlayMusic
        // resets it to start the track again.
        if (track.Volume < 0) {
            track.Volume = 0;
            track.FadeStep = 0;
            track.PlayRequested = false;
        }
        if (track.Volume >= 1) {
            track.Volume = 1;
            track.FadeStep = 0;
        }
        // With music switched off the level passed is 0, which MusicAttenuation turns into
        // MUSIC_SILENT.
        DirectShow_Volume(music.optionOn ? TrackLevel(i) : 0, i);
    } else {
        // Never goes below 0, so a fractional delay such as 0.5 becomes 0 on the next tick.
        track.Delay = track.Delay - 1 < 0 ? 0 : track.Delay - 1;
    }
    // Runs even while the delay counts down, rewinding a looped track that has reached its stop
    // time.
    if (track.Loop) DirectShow_Loop(i);
}

}  // namespace

bool DirectShow_Load_Media(const std::string& fullPath, int index) {
    TraceEnter("DirectShow_Load_Media()");
    // Only names ending in ".mp3" or ".wma" (case-sensitive) are accepted, and a refused name
    // leaves any stream already loaded untouched.
    if (!ValidTrack(index) || !(EndsWith(fullPath, ".mp3") || EndsWith(fullPath, ".wma"))) {
        TraceExit("Err");
        return false;
    }
    // The old stream is closed before its slot is overwritten, so a reload does not keep two
    // streams open.
    if (music.streams[index]) Audio().CloseStream(music.streams[index]);
    music.streams[index] = Audio().OpenStream(fullPath.c_str());
    int stream = music.streams[index];
    // True only when the stream opened and all four settings were accepted; a refused setting
    // still leaves the stream stored in music.streams.
    bool ok = stream && Audio().SetStreamVolume(stream, 0) && Audio().SetStreamBalance(stream, 0) &&
              Audio().SetStreamRate(stream, 1.0) && Audio().SetStreamPosition(stream, 0.0);
    TraceExit(ok ? "OK" : "Err");
    return ok;
}

bool DirectShow_Play(int index) {
    int stream = StreamOf(index);
    return stream && Audio().RunStream(stream);
}

bool DirectShow_Pause(int index) {
    int stream = StreamOf(index);
    return stream && Audio().PauseStream(stream);
}

bool DirectShow_Stop(int index) {
    int stream = StreamOf(index);
    return stream && Audio().StopStream(stream);
}

int MusicAttenuation(int volume) {
    volume = Clamp(volume, 0, 100);
    // Other values clamp first: 200 becomes 100, giving 0, and 25 gives log2(0.25) = -2, so -2000.
    if (volume == 0) return MUSIC_SILENT;
    // The ear hears a sound half as loud when it is about 10 dB quieter, so
    // 10 dB for every halving makes equal steps of the bar sound equal.
    return Round(1000.0 * std::log2(volume / 100.0));
}

bool DirectShow_Volume(int volume, int index) {
    int stream = StreamOf(index);
    return stream && Audio().SetStreamVolume(stream, MusicAttenuation(volume));
}

bool DirectShow_Balance(int balance, int index) {
    int stream = StreamOf(index);
    // The audio layer gets hundredths: a balance of 50 becomes 5000, and -150 clamps to -100,
    // becoming -10000.
    return stream && Audio().SetStreamBalance(stream, Clamp(balance, -100, 100) * 100);
}

bool DirectShow_Speed(int speed, int index) {
    int stream = StreamOf(index);
    if (!stream) return false;
    if (speed >= 226) speed = 226;
    if (speed < 0) speed = 0;
    // Percent becomes a rate factor: 150 gives 1.5, and anything from 226 up gives 2.26.
    return Audio().SetStreamRate(stream, speed / 100.0);
}

bool DirectShow_Set_Position(int index, int hours, int minutes, int seconds, int milliseconds) {
    int stream = StreamOf(index);
    if (!stream) return false;
    // Hours are not wrapped, but minutes, seconds and milliseconds are: 75 minutes counts as 15,
    // so 900 s.
    double position = hours * 3600.0 + (minutes % 60) * 60.0 + (seconds % 60) + (milliseconds % 1000) * 0.001;
    // A position outside 0 up to the stop time is ignored, yet the call still reports success.
    if (position >= 0 && position < Audio().StreamStopTime(stream))
        return Audio().SetStreamPosition(stream, position);
    return true;
}

bool DirectShow_Loop(int index) {
    int stream = StreamOf(index);
    if (!stream) return false;
    // The track rewinds to 0 once its position reaches the stop time; otherwise the call is a
    // successful no-op.
    if (Audio().StreamPosition(stream) >= Audio().StreamStopTime(stream))
        return Audio().SetStreamPosition(stream, 0.0);
    return true;
}

bool AssignMedia(int index, const std::string& file, bool loop) {
    if (!ValidTrack(index)) return false;
    MusicTrack& track = music.tracks[index];
    // Volume 0 makes TrackLevel 0, so a newly assigned track is silent until a PlayMusic fade
    // brings it up.
    track.Volume = 0;
    track.Loop = loop;
    bool ok = DirectShow_Load_Media(GamePath(file), index);
    // The settings below run even when the load failed; with no stream, each of them just returns
    // false.
    if (music.streams[index]) Audio().SetStreamLooping(music.streams[index], loop);
    DirectShow_Volume(TrackLevel(index), index);
    DirectShow_Balance(0, index);
    DirectShow_Speed(100, index);
    DirectShow_Set_Position(index, 0, 0, 0, 0);
    return ok;
}

void PreLoadMusic() {
    // All eleven tracks are serviced on each tick, though only 0..2 get media here. The others
    // have stream 0, and their media calls do nothing.
    music.tracks[0].LastIndex = MAX_MUSIC_TRACK;
    AssignMedia(0, "\\music\\track-menu.mp3", true);
    AssignMedia(1, "\\music\\track01.mp3", true);
    AssignMedia(2, "\\music\\track02.mp3", true);
    // Set even when a load failed, so PlayMusic still records start requests.
    music.available = true;
}

void PlayMusic(int index, double fadeStep, double delay, bool restart) {
    if (!ValidTrack(index)) return;
    MusicTrack& track = music.tracks[index];
    // Delay and fade are stored even when music is unavailable; only the start request below is
    // skipped.
    track.Delay = delay;
    track.FadeStep = fadeStep;
    if (!music.available) return;
    if (restart) DirectShow_Stop(index);
    track.IsStarted = false;
    track.PlayRequested = true;
}

// The first argument is ignored. Every track fades by 0.01 a tick after the delay, so a track at
// full volume falls silent after about 100 ticks and then drops its play request.
void FadeMusAll(double /*first*/, double delay) {
    TraceEnter("FadeMusAll()");
    for (MusicTrack& track : music.tracks) {
        track.Delay = delay;
        track.FadeStep = -0.01;
    }
}

void PauseMusAll() {
    TraceEnter("PauseMusAll()");
    for (int i = 0; i <= LastIndex(); ++i) music.tracks[i].PauseRequested = true;
    // Ticks at once so the pause takes effect now, except on tracks that are still counting down a
    // delay.
    timer_Music();
}

void ResumeMusAll() {
    TraceEnter("PauseMusAll()");
    // There is no immediate tick here, so tracks resume at the next due tick from MusicTickIfDue.
    for (int i = 0; i <= LastIndex(); ++i) music.tracks[i].PauseRequested = false;
}

int MP3onStage(int stage) {
    switch (stage) {
        case 1: case 3: case 5: case 7: return 1;
        case 2: case 4: case 6: return 2;
        default: return 0;
    }
}

void timer_Music() {
    TraceEnter("timer_Music()");
    // Resetting lastTick here also moves the next due time on by a full interval, whichever path
    // called this.
    music.lastTick = Clock();
    music.interval = MUSIC_TICK_MS;
    for (int i = 0; i <= LastIndex(); ++i) ServiceTrack(i);
    TraceExit("OK");
}

void SetMusicOptions(bool musicOn, double musicVolume) {
    music.optionOn = musicOn;
    // A negative is raised to 0, and so is NaN because the >= test fails; values above 1 are
    // capped at 1.
    if (!(musicVolume >= 0.0)) musicVolume = 0.0;
    music.optionVolume = musicVolume > 1.0 ? 1.0 : musicVolume;
}

void MusicTickIfDue() {
    // The audio layer is updated on each call, even while music is off.
    Audio().Update();
    music.tickOn = music.optionOn;
    if (!music.tickOn) {
        // mutedForOff makes the mute run only once for each switch-off, and the return leaves
        // every track frozen until music is back on.
        if (!music.mutedForOff) MuteAllStreams();
        music.mutedForOff = true;
        return;
    }
    music.mutedForOff = false;
    // Due once more than interval milliseconds have passed since the last tick.
    if (music.lastTick + music.interval < Clock()) timer_Music();
}

// A bad index reads track 0 instead.
const MusicTrack& MusicTrackAt(int index) { return music.tracks[ValidTrack(index) ? index : 0]; }

int MusicStreamOf(int index) { return StreamOf(index); }

void ResetMusic() { music = {{}, {}, false, false, 0.0, false, false, 0.0, MUSIC_TICK_MS}; }
