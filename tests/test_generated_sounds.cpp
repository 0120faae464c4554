// The sound effects the generator writes, measured from the installed files:
// the map ambiences loop without a seam, the seismic gem is heard on small
// speakers, every event has its own file and the pick-ups sound apart, the
// level rules hold and a second run writes the same files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "diagnostics/binio.h"
#include "diagnostics/ini.h"
#include "diagnostics/paths.h"
#include "sound/sfx.h"

namespace {

const std::string kGameDir = GEM_GAME_DIR;
constexpr double kRate = 44100;
constexpr double kPi = 3.141592653589793;

using Samples = std::vector<double>;

// The samples of a 16-bit mono 44.1 kHz PCM WAV file; false for anything else.
bool ReadWav(const std::string& path, Samples* out) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, &bytes)) return false;
    ByteReader r(bytes);
    if (r.FixedString(4) != "RIFF") return false;
    r.Skip(4);
    if (r.FixedString(4) != "WAVE") return false;
    bool formatOk = false;
    while (r.ok && r.Remaining() >= 8) {
        std::string id = r.FixedString(4);
        uint32_t size = static_cast<uint32_t>(r.I32());
        if (id == "fmt ") {
            int format = r.I16(), channels = r.I16(), rate = r.I32();
            r.Skip(6);
            int bits = r.I16();
            formatOk = format == 1 && channels == 1 && rate == 44100 && bits == 16;
            r.Skip(size > 16 ? size - 16 : 0);
        } else if (id == "data") {
            if (!formatOk || size > r.Remaining()) return false;
            out->resize(size / 2);
            for (double& v : *out) v = r.I16() / 32768.0;
            return r.ok;
        } else {
            r.Skip(size + (size & 1));
        }
    }
    return false;
}

// The file Sounds.ini names for a catalogue name, as a full path ("" when
// the entry is missing): the value is "slot, file, copies".
std::string CatalogueFile(const std::string& name) {
    std::string value = ReadIniSectionValue("Sounds.ini", "SFX", name + " ");
    size_t first = value.find(',');
    if (first == std::string::npos) return "";
    size_t second = value.find(',', first + 1);
    std::string file = value.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    file.erase(0, file.find_first_not_of(' '));
    file.erase(file.find_last_not_of(' ') + 1);
    return file.empty() ? "" : GamePath(file);
}

double Db(double power) { return 10 * std::log10(power + 1e-20); }

// A second-order high-pass (the RBJ cookbook's), run twice over a loop so
// that the filter has settled when the loop's start is measured.
Samples HighPass(const Samples& s, double hz, double q, bool loop) {
    double w = 2 * kPi * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    double b0 = (1 + c) / 2 / a0, b1 = -(1 + c) / a0, b2 = b0, a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    Samples out(s.size());
    for (int pass = 0; pass < (loop ? 2 : 1); ++pass)
        for (size_t i = 0; i < s.size(); ++i) {
            double y = b0 * s[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = s[i], y2 = y1, y1 = y;
            out[i] = y;
        }
    return out;
}

// Power of n samples from start, reading round the end of a loop.
double PowerAt(const Samples& s, long start, long n) {
    long size = static_cast<long>(s.size());
    double sum = 0;
    for (long i = start; i < start + n; ++i) {
        double v = s[((i % size) + size) % size];
        sum += v * v;
    }
    return sum / n;
}

double Peak(const Samples& s) {
    double p = 0;
    for (double v : s) p = std::max(p, std::fabs(v));
    return p;
}

// ---- Spectrum ----

void Fft(std::vector<std::complex<double>>& a) {
    size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        std::complex<double> step = std::polar(1.0, -2 * kPi / len);
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1;
            for (size_t k = 0; k < len / 2; ++k, w *= step) {
                std::complex<double> x = a[i + k], y = a[i + k + len / 2] * w;
                a[i + k] = x + y;
                a[i + k + len / 2] = x - y;
            }
        }
    }
}

constexpr size_t kFftSize = 2048;
double BinHz(size_t k) { return k * kRate / kFftSize; }

// The power spectrum of the whole sound: Hann windows, half overlapping.
std::vector<double> PowerSpectrum(const Samples& s) {
    std::vector<double> power(kFftSize / 2, 0.0);
    std::vector<std::complex<double>> frame(kFftSize);
    for (size_t start = 0; start < s.size(); start += kFftSize / 2) {
        for (size_t i = 0; i < kFftSize; ++i) {
            double window = 0.5 - 0.5 * std::cos(2 * kPi * i / kFftSize);
            frame[i] = (start + i < s.size() ? s[start + i] : 0.0) * window;
        }
        Fft(frame);
        for (size_t k = 0; k < kFftSize / 2; ++k) power[k] += std::norm(frame[k]);
    }
    return power;
}

