/*
 * Drives the game from a test script through the platform's pump, sleep and present hooks.
 * StartHarness installs those hooks and, when a step is set, a virtual clock. Each pump advances
 * that clock and runs script commands until one blocks (a wait, an until or a shot) or a click or
 * tap has been issued. It then lets the autoplay bot write its action and copies the held input
 * over the window's own. The present hook saves a pending screenshot and decides whether a
 * headless run must draw pixels for the next frame. Scripts are parsed here, and dumps write the
 * game state as JSON.
 */
#include "shell/harness.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include <sys/resource.h>

#include "board/board.h"
#include "board/board_draw.h"
#include "board/game_frame.h"
#include "board/level.h"
#include "board/moves.h"
#include "board/swap.h"
#include "board/transition.h"
#include "bonus/bonus.h"
#include "bonus/effects.h"
#include "bonus/item_status.h"
#include "bonus/map.h"
#include "bonus/shop.h"
#include "bonus/stored.h"
#include "diagnostics/app_state.h"
#include "diagnostics/binio.h"
#include "diagnostics/clock.h"
#include "graphics/draw.h"
#include "graphics/window.h"
#include "screens/dialog.h"
#include "screens/help.h"
#include "screens/high_scores.h"
#include "screens/players.h"
#include "screens/widgets.h"
#include "screens/tips.h"
#include "shell/autoplay_driver.h"

// Holds "script line N: message" after Fail; StartHarness clears it.
std::string HarnessFailure;

