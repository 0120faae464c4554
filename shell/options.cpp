/*
 * Turns the command line into a LaunchOptions record and supplies the usage text.
 * ParseLaunchOptions first resets the record to its defaults. It then walks argv from index 1 and
 * matches each word against the known options. Options with a value take the next word through a
 * shared lambda. Numbers go through ParseNumber, ParseSeed or ParseSize, which refuse anything
 * outside fixed ranges. The first bad or unknown option ends the walk with a message in *error,
 * and a repeated option simply overwrites the earlier one.
 */
#include "shell/options.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// A virtual frame of at most a second: a headless run renders the sound of
// every step, so a step of hours would take hours of mixing.
constexpr double MAX_STEP_MS = 1000;
// The upper bound that --think accepts.
constexpr double MAX_THINK_MS = 600000;  // ten minutes between moves

// A finite number within lo..hi, whole when asked; "inf", "nan" and
// numbers past the range fail, so no later cast can overflow.
bool ParseNumber(const std::string& text, double lo, double hi, bool whole, double* out) {
    // strtod on an empty text consumes nothing and stops at the terminator, so without this check
    // "" would read as 0.
    if (text.empty()) return false;
    char* end = nullptr;
    // strtod skips leading white space, so " 5" is accepted as 5.
    double n = std::strtod(text.c_str(), &end);
    // *end != 0 refuses trailing text such as "5ms", which strtod would otherwise cut short at 5.
    if (!end || *end != 0 || !std::isfinite(n) || n < lo || n > hi) return false;
    // A whole number equals its floor: "7" passes and "7.5" fails because floor gives 7.
    if (whole && n != std::floor(n)) return false;
    *out = n;
    return true;
}

// A seed: up to 20 decimal digits within 64 bits.
bool ParseSeed(const std::string& text, uint64_t* out) {
    // Checking for digits only shuts out signs and spaces, which strtoull would accept: "-1" would
    // wrap to the largest value. Twenty digits can still exceed 64 bits, as 99999999999999999999
    // does.
    if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // strtoull sets errno only on failure, so it is cleared first to make the ERANGE test mean
    // this call.
    errno = 0;
    unsigned long long n = std::strtoull(text.c_str(), nullptr, 10);
    if (errno == ERANGE) return false;
    *out = n;
    return true;
}

// Accepts sizes from 320x240 up to 16384 on each side.
bool ParseSize(const std::string& text, int* w, int* h) {
    int a = 0, b = 0;
    char tail = 0;
    // The trailing %c catches extra text: "800x600" fills two fields and passes, while "800x600px"
    // fills three and fails. A negative width or height fails the range checks.
    if (std::sscanf(text.c_str(), "%dx%d%c", &a, &b, &tail) != 2 || a < 320 || b < 240 || a > 16384 || b > 16384)
        return false;
    *w = a;
    *h = b;
    return true;
}

}  // namespace

const char* LaunchUsage() {
    return "usage: gemhaven [--home DIR] [--headless] [--desktop WxH] [--seed N] [--step MS]\n"
           "                [--script FILE] [--no-vsync] [--draw-all] [--audio-out FILE]\n"
           "                [--plain-drawing] [--no-frame-skip]\n"
           "                [--autoplay [--think MS] [--levels N] [--from-level N] [--first-try]]\n"
           "       gemhaven [--home DIR] --bench-reference\n"
           "       gemhaven --help | --version\n"
           "\n"
           "A match-three jewel game. Without options it opens its window and plays.\n"
           "\n"
           "  --home DIR        read the game's data and keep the player's files in DIR\n"
           "  --headless        no window, no sound output (for scripted runs)\n"
           "  --desktop WxH     the desktop size a headless run sees (default 1920x1080)\n"
           "  --seed N          start the random generator at N\n"
           "  --step MS         virtual clock: time advances by MS at every message pump\n"
           "  --script FILE     scripted input, one command a line\n"
           "  --no-vsync        present frames without waiting for the display\n"
           "  --draw-all        headless runs draw every frame\n"
           "  --no-frame-skip   draw and present every frame, even one the same as the last\n"
           "  --plain-drawing   stretch every picture at every draw (the reference look)\n"
           "  --bench-reference print the benchmark's bare references (decode, frame) and end\n"
           "  --audio-out FILE  write the run's sound as a WAV file\n"
           "  --autoplay        a bot plays the game\n"
           "  --think MS        with --autoplay: a pause before each move\n"
           "  --levels N        with --autoplay: stop once level N is complete\n"
           "  --from-level N    a new game starts at level N (1..65)\n"
           "  --first-try       with --autoplay: stop at the first time-up (to measure levels)\n"
           "  --help            print this text\n"
           "  --version         print the version\n"
           "\n"
           "An installed game keeps players, scores, saved games, settings and logs in\n"
           "$XDG_DATA_HOME/gemhaven (by default ~/.local/share/gemhaven).\n";
}