double ShareAbove(const std::vector<double>& power, double hz) {
    double above = 0, total = 0;
    for (size_t k = 1; k < power.size(); ++k) {
        total += power[k];
        if (BinHz(k) > hz) above += power[k];
    }
    return total > 0 ? above / total : 0;
}

// ---- Level rules ----

constexpr double kEffectLoudestDb = -16, kAmbienceLoudestDb = -19, kPeakLimitDb = -1;

const char* const kAmbiences[] = {"ev_map_sea",      "ev_map_wind", "ev_map_forest", "ev_map_entrance",
                                  "ev_map_cricket",  "ev_map_cave", "ev_map_gold"};

bool IsAmbience(const std::string& name) {
    for (const char* a : kAmbiences)
        if (name == a) return true;
    return false;
}

class GeneratedSounds : public ::testing::Test {
  protected:
    void SetUp() override {
        SetHomeDir(kGameDir);
        if (!GameFileExists("Sounds.ini")) GTEST_SKIP() << "no generated content";
    }
    Samples Effect(const std::string& name) {
        Samples s;
        EXPECT_TRUE(ReadWav(CatalogueFile(name), &s)) << name;
        return s;
    }
};

// The loudest 100 ms with the deep bass weighed down, as the ear hears it,
// is at the level the generator aims at (or below it, when the peak limit
// held the sound down); no peak reaches -1 dBFS; a one-shot starts and ends
// in silence, so it never clicks.
TEST_F(GeneratedSounds, LevelRules) {
    for (int id = 0; id < SFX_COUNT; ++id) {
        std::string name = SfxName(static_cast<SfxId>(id));
        Samples s = Effect(name);
        if (s.empty()) continue;
        double target = IsAmbience(name) ? kAmbienceLoudestDb : kEffectLoudestDb;
        Samples weighted = HighPass(s, 120, 0.6, false);
        long window = std::min<long>(4410, static_cast<long>(s.size()));
        double loudest = 0;
        for (long at = 0; at + window <= static_cast<long>(s.size()); at += 441)
            loudest = std::max(loudest, PowerAt(weighted, at, window));
        double peakDb = 20 * std::log10(Peak(s));
        EXPECT_LE(peakDb, kPeakLimitDb + 0.05) << name;
        EXPECT_LE(Db(loudest), target + 0.5) << name;
        if (peakDb < kPeakLimitDb - 0.2) {
            EXPECT_GE(Db(loudest), target - 0.5) << name;
        }
        if (!IsAmbience(name)) {
            EXPECT_LE(std::fabs(s.front()), 2 / 32768.0) << name << " starts with a click";
            EXPECT_LE(std::fabs(s.back()), 2 / 32768.0) << name << " ends with a click";
        }
    }
}

// The map plays an ambience over and over: its end must lead into its start
// with no step in the waveform and no dip in the level. Levels are taken
// above 300 Hz, as a small speaker plays them, over 100 ms windows.
TEST_F(GeneratedSounds, AmbiencesLoopWithoutASeam) {
    const long window = 4410, hop = 441, nearSeam = 22050, apart = 44100;
    for (const char* name : kAmbiences) {
        Samples raw = Effect(name);
        if (raw.empty()) continue;
        long n = static_cast<long>(raw.size());

        // The step across the seam is no larger than the steps within the loop.
        double stepPower = 0;
        for (long i = 1; i < n; ++i) stepPower += (raw[i] - raw[i - 1]) * (raw[i] - raw[i - 1]);
        EXPECT_LE(std::fabs(raw.back() - raw.front()), 4 * std::sqrt(stepPower / (n - 1))) << name;

        Samples s = HighPass(raw, 300, 0.707, true);
        std::vector<double> levels;
        for (long at = 0; at + window <= n; at += hop) levels.push_back(Db(PowerAt(s, at, window)));
        std::sort(levels.begin(), levels.end());
        double typical = levels[levels.size() / 2];  // the median: the bed under the loop's events

        // The first and last 100 ms are near the loop's typical level: no fade at either end.
        EXPECT_GE(Db(PowerAt(s, 0, window)), typical - 15) << name << " starts faded";
        EXPECT_GE(Db(PowerAt(s, n - window, window)), typical - 15) << name << " ends faded";

        // The quietest moment around the seam is no quieter than the loop's quietest elsewhere.
        double seamFloor = 1e9, floorElsewhere = 1e9;
        for (long at = -nearSeam; at + window <= nearSeam; at += hop)
            seamFloor = std::min(seamFloor, Db(PowerAt(s, at, window)));
        for (long at = apart; at + window <= n - apart; at += hop)
            floorElsewhere = std::min(floorElsewhere, Db(PowerAt(s, at, window)));
        EXPECT_GE(seamFloor, floorElsewhere - 3) << name << " dips at its seam";
    }
}