namespace {

// Everything one harness run keeps. StartHarness and StopHarness replace it whole and carry over
// only exitOnFailure.
struct HarnessState {
    HarnessSettings settings;
    std::vector<ScriptCommand> script;
    size_t next = 0;            // next command to run
    bool blocked = false;       // the command at next is a running wait or until
    double blockEnd = 0;        // wait end or until deadline
    std::string pendingShot;
    int pendingShotLine = 0;  // its script line, for the failure message
    int releaseButton = 0;      // click: button to release after two presents
    int releaseKey = -1;        // tap: key to lift after two presents
    // The frame count at which the held click button or tap key is let go, FramesPresented + 2
    // when it was set. Click and tap share this field, and RunScript ends its batch after either,
    // so only one of them is ever pending.
    int64_t releaseAfterFrame = 0;
    // Set once the close request has gone out. It is set from the start when there is no script,
    // so the end of an empty command list never closes a run that the player drives.
    bool closeSent = false;
    // The virtual clock in ms for stepped runs: each pump adds stepMs and each sleep adds its
    // length.
    double virtualNow = 0;
    // Real time at StartHarness, for the wall figures of the summary and mark lines.
    std::chrono::steady_clock::time_point wallStart;
    // Whether Fail ends the process. It survives StartHarness and StopHarness, so a test that
    // turns it off once keeps it off.
    bool exitOnFailure = true;
    // While false, HarnessPump does nothing, although the hooks stay installed.
    bool active = false;
    // -1 until the first pump, so the first pump gives the listener nothing.
    double lastPumpClock = -1;
    // The keys, buttons and pointer the script holds; they replace the
    // window's own at every pump of a scripted run.
    InputState driven;
    // Whether driven replaces the window's keys, buttons and pointer. A script sets it, and so
    // does the first pump in which the autoplay bot drives.
    bool scripted = false;
    // Clock value at start. Summary and mark lines report time since then.
    double clockStart = 0;
};

// Gets the ms the clock moved on between two pumps, and only when it moved forward.
void (*clockListener)(double) = nullptr;

// How long before the end of a wait that leads to a shot frames are drawn.
constexpr double SHOT_LEAD_MS = 500;

// The single harness state that every hook and every public function here reads and writes.
HarnessState hs;

// Installed as the clock source in stepped runs, so the game's time is exactly what pumps and
// sleeps have added.
double VirtualClock() { return hs.virtualNow; }

// Each char is cast to unsigned char first, since std::tolower with a negative value other than
// EOF is undefined.
std::string Lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// With exitOnFailure, the message goes to stderr and std::_Exit ends the process at once with
// HARNESS_EXIT_SCRIPT, running no atexit handlers. Otherwise the script is emptied, so the run
// goes on unscripted and a test reads HarnessFailure. RunScript then finds the script over and
// sends the close once no shot or release is pending.
void Fail(int line, const std::string& message) {
    HarnessFailure = "script line " + std::to_string(line) + ": " + message;
    if (hs.exitOnFailure) {
        std::fprintf(stderr, "gemhaven: %s\n", HarnessFailure.c_str());
        std::fflush(stderr);
        std::_Exit(HARNESS_EXIT_SCRIPT);
    }
    hs.script.clear();
    hs.next = 0;
    hs.blocked = false;
}

// An until kind not handled below never holds, so such a command runs into its deadline.
bool UntilHolds(const ScriptCommand& c) {
    switch (c.until) {
        case UNTIL_SCREEN: return CurrentScreen == c.value;
        // Level N has started: its files are on the board and its flight is over.
        case UNTIL_LEVEL:
            // The level number, the loaded level and the screen must all agree, and the board must
            // have landed, before the until passes.
            return CurrentScreen == SCREEN_GAME && CurrentLevel == c.value && LoadedLevel == c.value &&
                   !BoardFlying;
        case UNTIL_IDLE: return BoardAtRest();
    }
    return false;
}

// Pixel work is needed while a shot waits for its frame, or while the
// script is only waiting for the moment of its next shot.
void UpdatePixelWork() {
    // Pixel work is switched only in headless runs; a windowed run draws as the game decides.
    if (!hs.settings.headless) return;
    // drawAll draws every frame, whatever the script is doing.
    if (hs.settings.drawAll) {
        PixelWorkEnabled = true;
        return;
    }
    bool shotAhead = !hs.pendingShot.empty();
    if (!shotAhead && hs.next < hs.script.size()) {
        const ScriptCommand& c = hs.script[hs.next];
        bool waiting = c.kind == CMD_WAIT || c.kind == CMD_UNTIL;
        // Only the command right after the wait or until is looked at. For "wait, mark, shot", the
        // wait counts as having no shot ahead.
        bool shotNext = hs.next + 1 < hs.script.size() && hs.script[hs.next + 1].kind == CMD_SHOT;
        // A wait draws only its last moments: what a shot shows is drawn then.
        bool nearEnd = c.kind != CMD_WAIT || !hs.blocked || hs.blockEnd - Clock() <= SHOT_LEAD_MS;
        shotAhead = c.kind == CMD_SHOT || (waiting && shotNext && nearEnd);
    }
    // Screens that freeze what lies behind them (dialogs, tips) copy the
    // back buffer when they open: the menus are drawn all the time, and a
    // game frame is drawn as soon as a tip is on its way, so a later shot
    // shows the right picture behind the dialog or balloon.
    bool menus = CurrentScreen != SCREEN_NONE && CurrentScreen != SCREEN_LOGO && CurrentScreen != SCREEN_INTRO &&
                 CurrentScreen != SCREEN_GAME;
    // A tip still fading out (TipAlpha > 0) counts too, so the frame behind it stays current.
    bool tipComing = TipOn || TipAlpha > 0;
    // Any one reason is enough for the next frame to be drawn; with none of them, headless frames
    // skip pixel work.
    PixelWorkEnabled = shotAhead || menus || tipComing;
}

// A dump that cannot be written ends the run like a bad line: a test
// reading it later would otherwise look at an old file or at none.
void WriteDump(const ScriptCommand& c) {
    std::string json = DumpStateJson();
    // The JSON text is copied into a byte vector because WriteWholeFile takes bytes; c.text is the
    // file name from the script.
    if (!WriteWholeFile(c.text, std::vector<uint8_t>(json.begin(), json.end())))
        Fail(c.line, "cannot write dump " + c.text);
}

// Runs the command at next; false when it blocks (the pump returns).
bool RunCommand(const ScriptCommand& c) {
    // A command that blocks keeps hs.blocked set across pumps. The next pump then re-enters the
    // same command without restarting its timer or storing its shot again.
    switch (c.kind) {
        case CMD_WAIT:
            if (!hs.blocked) {
                hs.blocked = true;
                // The end is fixed on the first visit. A "wait 0" passes in that same pump, since
                // Clock() is not below blockEnd.
                hs.blockEnd = Clock() + c.ms;
            }
            if (Clock() < hs.blockEnd) return false;
            hs.blocked = false;
            return true;
        case CMD_UNTIL:
            if (!hs.blocked) {
                hs.blocked = true;
                // c.ms is UNTIL_DEFAULT_MS unless the script line gave its own limit.
                hs.blockEnd = Clock() + c.ms;
            }
            // The condition is tested before the deadline, so a condition that comes true exactly
            // at the deadline still passes.
            if (UntilHolds(c)) {
                hs.blocked = false;
                return true;
            }
            // When Fail does not exit, the script is already emptied here and false ends this
            // pump's batch.
            if (Clock() > hs.blockEnd) Fail(c.line, "until timed out");
            return false;
        case CMD_MOVE:
            hs.driven.PointerX = c.x;
            hs.driven.PointerY = c.y;
            return true;
        case CMD_PRESS:
            hs.driven.Buttons[c.button] = true;
            return true;
        case CMD_RELEASE:
            hs.driven.Buttons[c.button] = false;
            return true;
        // Moves and presses in one pump. For example, at FramesPresented 10 the button is released
        // in the first pump that sees 12. Until then ReleasePending keeps later commands from
        // running.
        case CMD_CLICK:
            hs.driven.PointerX = c.x;
            hs.driven.PointerY = c.y;
            hs.driven.Buttons[c.button] = true;
            hs.releaseButton = c.button;
            hs.releaseAfterFrame = FramesPresented + 2;
            return true;
        case CMD_KEY:
            // Unlike tap, the key stays as set until a later key command changes it.
            hs.driven.Keys[c.key] = c.down;
            return true;
        case CMD_TAP:
            hs.driven.Keys[c.key] = true;
            hs.releaseKey = c.key;
            hs.releaseAfterFrame = FramesPresented + 2;
            return true;
        case CMD_TYPE:
            // Goes straight into Input.Typed, because ApplyDrivenInput copies only keys, buttons
            // and the pointer.
            Input.Typed += c.text;
            return true;
        case CMD_SHOT:
            // The script goes on once the shot's frame has been presented.
            if (!hs.blocked) {
                hs.blocked = true;
                hs.pendingShot = c.text;
                hs.pendingShotLine = c.line;
                return false;
            }
            if (!hs.pendingShot.empty()) return false;
            hs.blocked = false;
            return true;
        case CMD_DUMP:
            // The dump is written at once, in this pump, from the state as it stands between
            // frames.
            WriteDump(c);
            return true;
        case CMD_CLOSE:
            Input.CloseRequested = true;
            return true;
        case CMD_MARK:
            // The line gives frames, CPU, wall and virtual ms, and peak memory at this point of
            // the script.
            std::printf("%s\n", HarnessMarkLine(c.text).c_str());
            std::fflush(stdout);
            return true;
    }
    return true;
}

// A click or tap holds its button or key until two frames have shown it.
bool ReleasePending() {
    // Button 0 and key -1 stand for nothing held. While a release is waiting, this returns true
    // and RunScript runs nothing. When the frame count is reached, it lets go and returns false,
    // so the script goes on in the same pump.
    if ((hs.releaseButton == 0 && hs.releaseKey < 0) || FramesPresented < hs.releaseAfterFrame) {
        return hs.releaseButton != 0 || hs.releaseKey >= 0;
    }
    if (hs.releaseButton) hs.driven.Buttons[hs.releaseButton] = false;
    if (hs.releaseKey >= 0) hs.driven.Keys[hs.releaseKey] = false;
    hs.releaseButton = 0;
    hs.releaseKey = -1;
    return false;
}

void PumpHook() {
    // The virtual clock moves one step before Clock() is read, so the listener sees every step.
    // With stepMs 10, from the second pump on each pump reports 10 ms, plus any sleeps in between.
    if (hs.settings.stepMs > 0) hs.virtualNow += hs.settings.stepMs;
    double now = Clock();
    if (clockListener && hs.lastPumpClock >= 0 && now > hs.lastPumpClock) clockListener(now - hs.lastPumpClock);
    hs.lastPumpClock = now;
    HarnessPump();
}

void SleepHook(double ms) {
    // In a stepped run a sleep takes no real time; it only moves the virtual clock, so long waits
    // end as fast as the program can pump.
    if (hs.settings.stepMs > 0) {
        hs.virtualNow += ms;
        return;
    }
    // Without a stepped clock the platform sleeps for real, if it has a sleep function at all.
    if (Platform.SleepMs) Platform.SleepMs(ms);
}

void PresentHook() {
    if (!hs.pendingShot.empty()) {
        // A shot that cannot be saved fails with the line of its shot command, not the line the
        // script has reached.
        if (!Platform.SaveScreenshot(hs.pendingShot.c_str())) Fail(hs.pendingShotLine, "cannot write screenshot " + hs.pendingShot);
        hs.pendingShot.clear();
    }
    // Pixel work is decided again now that the shot is no longer pending, for the frame that comes
    // next.
    UpdatePixelWork();
}

// Writes one JSON object. first tracks whether the next key needs a comma. Nested objects are
// built in writers of their own and pasted into out as text.
struct JsonWriter {
    std::ostringstream out;
    bool first = true;