bool ParseLaunchOptions(int argc, const char* const* argv, LaunchOptions* out, std::string* error) {
    *out = LaunchOptions();
    for (int i = 1; i < argc; ++i) {
        std::string opt = argv[i];
        // Used by each option that takes a value. It reports "<option> needs a value" when the
        // option is the last word. Otherwise it advances i, so the value word is not read again as
        // an option.
        auto value = [&](std::string* v) {
            if (i + 1 >= argc) {
                *error = opt + " needs a value";
                return false;
            }
            *v = argv[++i];
            return true;
        };
        std::string v;
        double number = 0;
        if (opt == "--headless") {
            out->headless = true;
        } else if (opt == "--draw-all") {
            out->drawAll = true;
        } else if (opt == "--autoplay") {
            out->autoplay = true;
        } else if (opt == "--think") {
            if (!value(&v)) return false;
            if (!ParseNumber(v, 0, MAX_THINK_MS, false, &number)) {
                *error = "--think wants a number of milliseconds up to 600000";
                return false;
            }
            out->autoplayThinkMs = number;
        } else if (opt == "--levels") {
            if (!value(&v)) return false;
            if (!ParseNumber(v, 1, 65, true, &number)) {
                *error = "--levels wants a level number 1..65";
                return false;
            }
            // number is whole and within 1..65, so the cast keeps it exactly.
            out->autoplayLevels = int(number);
        } else if (opt == "--from-level") {
            if (!value(&v)) return false;
            if (!ParseNumber(v, 1, 65, true, &number)) {
                *error = "--from-level wants a level number 1..65";
                return false;
            }
            out->fromLevel = int(number);
        } else if (opt == "--no-frame-skip") {
            out->noFrameSkip = true;
        } else if (opt == "--plain-drawing") {
            out->plainDrawing = true;
        } else if (opt == "--bench-reference") {
            out->benchReference = true;
        } else if (opt == "--first-try") {
            out->autoplayFirstTry = true;
        } else if (opt == "--no-vsync") {
            out->vsync = false;
        } else if (opt == "--help" || opt == "-h") {
            out->help = true;
        } else if (opt == "--version") {
            out->version = true;
        } else if (opt == "--home") {
            // The three path options store their value as given, without any check of its content.
            if (!value(&out->home)) return false;
        } else if (opt == "--script") {
            if (!value(&out->script)) return false;
        } else if (opt == "--audio-out") {
            if (!value(&out->audioOut)) return false;
        } else if (opt == "--desktop") {
            if (!value(&v)) return false;
            if (!ParseSize(v, &out->desktopWidth, &out->desktopHeight)) {
                *error = "--desktop wants WxH, e.g. 1280x1024";
                return false;
            }
        } else if (opt == "--seed") {
            if (!value(&v)) return false;
            if (!ParseSeed(v, &out->seed)) {
                *error = "--seed wants a whole number from 0 to 18446744073709551615";
                return false;
            }
            // A separate flag because 0 is itself a valid seed.
            out->hasSeed = true;
        } else if (opt == "--step") {
            if (!value(&v)) return false;
            // ParseNumber lets 0 through, so number <= 0 refuses it. Zero stays reserved for the
            // real clock.
            if (!ParseNumber(v, 0, MAX_STEP_MS, false, &number) || number <= 0) {
                *error = "--step wants a number of milliseconds above 0, up to 1000";
                return false;
            }
            out->stepMs = number;
        } else {
            *error = "unknown option " + opt;
            return false;
        }
    }
    // --help and --version are only flagged, and parsing goes on past them, so a later bad option
    // still fails the whole call.
    return true;
}