// The seismic gem's rumble reaches a laptop speaker, which plays little
// below 150 Hz: most of its energy lies above that.
TEST_F(GeneratedSounds, SeismicGemIsHeardOnSmallSpeakers) {
    Samples s = Effect("bon_reso");
    ASSERT_FALSE(s.empty());
    EXPECT_GT(ShareAbove(PowerSpectrum(s), 150), 0.5) << "share of the energy above 150 Hz";
}

// No two events play the same file, nor files of the same content.
TEST_F(GeneratedSounds, EveryEventHasItsOwnFile) {
    std::vector<std::string> files, contents, names;
    for (int id = 0; id < SFX_COUNT; ++id) {
        std::string name = SfxName(static_cast<SfxId>(id));
        std::string path = CatalogueFile(name);
        ASSERT_FALSE(path.empty()) << name;
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(ReadWholeFile(path, &bytes)) << name;
        for (size_t other = 0; other < names.size(); ++other) {
            EXPECT_NE(path, files[other]) << name << " and " << names[other] << " share a file";
            EXPECT_FALSE(std::string(bytes.begin(), bytes.end()) == contents[other])
                << name << " and " << names[other] << " are the same sound";
        }
        names.push_back(name);
        files.push_back(path);
        contents.emplace_back(bytes.begin(), bytes.end());
    }
}

// ---- Telling sounds apart ----

// What the ear goes by to tell two short sounds apart: the shape of the
// spectrum whatever the pitch (sixth-octave bands from 100 Hz, in dB of the
// whole), the envelope (10 ms steps over 1.5 s, in dB under the peak) and the
// brightness (the spectral centroid).
struct Print {
    std::vector<double> bands, envelope;
    int length;  // envelope steps the sound lasts
    double centroid;
};

constexpr int kBands = 48, kEnvelopeSteps = 150;
constexpr double kFloorDb = -40;

Print PrintOf(const Samples& s) {
    Print p;
    std::vector<double> power = PowerSpectrum(s), bands(kBands, 1e-30);
    double total = 0, weighted = 0;
    for (size_t k = 1; k < power.size(); ++k) {
        total += power[k];
        weighted += BinHz(k) * power[k];
        int band = static_cast<int>(std::floor(6 * std::log2(BinHz(k) / 100)));
        if (band >= 0 && band < kBands) bands[band] += power[k];
    }
    p.centroid = weighted / total;
    for (double b : bands) p.bands.push_back(std::max(kFloorDb, Db(b / total)));
    const long step = 441;
    double loudest = 0;
    for (long at = 0; at + step <= static_cast<long>(s.size()); at += step) {
        p.envelope.push_back(PowerAt(s, at, step));
        loudest = std::max(loudest, p.envelope.back());
    }
    for (double& e : p.envelope) e = std::max(kFloorDb, Db(e / loudest));
    p.length = static_cast<int>(p.envelope.size());
    p.envelope.resize(std::max(p.length, kEnvelopeSteps), kFloorDb);
    return p;
}

// Mean band difference in dB, the spectra slid against each other by up to
// two octaves so that one voice at another pitch still counts as the same.
double SpectrumDistance(const Print& a, const Print& b) {
    double best = 1e9;
    for (int shift = -12; shift <= 12; ++shift) {
        double sum = 0;
        int count = 0;
        for (int i = 0; i < kBands; ++i) {
            int j = i + shift;
            if (j < 0 || j >= kBands) continue;
            sum += std::fabs(a.bands[i] - b.bands[j]);
            ++count;
        }
        best = std::min(best, sum / count);
    }
    return best;
}