    void Key(const char* name) {
        out << (first ? "" : ",") << "\"" << name << "\":";
        first = false;
    }
    void Field(const char* name, int64_t v) {
        Key(name);
        out << v;
    }
    void Field(const char* name, int v) { Field(name, int64_t(v)); }
    void Field(const char* name, double v) {
        Key(name);
        char buf[40];
        // Ten significant digits: 0.1 is written as 0.1 and 1.0/3 as 0.3333333333.
        std::snprintf(buf, sizeof buf, "%.10g", v);
        out << buf;
    }
    void Field(const char* name, bool v) {
        Key(name);
        out << (v ? "true" : "false");
    }
    void Field(const char* name, const std::string& v) {
        Key(name);
        String(v);
    }
    // A JSON string of v, escaped.
    void String(const std::string& v) {
        out << "\"";
        for (char c : v) {
            if (c == '"' || c == '\\') out << '\\' << c;
            else if (static_cast<unsigned char>(c) < 32) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out << buf;
            } else out << c;
        }
        out << "\"";
    }
    void Field(const char* name, const char* v) { Field(name, std::string(v)); }
    // Resets first, so the first key of each object gets no leading comma.
    void Begin() {
        out << "{";
        first = true;
    }
    void End() { out << "}"; }
};

// One board cell with its drawn centre from CellPoint. The "state" field holds the cell's
// Disappear value.
void DumpCell(JsonWriter& j, int i) {
    const CellRecord& c = Cells[i];
    double x, y;
    CellPoint(i, &x, &y);
    j.Begin();
    j.Field("i", i);
    j.Field("exists", c.isExists);
    j.Field("gem", c.Gem);
    j.Field("gnd", c.Gnd);
    j.Field("ice", c.Ice);
    j.Field("state", c.Disappear);
    j.Field("x", x);
    j.Field("y", y);
    j.Field("size", c.Pos.Size);
    j.Field("available", c.isAvailable);
    j.End();
}

// Written as text because streaming a bool writes 1 or 0.
const char* JsonValue(bool v) { return v ? "true" : "false"; }
int JsonValue(int v) { return v; }

// A list of the values value(first) .. value(last).
template <typename T, typename F> void JsonArray(JsonWriter& j, const char* name, int first, int last, F value) {
    j.Key(name);
    j.out << "[";
    for (int i = first; i <= last; ++i) j.out << (i > first ? "," : "") << JsonValue(T(value(i)));
    j.out << "]";
}

// The bonus layer: what the player keeps, the modes of the stored bonuses,
// what is in flight, and the keys and stars of the item status.
// The between-levels screen: its view, the map's marker, and the current
// player's shop: items, keys and star places where they stand.
void DumpShop(JsonWriter& j) {
    // Every status row below is read for the current player's slot.
    int p = CurrentPlayerSlot();
    j.Begin();
    // Any mode other than the shop or map view is written as "leave".
    j.Field("view", ScreenMode == SHOP_SHOP_VIEW ? "shop" : ScreenMode == SHOP_MAP_VIEW ? "map" : "leave");
    j.Field("markerX", MapPoints[MAP_MARKER_POINT].X);
    j.Field("markerY", MapPoints[MAP_MARKER_POINT].Y);
    j.Field("markerAnim", MarkerAnim);
    j.Field("draggedKey", ItemStatus[p].Dragged);
    j.Field("draggedStar", StarStatus[p].Dragged);
    // Writes row[first..last] inclusive. With levels set, it adds the item's blue and gold level
    // from the player's level status.
    auto pieces = [&](const char* name, const ShopPiece* row, int first, int last, bool levels) {
        j.Key(name);
        j.out << "[";
        for (int k = first; k <= last; ++k) {
            const ShopPiece& piece = row[k];
            JsonWriter w;
            w.Begin();
            w.Field("n", k);
            w.Field("flag", piece.Flag);
            w.Field("colour", piece.Colour);
            w.Field("x", piece.X);
            w.Field("y", piece.Y);
            if (levels) {
                w.Field("blue", int(LevelStatus[p].BlueLevel[k]));
                w.Field("gold", int(LevelStatus[p].GoldLevel[k]));
            }
            w.End();
            j.out << (k > first ? "," : "") << w.out.str();
        }
        j.out << "]";
    };
    // Items come from the Second row and keys from the First row, both from index 1.
    pieces("items", ItemStatus[p].Second, 1, SHOP_SLOTS, true);
    pieces("keys", ItemStatus[p].First, 1, SHOP_SLOTS, false);
    pieces("blueStars", StarStatus[p].First, 1, STAR_PLACES, false);
    pieces("goldStars", StarStatus[p].Second, 1, STAR_PLACES, false);
    j.End();
}