// Mean envelope difference in dB over the length of the longer sound.
double EnvelopeDistance(const Print& a, const Print& b) {
    int steps = std::min(std::max(a.length, b.length), kEnvelopeSteps);
    double sum = 0;
    for (int i = 0; i < steps; ++i) sum += std::fabs(a.envelope[i] - b.envelope[i]);
    return steps ? sum / steps : 0;
}

// 1 is a clear difference: 6 dB across the spectrum, or 10 dB across the
// envelope, or an octave and a half in brightness, or a mix of them. One
// bell at two pitches, or one sparkle run up and down, stays well below it.
double SoundDistance(const Print& a, const Print& b) {
    double spectrum = SpectrumDistance(a, b) / 6, envelope = EnvelopeDistance(a, b) / 10;
    double brightness = std::fabs(std::log2(a.centroid / b.centroid)) / 1.5;
    return std::sqrt(spectrum * spectrum + envelope * envelope + brightness * brightness);
}

// The measure itself: one voice a third higher stays close; a noise with the
// tone's envelope, or the tone held instead of struck, is far.
TEST(SoundDistance, SameVoiceAtAnotherPitchIsCloseOtherVoicesAreFar) {
    auto struck = [](double hz, double decay, bool noise) {
        Samples s(static_cast<size_t>(0.6 * kRate));
        uint32_t state = 1;
        for (size_t i = 0; i < s.size(); ++i) {
            double t = i / kRate, v = 0;
            if (noise) {
                state = state * 1664525u + 1013904223u;
                v = state / 2147483648.0 - 1;
            } else {
                for (int p = 1; p <= 4; ++p) v += std::sin(2 * kPi * hz * p * t) / p;
            }
            s[i] = v * std::exp(-t / decay);
        }
        return s;
    };
    Print bell = PrintOf(struck(1000, 0.15, false));
    EXPECT_LT(SoundDistance(bell, PrintOf(struck(1260, 0.15, false))), 0.5);
    EXPECT_GT(SoundDistance(bell, PrintOf(struck(1000, 0.15, true))), 1.0);
    EXPECT_GT(SoundDistance(bell, PrintOf(struck(1000, 5.0, false))), 1.0);
}

// A player tells by ear which bonus he picked up and what the shop did:
// every two of these sounds differ clearly.
TEST_F(GeneratedSounds, PickUpAndShopSoundsAreDistinct) {
    const char* const names[] = {"bon_treasure",       "bon_life",          "bon_clock",
                                 "bon_key",            "bon_coin_blue",     "bon_coin_gold",
                                 "bon_pick",           "bon_sign",          "ev_shop_open",
                                 "ev_shop_close",      "ev_shop_key_take",  "ev_shop_key_put",
                                 "ev_shop_key_fail",   "ev_shop_star_take", "ev_shop_star_put",
                                 "ev_shop_star_fail",  "ev_shop_stars",     "ev_shop_stars_gold",
                                 "ev_shop_stars_blue", "ev_shop_stars_back", "ev_shop_bonus_over"};
    std::vector<Print> prints;
    for (const char* name : names) prints.push_back(PrintOf(Effect(name)));
    for (size_t a = 0; a < prints.size(); ++a)
        for (size_t b = a + 1; b < prints.size(); ++b)
            EXPECT_GE(SoundDistance(prints[a], prints[b]), 1.0) << names[a] << " sounds like " << names[b];
}

// Two runs of the generator write the same bytes.
TEST_F(GeneratedSounds, GenerationIsDeterministic) {
    std::string generator = kGameDir + "/../tools/sfxgen/sfxgen";
    if (!std::ifstream(generator).good()) GTEST_SKIP() << "sfxgen not built in this build tree";
    char pattern[] = "/tmp/gemsfx-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string again = pattern;
    ASSERT_EQ(std::system((generator + " " + again + " > /dev/null").c_str()), 0);
    std::vector<std::string> files = {"Sounds.ini", "music/track-menu.mp3", "music/track01.mp3", "music/track02.mp3"};
    for (int id = 0; id < SFX_COUNT; ++id) files.push_back(std::string("sounds/") + SfxName(static_cast<SfxId>(id)) + ".wav");
    for (const std::string& file : files) {
        std::vector<uint8_t> first, second;
        EXPECT_TRUE(ReadWholeFile(kGameDir + "/" + file, &first)) << file;
        EXPECT_TRUE(ReadWholeFile(again + "/" + file, &second)) << file;
        EXPECT_TRUE(first == second) << file << " differs between two runs";
    }
    std::system(("rm -rf " + again).c_str());
}

}  // namespace