void DumpBonus(JsonWriter& j) {
    const PlayerRecord& p = CurrentPlayerRecord();
    j.Begin();
    j.Field("suns", p.BonusCounters[STORED_SUNS]);
    j.Field("parrots", p.BonusCounters[STORED_PARROTS]);
    j.Field("shuffles", p.BonusCounters[STORED_SHUFFLES]);
    j.Field("hooks", p.BonusCounters[STORED_HOOKS]);
    j.Field("rumSeconds", p.BonusCounters[RUM_SECONDS]);
    j.Field("rumActive", RumActive);
    j.Field("hookMode", HookMode);
    j.Field("hookSwapping", HookSwapping);
    j.Field("sunMode", SunMode);
    j.Field("parrotArrows", ShowAllMoves);
    // Pairs are written as 0 while the parrot's arrows are hidden, so a stale count never shows.
    j.Field("parrotPairs", ShowAllMoves ? ParrotPairs : 0);
    j.Key("buttons");
    // The button order is fixed: parrot, shuffle, hook, sun.
    j.out << "[" << BonusButtonShows[BB_PARROT] << "," << BonusButtonShows[BB_SHUFFLE] << ","
          << BonusButtonShows[BB_HOOK] << "," << BonusButtonShows[BB_SUN] << "]";
    j.Key("floatTexts");
    j.out << "[";
    bool first = true;
    for (const FloatText& t : FloatTexts) {
        // Only used entries are written, so the array is as long as the number of live texts.
        if (!t.Used) continue;
        JsonWriter f;
        f.Begin();
        f.Field("kind", t.Kind);
        f.Field("text", t.Text);
        f.Field("icon", t.IsIcon);
        f.Field("x", t.DrawX);
        f.Field("y", t.DrawY);
        f.End();
        j.out << (first ? "" : ",") << f.out.str();
        first = false;
    }
    j.out << "]";
    j.Key("effects");
    j.out << "[";
    first = true;
    for (const BonusEffect& e : BonusEffects) {
        if (!e.Used) continue;
        JsonWriter f;
        f.Begin();
        f.Field("kind", EffectKindName(e.Kind));
        f.Field("x", e.CurX);
        f.Field("y", e.CurY);
        f.Field("source", e.Source);
        f.Field("target", e.Target);
        f.End();
        j.out << (first ? "" : ",") << f.out.str();
        first = false;
    }
    j.out << "]";
    int slot = CurrentPlayerSlot();
    JsonArray<bool>(j, "keysFound", 1, SHOP_SLOTS, [&](int k) { return ItemStatus[slot].First[k].Flag; });
    JsonArray<bool>(j, "keysInLevel", 1, SHOP_SLOTS, [](int k) { return KeysFoundInLevel[k]; });
    JsonArray<bool>(j, "blueStars", 1, STAR_PLACES, [&](int k) { return StarStatus[slot].First[k].Flag; });
    JsonArray<bool>(j, "goldStars", 1, STAR_PLACES, [&](int k) { return StarStatus[slot].Second[k].Flag; });
    // Unlike the lists above, pick-ups start at gem 0 and cover every code below BONUS_GEM_LIMIT.
    JsonArray<int>(j, "pickUps", 0, BONUS_GEM_LIMIT - 1, [](int k) { return PickUpCounts[k]; });
    j.End();
}

}  // namespace

// Names are case-insensitive. A single letter or digit gives its upper-case character code, so "a"
// gives 'A' and "7" gives '7'. Unknown names give -1.
int ScriptKeyCode(const std::string& raw) {
    std::string name = Lower(raw);
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return std::toupper(static_cast<unsigned char>(name[0]));
    if (name.size() >= 2 && name[0] == 'f') {
        int n = std::atoi(name.c_str() + 1);
        // The round trip rejects names that atoi would still read as a number: "f05" and "f5x"
        // both give 5, but neither equals "f5". "f5" gives KEY_F1 + 4.
        if (n >= 1 && n <= 12 && name == "f" + std::to_string(n)) return KEY_F1 + n - 1;
    }
    static const struct {
        const char* name;
        int code;
    } keys[] = {{"left", KEY_LEFT},       {"right", KEY_RIGHT},     {"up", KEY_UP},         {"down", KEY_DOWN},
                {"escape", KEY_ESCAPE},   {"esc", KEY_ESCAPE},      {"space", KEY_SPACE},   {"enter", KEY_RETURN},
                {"return", KEY_RETURN},   {"backspace", KEY_BACKSPACE}, {"tab", KEY_TAB},   {"shift", KEY_SHIFT},
                {"ctrl", KEY_CONTROL},    {"alt", KEY_ALT},         {"delete", KEY_DELETE},   {"home", KEY_HOME},     {"end", KEY_END},
                {"pageup", KEY_PAGEUP},   {"pagedown", KEY_PAGEDOWN}, {"numpad0", KEY_NUMPAD0}};
    for (const auto& k : keys)
        if (name == k.name) return k.code;
    return -1;
}

// Each line is cut at its first '#', trailing CR, space and tab are trimmed, and blank lines are
// skipped. The first word is the verb, in any case. The first bad line stops the parse with "line
// N: why" and false, leaving out with the commands before it. Line numbers count blank and comment
// lines too.
bool ParseScript(const std::string& text, std::vector<ScriptCommand>* out, std::string* error) {
    out->clear();
    std::istringstream lines(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(lines, raw)) {
        ++lineNo;
        size_t hash = raw.find('#');
        // With no '#', find gives npos and substr keeps the whole line.
        std::string line = raw.substr(0, hash);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb)) continue;
        ScriptCommand c;
        c.line = lineNo;
        auto bad = [&](const std::string& why) {
            *error = "line " + std::to_string(lineNo) + ": " + why;
            return false;
        };
        auto button = [&](const std::string& b) { return b == "left" ? BUTTON_LEFT : b == "right" ? BUTTON_RIGHT : 0; };
        std::string a, b;
        verb = Lower(verb);
        if (verb == "wait") {
            c.kind = CMD_WAIT;
            if (!(words >> c.ms) || !(c.ms >= 0 && c.ms <= MAX_SCRIPT_MS)) return bad("wait wants milliseconds");
        } else if (verb == "until") {
            c.kind = CMD_UNTIL;
            // The default deadline stands unless a fourth word gives one.
            c.ms = UNTIL_DEFAULT_MS;
            if (!(words >> a)) return bad("until wants screen NAME, idle or level N");
            a = Lower(a);
            if (a == "idle") {
                c.until = UNTIL_IDLE;
            } else if (a == "screen") {
                c.until = UNTIL_SCREEN;
                if (!(words >> b) || ScreenByName(Lower(b)) == SCREEN_COUNT) return bad("unknown screen name");
                c.value = ScreenByName(Lower(b));
            } else if (a == "level") {
                c.until = UNTIL_LEVEL;
                if (!(words >> c.value) || c.value < 1 || c.value > 65) return bad("until level wants 1..65");
            } else {
                return bad("until wants screen NAME, idle or level N");
            }
            std::string limit;
            // strtod with the end check rejects trailing text, so "500ms" fails while "500" and
            // "2.5e3" pass.
            if (words >> limit) {
                char* end = nullptr;
                double ms = std::strtod(limit.c_str(), &end);
                if (*end != 0 || !(ms >= 0 && ms <= MAX_SCRIPT_MS)) return bad("until wants milliseconds up to a day");
                c.ms = ms;
            }
        } else if (verb == "move" || verb == "click") {
            c.kind = verb == "move" ? CMD_MOVE : CMD_CLICK;
            // Move and click always use the left button; only press and release can name the right
            // one.
            c.button = BUTTON_LEFT;
            if (!(words >> c.x >> c.y) || std::abs(c.x) > MAX_SCRIPT_COORD || std::abs(c.y) > MAX_SCRIPT_COORD)
                return bad(verb + " wants X Y within the screen's reach");
        } else if (verb == "press" || verb == "release") {
            c.kind = verb == "press" ? CMD_PRESS : CMD_RELEASE;
            // The button lambda returns 0 for any other word, and the ! test turns that into the
            // error.
            if (!(words >> a) || !(c.button = button(Lower(a)))) return bad(verb + " wants left or right");
        } else if (verb == "key") {
            c.kind = CMD_KEY;
            if (!(words >> a >> b) || (c.key = ScriptKeyCode(a)) < 0) return bad("key wants NAME down|up");
            b = Lower(b);
            if (b != "down" && b != "up") return bad("key wants NAME down|up");
            c.down = b == "down";
        } else if (verb == "tap") {
            c.kind = CMD_TAP;
            if (!(words >> a) || (c.key = ScriptKeyCode(a)) < 0) return bad("tap wants a key name");
        } else if (verb == "type") {
            c.kind = CMD_TYPE;
            // Keeps the rest of the line after the verb, inner spaces included. "type Ann Lee #
            // name" gives "Ann Lee", since the comment and trailing spaces are already gone.
            std::getline(words >> std::ws, c.text);
            if (c.text.empty()) return bad("type wants text");
        } else if (verb == "shot" || verb == "dump") {
            c.kind = verb == "shot" ? CMD_SHOT : CMD_DUMP;
            // The file or mark name is a single word; a second word is rejected below as
            // unexpected.
            if (!(words >> c.text)) return bad(verb + " wants a file name");
        } else if (verb == "close") {
            c.kind = CMD_CLOSE;
        } else if (verb == "mark") {
            c.kind = CMD_MARK;
            if (!(words >> c.text)) return bad("mark wants a name");
        } else {
            return bad("unknown command " + verb);
        }
        std::string extra;
        // Every command but type must end here; type has already taken the whole rest of the line.
        if (c.kind != CMD_TYPE && (words >> extra)) return bad("unexpected " + extra);
        out->push_back(c);
    }
    return true;
}

namespace {

void ApplyDrivenInput() {
    if (!hs.scripted) return;
    // The whole key and button arrays and the pointer are overwritten at each pump, so the
    // window's own input has no effect. Typed text and the close request are left alone.
    std::copy(std::begin(hs.driven.Keys), std::end(hs.driven.Keys), std::begin(Input.Keys));
    std::copy(std::begin(hs.driven.Buttons), std::end(hs.driven.Buttons), std::begin(Input.Buttons));
    Input.PointerX = hs.driven.PointerX;
    Input.PointerY = hs.driven.PointerY;
}

void RunScript() {
    if (ReleasePending()) return;   // a click or tap runs alone until its frames have shown it
    // Commands run in order in one pump until one blocks. A click or tap ends the batch, so its
    // press reaches frames of its own before anything after it.
    while (hs.next < hs.script.size()) {
        const ScriptCommand& c = hs.script[hs.next];
        if (!RunCommand(c)) break;
        hs.next++;
        if (c.kind == CMD_CLICK || c.kind == CMD_TAP) break;
    }
    // The close goes out once, and only after the last shot has been saved and the last click or
    // tap released.
    if (hs.next >= hs.script.size() && !hs.closeSent && hs.pendingShot.empty() && hs.releaseButton == 0 &&
        hs.releaseKey < 0) {
        hs.closeSent = true;
        Input.CloseRequested = true;
    }
}

}  // namespace

void HarnessPump() {
    if (!hs.active) return;
    // The script runs first, so on the same pump the bot's action can overwrite what the script
    // holds. The first pump in which the bot drives makes the driven input replace the window's
    // from then on.
    RunScript();
    if (hs.settings.autoplay && AutoplayPump(&hs.driven)) hs.scripted = true;
    ApplyDrivenInput();
    // Pixel work is decided after the input for this frame is settled.
    UpdatePixelWork();
}

void StartHarness(const HarnessSettings& settings, const std::vector<ScriptCommand>& script) {
    bool exitOnFailure = hs.exitOnFailure;
    hs = HarnessState();
    hs.exitOnFailure = exitOnFailure;
    hs.settings = settings;
    hs.script = script;
    // With no script, no headless mode, no step and no autoplay, the hooks are still installed but
    // the pump does nothing.
    hs.active = !script.empty() || settings.headless || settings.stepMs > 0 || settings.autoplay;
    if (settings.autoplay) StartAutoplay(settings.autoplayThinkMs, settings.autoplayLevels, settings.autoplayFirstTry);
    // Without a script nothing closes the program but the player; a script
    // file with no commands in it closes it at once.
    bool scripted = !script.empty() || settings.scriptGiven;
    hs.closeSent = !scripted;
    hs.scripted = scripted;
    hs.wallStart = std::chrono::steady_clock::now();
    HarnessFailure.clear();
    // The clock source is set before clockStart is read, so a stepped run starts at 0, the freshly
    // reset virtualNow.
    if (settings.stepMs > 0) SetClockSource(VirtualClock);
    hs.clockStart = Clock();
    SetPumpHook(PumpHook);
    SetSleepHook(SleepHook);
    SetPresentHook(PresentHook);
    UpdatePixelWork();
}

void StopHarness() {
    SetPumpHook(nullptr);
    SetSleepHook(nullptr);
    SetPresentHook(nullptr);
    // With the clock source gone and pixel work on, the game runs again on its own clock and draws
    // every frame.
    SetClockSource(nullptr);
    PixelWorkEnabled = true;
    bool exitOnFailure = hs.exitOnFailure;
    hs = HarnessState();
    hs.exitOnFailure = exitOnFailure;
}

void SetClockAdvanceListener(void (*listener)(double)) { clockListener = listener; }

void SetHarnessExitOnFailure(bool exitOnFailure) { hs.exitOnFailure = exitOnFailure; }

double VirtualClockMs() { return hs.virtualNow; }

std::string HarnessSummary() {
    // Real ms since StartHarness; the virtual figure below is Clock() time since then, which is
    // real time too in an unstepped run.
    double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - hs.wallStart).count();
    char buf[128];
    std::snprintf(buf, sizeof buf, "frames %lld, virtual %.0f ms, wall %.0f ms", (long long)FramesPresented,
                  Clock() - hs.clockStart, wall);
    return buf;
}

namespace {

// The processor time the program has used so far, user and system.
double CpuMs() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    // Seconds and microseconds to ms: 2 s and 500000 µs give 2500 ms.
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ms(use.ru_utime) + ms(use.ru_stime);
}

// The peak resident memory (VmHWM of /proc/self/status) in kB; 0 unknown.
long PeakResidentKb() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmHWM: %ld", &kb) == 1) break;
    std::fclose(f);
    return kb;
}

}  // namespace

std::string HarnessMarkLine(const std::string& name) {
    double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - hs.wallStart).count();
    char buf[256];
    std::snprintf(buf, sizeof buf, "mark %s frames %lld cpu_ms %.1f wall_ms %.1f virtual_ms %.1f peak_kb %ld",
                  name.c_str(), (long long)FramesPresented, CpuMs(), wall, Clock() - hs.clockStart,
                  PeakResidentKb());
    return buf;
}

bool BoardAtRest() {
    // The board is at rest only on the game screen with nothing flying, falling, growing,
    // banner-showing or completing.
    if (CurrentScreen != SCREEN_GAME || BoardFlying || !BoardIdle || !NothingFalling || GrowIn || TimeUp ||
        NoMovesShowing || LevelComplete)
        return false;
    for (int i = 0; i < BOARD_CELLS; ++i) {
        const CellRecord& c = Cells[i];
        // Every existing cell must hold a gem and be available, with no front, move or disappear
        // state. Cells that do not exist are ignored, so a board with none passes.
        if (c.isExists && (c.Gem == 0 || c.Front || c.Move || c.Disappear != 0 || !c.isAvailable)) return false;
    }
    return true;
}

// Keys come in a fixed order. Nested objects are built in writers of their own and pasted in. The
// text ends with a newline.
std::string DumpStateJson() {
    JsonWriter j;
    j.Begin();
    j.Field("screen", ScreenName(CurrentScreen));
    j.Field("level", CurrentLevel);
    j.Field("score", Score);
    j.Field("lives", Lives);
    j.Field("livesShown", LivesShown);
    j.Field("timeLeft", TimeLeft);
    j.Field("levelSeconds", LevelSeconds);
    j.Field("movesText", MovesText);
    j.Field("selected", SelectedCell);
    j.Field("hover", HoverCell);
    j.Field("boardIdle", BoardIdle);
    j.Field("swapPhase", SwapPhase);
    j.Field("swapCount", SwapCount);
    j.Field("hintOn", HintOn);
    j.Field("noMovesShowing", NoMovesShowing);
    j.Field("timeUp", TimeUp);
    j.Field("gameOverShowing", GameOverShowing);
    j.Field("levelComplete", LevelComplete);
    j.Field("cascade", Cascade);
    // The current player and the tips: defaults until their screens are in.
    j.Key("player");
    JsonWriter player;
    player.Begin();
    const PlayerRecord& p = CurrentPlayerRecord();
    player.Field("slot", CurrentPlayerSlot());
    player.Field("name", p.Name);
    player.Field("level", p.Level);
    player.Field("maxLevel", p.MaxLevel);
    player.Field("score", p.Score);
    player.Field("showTips", p.ShowTips);
    player.End();
    j.out << player.out.str();
    j.Field("hovered", HoveredItem);
    j.Key("widgets");
    j.out << "[";
    bool firstWidget = true;
    // Codes start at 1, and empty captions are skipped, so the list holds only the captions set on
    // the screen drawn last.
    for (int code = 1; code < MAX_WIDGETS; ++code) {
        if (WidgetText[code].empty()) continue;
        if (!firstWidget) j.out << ",";
        j.String(WidgetText[code]);
        firstWidget = false;
    }
    j.out << "]";
    j.Field("currentPlayer", CurrentPlayerSlot());
    j.Field("helpPage", HelpPage);
    j.Field("dialog", DialogMessage);
    j.Key("players");
    j.out << "[";
    // Player slots run from 1 to MAX_PLAYERS; slot 0 is not written.
    for (int slot = 1; slot <= MAX_PLAYERS; ++slot) {
        const PlayerRecord& s = Players[slot];
        JsonWriter row;
        row.Begin();
        row.Field("slot", slot);
        row.Field("name", s.Name);
        row.Field("score", s.Score);
        row.Field("level", s.Level);
        row.Field("maxLevel", s.MaxLevel);
        row.Field("lives", s.Lives);
        row.End();
        j.out << (slot > 1 ? "," : "") << row.out.str();
    }
    j.out << "]";
    j.Key("highScores");
    j.out << "[";
    // Rows run from 1 to HIGH_SCORE_ROWS - 1, with the names' trailing spaces trimmed.
    for (int r = 1; r < HIGH_SCORE_ROWS; ++r) {
        JsonWriter row;
        row.Begin();
        std::string name = HighScores.Names[r];
        while (!name.empty() && name.back() == ' ') name.pop_back();
        row.Field("name", name);
        row.Field("score", HighScores.Scores[r]);
        row.End();
        j.out << (r > 1 ? "," : "") << row.out.str();
    }
    j.out << "]";
    j.Field("tipOn", TipOn);
    // -1 while no tip is on, so a stale index never shows.
    j.Field("tipIndex", TipOn ? TipIndex : -1);
    j.Key("bonus");
    JsonWriter bonus;
    DumpBonus(bonus);
    j.out << bonus.out.str();
    j.Key("shop");
    JsonWriter shop;
    DumpShop(shop);
    j.out << shop.out.str();
    j.Key("cells");
    j.out << "[";
    // Every cell index is written, cells that do not exist included, so an array position is the
    // cell's index.
    for (int i = 0; i < BOARD_CELLS; ++i) {
        if (i) j.out << ",";
        JsonWriter cell;
        DumpCell(cell, i);
        j.out << cell.out.str();
    }
    j.out << "]";
    j.End();
    j.out << "\n";
    return j.out.str();
}
