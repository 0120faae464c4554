// Every sound effect of the game, each built from a few synthesis voices.
#include "effects.h"

#include <algorithm>


// ---- Voices ----

// A struck metal or glass body: inharmonic partials, the high ones dying first.
Mono Bell(double hz, double seconds, double decay, double brightness) {
    static const double ratio[] = {1.0, 2.756, 5.404, 8.933, 13.34};
    static const double amp[] = {1.0, 0.55, 0.3, 0.16, 0.08};
    Mono s(Samples(seconds));
    for (int p = 0; p < 5; ++p) {
        double f = hz * ratio[p];
        if (f > 17000) break;
        double a = amp[p] * std::pow(brightness, p), d = decay / (1 + p * 0.8);
        for (size_t i = 0; i < s.size(); ++i) {
            double t = i / static_cast<double>(kRate);
            s[i] += static_cast<float>(a * std::sin(kTwoPi * f * t) * AttackDecay(t, 0.001, d));
        }
    }
    EdgeFades(s, 0, 0.008);  // a cut-off ring would click
    return s;
}

// A plucked string (Karplus-Strong): guitar, mandolin, harp.
Mono Pluck(double hz, double seconds, double damping, uint32_t seed) {
    Noise noise(seed);
    size_t period = std::max<size_t>(2, static_cast<size_t>(kRate / hz));
    std::vector<float> line(period);
    for (float& v : line) v = static_cast<float>(noise.White());
    // A softened first excitation: a pick, not a burst of hiss.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 1; i < period; ++i) line[i] = (line[i] + line[i - 1]) * 0.5f;
    Mono s(Samples(seconds));
    size_t pos = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        size_t next = (pos + 1) % period;
        float y = line[pos];
        line[pos] = static_cast<float>((line[pos] + line[next]) * 0.5 * damping);
        pos = next;
        s[i] = y;
    }
    RemoveDc(s);
    EdgeFades(s, 0, 0.01);
    return s;
}

// A brass note: harmonics that brighten with the attack and mellow as it holds.
Mono Brass(double hz, double seconds, double attack, double vibrato) {
    Mono s(Samples(seconds + 0.15));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = i / static_cast<double>(kRate);
        double env = Asr(t, attack, seconds, 0.06);
        double f = hz * (1 + vibrato * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.3));
        phase += kTwoPi * f / kRate;
        double bright = 0.35 + 0.45 * std::min(1.0, t / attack) * std::exp(-t * 1.5);
        double v = 0, a = 1;
        for (int n = 1; n <= 12 && hz * n < 16000; ++n, a *= bright) v += a * std::sin(phase * n) / n;
        s[i] = static_cast<float>(v * env);
    }
    return s;
}

// Filtered noise with an attack-decay envelope.
Mono NoiseBurst(double seconds, double lowHz, double highHz, double attack, double decay, uint32_t seed) {
    Noise noise(seed);
    Biquad low, high;
    low.Set(LOWPASS, lowHz, 0.707);
    high.Set(HIGHPASS, highHz, 0.707);
    Mono s(Samples(seconds));
    for (size_t i = 0; i < s.size(); ++i) {
        double t = i / static_cast<double>(kRate);
        s[i] = static_cast<float>(high.Run(low.Run(noise.White())) * AttackDecay(t, attack, decay));
    }
    EdgeFades(s, 0, std::min(0.008, seconds / 4));
    return s;
}

// Band of noise around a centre (a hiss, a rustle, a wind).
Mono NoiseBand(double seconds, double centreHz, double q, uint32_t seed) {
    Noise noise(seed);
    Biquad band;
    band.Set(BANDPASS, centreHz, q);
    Mono s(Samples(seconds));
    for (float& v : s) v = static_cast<float>(band.Run(noise.White()));
    return s;
}

// A tone gliding exponentially from f0 to f1; shape 0 sine, 1 triangle-ish, 2 square-ish.
Mono Sweep(double f0, double f1, double seconds, double attack, double decay, int shape) {
    Mono s(Samples(seconds));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = i / static_cast<double>(kRate), u = t / seconds;
        double f = f0 * std::pow(f1 / f0, u);
        phase += kTwoPi * f / kRate;
        double v = std::sin(phase);
        if (shape == 1) v = v + std::sin(3 * phase) / 9 - std::sin(5 * phase) / 25;
        if (shape == 2) {
            v = 0;
            for (int n = 1; n <= 9; n += 2)
                if (f * n < 15000) v += std::sin(n * phase) / n;
        }
        s[i] = static_cast<float>(v * AttackDecay(t, attack, decay));
    }
    EdgeFades(s, 0, std::min(0.008, seconds / 4));
    return s;
}

// A low body blow (drum, explosion core, a heavy landing).
Mono Thump(double f0, double f1, double seconds, double decay) { return Sweep(f0, f1, seconds, 0.002, decay); }

namespace {



size_t At(double seconds) { return Samples(seconds); }

// Lays copies of a voice at the given times.
Mono Sequence(std::initializer_list<std::pair<double, Mono>> parts) {
    Mono out;
    for (const auto& p : parts) MixInto(out, p.second, At(p.first), 1.0);
    return out;
}

Mono Gain(Mono s, double g) {
    for (float& v : s) v = static_cast<float>(v * g);
    return s;
}

// Scales every sample by an amplitude curve of the time.
template <typename F>
Mono Shape(Mono s, F curve) {
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(s[i] * curve(i / static_cast<double>(kRate)));
    return s;
}

// ---- Sounds ----

Mono JewelClick(double hz, uint32_t seed) {
    Mono body = Bell(hz, 0.12, 0.025, 0.6);
    MixInto(body, NoiseBurst(0.02, 9000, 2500, 0.0005, 0.004, seed), 0, 0.5);
    return body;
}

Mono GameSwap() {
    Mono s = NoiseBurst(0.22, 5000, 600, 0.06, 0.06, 11);  // the swish of the exchange
    s = Gain(s, 0.4);
    MixInto(s, JewelClick(1900, 12), 0, 0.8);
    MixInto(s, JewelClick(2300, 13), At(0.13), 0.9);
    return s;
}

Mono Collapse() {
    Mono s;
    Noise n(21);
    double notes[] = {2093, 2637, 3136, 3520, 2794};
    for (int k = 0; k < 5; ++k) MixInto(s, Bell(notes[k], 0.4, 0.09, 0.7), At(k * 0.025 + n.Uniform() * 0.01), 0.5);
    MixInto(s, NoiseBurst(0.3, 12000, 4000, 0.002, 0.05, 22), 0, 0.5);
    return s;
}

Mono Wrong() {
    Mono a = Sweep(155, 150, 0.32, 0.01, 0.5, 2), b = Sweep(164, 158, 0.32, 0.01, 0.5, 2);
    MixInto(a, b, 0, 1.0);
    Biquad lp;
    lp.Set(LOWPASS, 1800, 0.7);
    for (float& v : a) v = static_cast<float>(lp.Run(v));
    // two buzzes with a smooth dip between them
    return Shape(a, [](double t) { return 1.0 - 0.7 * std::exp(-std::pow((t - 0.16) / 0.012, 2)); });
}

Mono Fall() {
    Mono s = Thump(320, 120, 0.18, 0.04);
    MixInto(s, NoiseBurst(0.06, 3000, 300, 0.001, 0.015, 31), 0, 0.4);
    return s;
}

Mono Tick(double hz, uint32_t seed) {
    Mono s = NoiseBurst(0.05, 6000, 1500, 0.0005, 0.006, seed);
    MixInto(s, Bell(hz, 0.05, 0.01, 0.5), 0, 0.6);
    return s;
}

Mono ClockTicks(int count, double interval, double lastBell) {
    Mono s;
    for (int k = 0; k < count; ++k) MixInto(s, Tick(k % 2 ? 1600 : 2100, 40 + k), At(k * interval), 1.0);
    if (lastBell > 0) MixInto(s, Bell(1318.5, 1.0, 0.35, 0.8), At(count * interval), 0.6);
    return s;
}

Mono Coin(double hz, uint32_t seed) {
    Mono s = Bell(hz, 0.6, 0.18, 0.9);
    MixInto(s, Bell(hz * 1.335, 0.5, 0.15, 0.9), At(0.07), 0.8);
    MixInto(s, NoiseBurst(0.02, 12000, 5000, 0.0005, 0.004, seed), 0, 0.3);
    return s;
}

Mono KeyJingle(uint32_t seed, double pitch) {
    Noise n(seed);
    Mono s;
    for (int k = 0; k < 6; ++k)
        MixInto(s, Bell(pitch * (2600 + 1400 * n.Uniform()), 0.25, 0.05, 0.8), At(k * 0.035 + n.Uniform() * 0.02), 0.5);
    return s;
}

Mono Sparkle(uint32_t seed, double base, int count, double spread, bool rising) {
    Noise n(seed);
    Mono s;
    for (int k = 0; k < count; ++k) {
        double step = rising ? k : count - 1 - k;
        double hz = base * std::pow(2.0, step / 7.0 + n.Uniform() * 0.05);
        MixInto(s, Bell(hz, 0.6, 0.15, 0.5), At(k * spread), 0.45);
    }
    return s;
}

Mono Explosion(int strength) {
    double len = 0.8 + 0.45 * strength;
    Mono s = NoiseBurst(len, 900 + 500 * strength, 30, 0.003, 0.12 + 0.09 * strength, 50 + strength);
    MixInto(s, Thump(110, 35, len, 0.1 + 0.06 * strength), 0, 1.2);
    MixInto(s, NoiseBurst(0.08, 8000, 1500, 0.001, 0.02, 60 + strength), 0, 0.5);  // the crack
    if (strength >= 3) MixInto(s, NoiseBurst(len, 250, 20, 0.2, 0.5, 70 + strength), At(0.05), 0.8);  // rumble
    if (strength == 4) MixInto(s, Explosion(1), At(0.35), 0.5);
    return Reverb(s, 0.25, 0.6, 1.4);
}

Mono Cannon() {
    Mono s = Thump(90, 40, 1.2, 0.2);
    MixInto(s, NoiseBurst(1.2, 1200, 40, 0.002, 0.18, 81), 0, 0.9);
    // the ball rolling away
    MixInto(s, Shape(NoiseBand(0.8, 180, 2.0, 82), [](double t) { return 0.4 * std::sin(3.14159 * t / 0.8); }), At(0.3), 1.0);
    return Reverb(s, 0.3, 0.7, 1.6);
}

Mono Gun() {
    Mono s = NoiseBurst(0.3, 10000, 800, 0.0005, 0.03, 91);
    MixInto(s, Thump(300, 80, 0.2, 0.03), 0, 0.8);
    return Reverb(s, 0.35, 0.8, 1.8);
}

Mono Anchor() {
    Mono s;
    Noise n(101);
    for (int k = 0; k < 14; ++k)  // the chain running out
        MixInto(s, Bell(900 + 700 * n.Uniform(), 0.12, 0.03, 0.6), At(k * 0.045), 0.35 + 0.02 * k);
    MixInto(s, Bell(196, 1.6, 0.5, 0.8), At(0.66), 1.0);  // the heavy iron clank
    MixInto(s, Thump(120, 60, 0.5, 0.1), At(0.66), 0.8);
    return s;
}

Mono SunChime() {
    Mono s;
    double notes[] = {72, 76, 79, 84, 88};
    for (int k = 0; k < 5; ++k) MixInto(s, Bell(NoteHz(notes[k]), 1.8, 0.6, 0.55), At(k * 0.07), 0.4);
    MixInto(s, Shape(NoiseBand(1.5, 7000, 3, 111), [](double t) { return 0.15 * AttackDecay(t, 0.3, 0.4); }), 0, 1);
    return Reverb(s, 0.25, 0.8, 1.2);
}

// A squawk: a harsh glide through two vocal formants.
Mono Squawk(double f0, double f1, double seconds, uint32_t seed) {
    Mono raw = Sweep(f0, f1, seconds, 0.01, seconds * 0.7, 2);
    Noise n(seed);
    Biquad f1Band, f2Band;
    f1Band.Set(BANDPASS, 1300, 3);
    f2Band.Set(BANDPASS, 2700, 4);
    Mono s(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        double x = raw[i] * (1 + 0.3 * n.White());
        s[i] = static_cast<float>(f1Band.Run(x) * 1.5 + f2Band.Run(x));
    }
    Biquad soften;
    soften.Set(LOWPASS, 6000, 0.7);
    for (float& v : s) v = static_cast<float>(soften.Run(v));
    EdgeFades(s, 0.006, 0.03);
    return s;
}

Mono Parrot() {
    return Sequence({{0.0, Squawk(520, 780, 0.16, 121)}, {0.22, Squawk(700, 480, 0.22, 122)}});
}

Mono Glug(double hz, uint32_t seed) {
    Mono s = Sweep(hz, hz * 1.8, 0.09, 0.005, 0.035);
    MixInto(s, NoiseBurst(0.05, 1500, 200, 0.002, 0.01, seed), 0, 0.2);
    return s;
}

Mono Rum() {
    Mono s;
    for (int k = 0; k < 4; ++k) MixInto(s, Glug(170 + 25 * (k % 2), 130 + k), At(k * 0.17), 1.0);
    MixInto(s, Sweep(330, 620, 0.12, 0.01, 0.06, 1), At(0.85), 0.6);  // hic!
    return s;
}

Mono Paper() {
    Noise n(141);
    Mono s = NoiseBurst(0.55, 5500, 1500, 0.02, 0.3, 142);
    // crinkles: a noisy gate at random moments
    double gate = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (n.Uniform() < 0.002) gate = 1.0;
        gate *= 0.9985;
        s[i] = static_cast<float>(s[i] * (0.3 + gate));
    }
    Biquad soften;  // the crinkles are crisp, not a hiss to the top of the range
    soften.Set(LOWPASS, 6500, 0.7);
    for (float& v : s) v = static_cast<float>(soften.Run(v));
    return s;
}

Mono WoodKnock(double hz, uint32_t seed) {
    Mono s = Sweep(hz * 1.1, hz, 0.09, 0.0008, 0.018);
    MixInto(s, Sweep(hz * 2.7, hz * 2.6, 0.05, 0.0008, 0.008), 0, 0.4);
    MixInto(s, NoiseBurst(0.02, 4000, 800, 0.0005, 0.004, seed), 0, 0.3);
    return s;
}

Mono Creak(double f0, double f1, double seconds) {
    Mono s = Sweep(f0, f1, seconds, 0.05, seconds, 2);
    Biquad b;
    b.Set(BANDPASS, 900, 2);
    Noise n(151);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = i / static_cast<double>(kRate);
        double chatter = 0.5 + 0.5 * std::sin(kTwoPi * 38 * t + n.White() * 0.5);  // the stick-slip of a hinge
        s[i] = static_cast<float>(b.Run(s[i] * chatter) * Asr(t, 0.05, seconds - 0.08, 0.04));
    }
    return s;
}

Mono ShopClose() {
    Mono s = Creak(160, 105, 0.4);
    MixInto(s, WoodKnock(140, 161), At(0.38), 1.0);
    return s;
}

Mono Treasure() {
    Mono s = Creak(90, 140, 0.5);
    Noise n(171);
    for (int k = 0; k < 12; ++k)
        MixInto(s, Coin(2200 + 1500 * n.Uniform(), 172 + k), At(0.45 + k * 0.055 + n.Uniform() * 0.03), 0.35);
    return s;
}

Mono Arpeggio(std::initializer_list<double> notes, double step, double length, double brightness) {
    Mono s;
    int k = 0;
    for (double note : notes) MixInto(s, Bell(NoteHz(note), length, length * 0.35, brightness), At(step * k++), 0.45);
    return s;
}

// The ground shaking: a deep glide and its overtones. A small speaker cannot
// play the glide itself, but the ear hears its pitch from the overtones, so
// they carry the rumble; the glide stays as a sub layer for big speakers.
Mono Quake(double f0, double f1, double seconds, double subGain) {
    Mono s(Samples(seconds));
    Biquad body;
    body.Set(BANDPASS, 320, 0.6);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = i / static_cast<double>(kRate);
        phase += kTwoPi * f0 * std::pow(f1 / f0, t / seconds) / kRate;
        double overtones = 0;
        // Spread starting phases keep the overtones from peaking all at once.
        for (int n = 2; n <= 14; ++n) overtones += std::sin(n * phase + 0.3 * n * n) / std::pow(n, 0.6);
        double shake = 1 + 0.45 * std::sin(kTwoPi * 9 * t);  // the ground trembling
        s[i] = static_cast<float>((std::sin(phase) * subGain + body.Run(overtones) * 1.4) * shake *
                                  AttackDecay(t, 0.05, 0.55));
    }
    EdgeFades(s, 0, 0.02);
    return s;
}

// Rock grinding on rock: a band of rough noise with cracks in it.
Mono Grinding(double seconds, uint32_t seed) {
    Mono s = NoiseBurst(seconds, 1400, 180, 0.04, 0.4, seed);
    Noise n(seed + 1);
    double crack = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (n.Uniform() < 0.0006) crack = 1.0;  // a stone gives way
        crack *= 0.9992;
        double t = i / static_cast<double>(kRate);
        s[i] = static_cast<float>(s[i] * (0.45 + crack) * (1 + 0.4 * std::sin(kTwoPi * 9 * t)));
    }
    return s;
}

Mono Resonance() {
    Mono s = Quake(55, 48, 1.6, 0.7);
    MixInto(s, Grinding(1.6, 181), 0, 0.7);
    MixInto(s, Sparkle(182, 1200, 6, 0.08, true), At(0.1), 1.0);
    return s;
}

Mono Reshuffle() {
    Mono s = Gain(Shape(NoiseBurst(0.7, 2800, 300, 0.2, 0.5, 191), [](double t) { return std::sin(3.14159 * std::min(t / 0.7, 1.0)); }), 0.3);
    Noise n(192);
    for (int k = 0; k < 10; ++k) MixInto(s, JewelClick(1500 + 1500 * n.Uniform(), 193 + k), At(0.05 + k * 0.06), 0.5);
    return s;
}

Mono RumChange() { return Sequence({{0.0, Glug(200, 201)}, {0.12, Glug(240, 202)}}); }

Mono MenuOver() { return Gain(Bell(2637, 0.12, 0.03, 0.3), 0.8); }
Mono MenuClick() { return WoodKnock(620, 221); }

Mono Current() { return Gain(Bell(NoteHz(84), 0.5, 0.15, 0.3), 0.8); }

Mono Hint() { return Sequence({{0.0, Bell(NoteHz(86), 0.5, 0.15, 0.35)}, {0.12, Bell(NoteHz(91), 0.6, 0.18, 0.35)}}); }

Mono BubblePop() {
    Mono s = Sweep(500, 1600, 0.06, 0.001, 0.02);
    MixInto(s, NoiseBurst(0.03, 7000, 1500, 0.0005, 0.005, 231), 0, 0.35);
    return s;
}

Mono BubbleFill() {
    Mono s;
    for (int k = 0; k < 5; ++k) MixInto(s, Sweep(300 + 90 * k, 600 + 150 * k, 0.1, 0.005, 0.04), At(k * 0.06), 0.6);
    return s;
}

Mono Timeout() { return ClockTicks(4, 0.125, 0); }

// A fanfare: brass notes (midi, start beat, beats) at a tempo, over an
// optional drum roll, with a little hall.
struct Note {
    double midi, beat, beats;
};
Mono Fanfare(std::initializer_list<Note> notes, double beatSeconds, double vibrato, bool roll, double harmony) {
    Mono s;
    for (const Note& n : notes) {
        MixInto(s, Brass(NoteHz(n.midi), n.beats * beatSeconds * 0.92, 0.03, vibrato), At(n.beat * beatSeconds), 0.5);
        if (harmony != 0)
            MixInto(s, Brass(NoteHz(n.midi + harmony), n.beats * beatSeconds * 0.92, 0.03, vibrato), At(n.beat * beatSeconds), 0.3);
    }
    if (roll) {
        Noise n(241);
        for (int k = 0; k < 16; ++k) MixInto(s, NoiseBurst(0.08, 5000, 300, 0.001, 0.03, 242 + k), At(k * 0.045), 0.15 + 0.01 * k);
        MixInto(s, Thump(90, 50, 0.6, 0.15), At(16 * 0.045), 0.6);
    }
    return Reverb(s, 0.2, 0.8, 1.3);
}

Mono Logo() {
    Mono s;
    double chord[] = {50, 57, 62, 66, 69, 74};
    for (int k = 0; k < 6; ++k) {
        Mono pad = Shape(Brass(NoteHz(chord[k]), 2.4, 0.8, 0.003), [](double t) { return Asr(t, 0.8, 2.0, 0.5); });
        MixInto(s, pad, At(k * 0.05), 0.22);
    }
    MixInto(s, Arpeggio({74, 78, 81, 86, 90}, 0.09, 1.5, 0.4), At(0.6), 0.6);
    return Reverb(s, 0.3, 1.0, 1.5);
}

// ---- Pick-ups and the shop: each event its own voice ----
//
// A player tells by ear which bonus he got and what the shop did, so each of
// these sounds has its own material (glass, metal, wood, breath, string,
// brass) and its own rhythm, not one bell at different pitches.

// Struck glass: nearly harmonic partials, two close ones beating into a
// shimmer over a long, clear fundamental.
Mono Glass(double hz, double seconds, double decay, double attack = 0.0015) {
    static const double ratio[] = {1.0, 1.0035, 2.005, 3.01, 4.9};
    static const double amp[] = {0.6, 0.45, 0.2, 0.07, 0.05};
    static const double life[] = {1.0, 1.0, 0.45, 0.3, 0.12};
    Mono s(Samples(seconds));
    for (int p = 0; p < 5; ++p) {
        double f = hz * ratio[p];
        if (f > 17000) break;
        for (size_t i = 0; i < s.size(); ++i) {
            double t = i / static_cast<double>(kRate);
            s[i] += static_cast<float>(amp[p] * std::sin(kTwoPi * f * t) * AttackDecay(t, attack, decay * life[p]));
        }
    }
    EdgeFades(s, 0, 0.008);
    return s;
}

// A small hard piece of metal struck (a key, a latch, the edge of a coin):
// a tick and a few high, inharmonic partials that are gone within a blink.
Mono Clink(double hz, double decay, uint32_t seed) {
    static const double ratio[] = {1.0, 1.59, 2.37, 3.21, 4.48};
    Noise n(seed);
    Mono s(Samples(decay * 6 + 0.01));
    for (int p = 0; p < 5; ++p) {
        double f = hz * ratio[p] * (1 + 0.02 * n.White());
        if (f > 17000) break;
        double a = 1.0 / (1 + p * 0.5), d = decay / (1 + p * 0.4), phase = kTwoPi * n.Uniform();
        for (size_t i = 0; i < s.size(); ++i) {
            double t = i / static_cast<double>(kRate);
            s[i] += static_cast<float>(a * std::sin(kTwoPi * f * t + phase) * AttackDecay(t, 0.0008, d));
        }
    }
    MixInto(s, NoiseBurst(0.015, 12000, 3000, 0.0005, 0.002, seed + 1), 0, 0.3);
    EdgeFades(s, 0, 0.005);
    return s;
}

// A ringing disc of metal (a gold coin set spinning): a low, full partial
// set that wobbles as the disc turns.
Mono Ring(double hz, double seconds, double decay, double wobbleHz) {
    static const double ratio[] = {1.0, 1.51, 2.14, 2.71, 3.44};
    static const double amp[] = {0.8, 0.6, 0.4, 0.25, 0.15};
    Mono s(Samples(seconds));
    for (int p = 0; p < 5; ++p) {
        double f = hz * ratio[p];
        if (f > 17000) break;
        for (size_t i = 0; i < s.size(); ++i) {
            double t = i / static_cast<double>(kRate);
            double wobble = 1 + 0.6 * std::sin(kTwoPi * wobbleHz * t * (1 + 1.5 * t) + p);
            s[i] += static_cast<float>(amp[p] * std::sin(kTwoPi * f * t) * wobble * AttackDecay(t, 0.002, decay / (1 + 0.5 * p)));
        }
    }
    EdgeFades(s, 0, 0.01);
    return s;
}

// A breathy wooden flute note: a soft sine with a little of its octave and
// the breath of air through it.
Mono Flute(double hz, double seconds, uint32_t seed) {
    Mono s(Samples(seconds + 0.1));
    Noise n(seed);
    Biquad breath, soft;
    breath.Set(BANDPASS, hz * 2, 2);
    soft.Set(LOWPASS, hz * 4, 0.7);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = i / static_cast<double>(kRate);
        phase += kTwoPi * hz * (1 + 0.006 * std::sin(kTwoPi * 5 * t) * std::min(1.0, t / 0.15)) / kRate;
        double v = std::sin(phase) + 0.18 * std::sin(2 * phase) + 0.05 * std::sin(3 * phase);
        s[i] = static_cast<float>((v + soft.Run(breath.Run(n.White())) * 0.25) * Asr(t, 0.03, seconds, 0.04));
    }
    EdgeFades(s, 0, 0.01);
    return s;
}

// A beat of the heart, low but with enough overtones to be heard on a
// small speaker: a soft triangle thud with the knock of the valve in it.
Mono HeartThud(double hz, uint32_t seed) {
    Mono s = Sweep(hz * 1.4, hz, 0.16, 0.004, 0.045, 1);
    MixInto(s, NoiseBurst(0.05, 900, 150, 0.002, 0.012, seed), 0, 0.5);
    return s;
}

// A sound and its echoes: copies delay seconds apart, each feedback as loud.
Mono Echo(const Mono& dry, double delay, double feedback, int repeats) {
    Mono s = dry;
    double gain = 1;
    for (int k = 1; k <= repeats; ++k) MixInto(s, dry, At(k * delay), gain *= feedback);
    return s;
}

// A sound played backwards: it swells and stops short.
Mono Reversed(Mono s) {
    std::reverse(s.begin(), s.end());
    EdgeFades(s, 0.005, 0.015);
    return s;
}

// A voice with a short fade at its end, for voices that stop while still sounding.
Mono Faded(Mono s) {
    EdgeFades(s, 0, 0.02);
    return s;
}

// A breath of air or frost: a band of noise that swells and dies away.
Mono Air(double seconds, double centreHz, double q, double attack, double decay, uint32_t seed) {
    Mono s = Shape(NoiseBand(seconds, centreHz, q, seed), [=](double t) { return AttackDecay(t, attack, decay); });
    EdgeFades(s, 0.002, 0.03);
    return s;
}

// A life: the heart beats twice, then a harp runs up.
Mono LifeHeartAndHarp() {
    Mono s = HeartThud(130, 501);
    MixInto(s, HeartThud(165, 502), At(0.17), 0.7);
    const double notes[] = {67, 71, 74, 79, 83};
    for (int k = 0; k < 5; ++k) {
        Mono string = Pluck(NoteHz(notes[k]), 0.9, 0.9965, 503 + k);
        Biquad mellow;  // a harp is plucked with the finger: a soft onset, not a click
        mellow.Set(LOWPASS, 4500, 0.7);
        for (float& v : string) v = static_cast<float>(mellow.Run(v));
        EdgeFades(string, 0.002, 0);
        MixInto(s, string, At(0.42 + k * 0.06), 0.35);
    }
    return Reverb(s, 0.18, 0.5, 1.0);
}

// The clock: tick, tock, tick, tock, and a cuckoo calls the time.
Mono ClockCuckoo() {
    Mono s;
    for (int k = 0; k < 4; ++k) MixInto(s, k % 2 ? WoodKnock(900, 511 + k) : Tick(2100, 511 + k), At(k * 0.16), 0.8);
    MixInto(s, Flute(NoteHz(81), 0.14, 521), At(0.7), 0.7);   // cu-
    MixInto(s, Flute(NoteHz(77), 0.30, 522), At(0.88), 0.7);  // -ckoo
    return s;
}

// A blue star: three glass notes run up quickly and shimmer.
Mono BlueStar() {
    Mono s;
    const double notes[] = {91, 95, 98};
    for (int k = 0; k < 3; ++k) MixInto(s, Glass(NoteHz(notes[k]), 0.7, 0.22), At(k * 0.05), 0.5);
    MixInto(s, Air(0.6, 9000, 3, 0.05, 0.12, 531), 0, 0.25);
    return s;
}

// A gold star: a heavy gold coin dropped on the table; it bounces, quicker
// and quicker, and is left ringing and wobbling as it settles.
Mono GoldStar() {
    Mono s;
    const double bounces[] = {0.0, 0.11, 0.19, 0.245};
    for (int k = 0; k < 4; ++k) {
        MixInto(s, Clink(3100 - 80 * k, 0.012, 541 + k), At(bounces[k]), 0.6 - 0.1 * k);
        MixInto(s, Ring(NoteHz(79), 0.25, 0.05, 0), At(bounces[k]), 0.5 - 0.08 * k);
    }
    MixInto(s, Ring(NoteHz(79), 0.7, 0.25, 9), At(0.28), 0.6);
    return s;
}

// The highlight button: two soft sonar pings, one for each pulse of the
// tiles that light up, each with a small echo.
Mono SonarPings() {
    Mono ping = Echo(Sweep(1150, 1100, 0.4, 0.003, 0.09), 0.11, 0.35, 2);
    return Sequence({{0.0, ping}, {0.32, Gain(ping, 0.7)}});
}

// A stored bonus flies to its slot: a bubbly pop and a soft pat as it
// lands in the pouch.
Mono PopIntoPouch() {
    Mono s = Sweep(320, 1150, 0.07, 0.002, 0.025);
    MixInto(s, Sweep(480, 1700, 0.05, 0.002, 0.018), At(0.07), 0.6);
    MixInto(s, NoiseBurst(0.06, 900, 150, 0.002, 0.015, 551), At(0.15), 0.7);
    MixInto(s, Thump(220, 140, 0.08, 0.02), At(0.15), 0.5);
    return s;
}

// The shop.

// A lock opens: the key turns (two clicks), the shackle springs, the lid
// creaks up and a bright glass chime rises.
Mono ShopUnlock() {
    Mono s = Clink(1300, 0.02, 561);
    MixInto(s, Clink(1450, 0.02, 562), At(0.07), 0.9);
    MixInto(s, Clink(2200, 0.03, 563), At(0.17), 0.9);
    MixInto(s, WoodKnock(420, 564), At(0.17), 0.5);
    s = Gain(s, 0.4);
    MixInto(s, Creak(110, 160, 0.35), At(0.2), 0.7);
    MixInto(s, Glass(NoteHz(88), 0.8, 0.25), At(0.45), 0.6);
    MixInto(s, Glass(NoteHz(93), 0.9, 0.3), At(0.55), 0.55);
    return s;
}

// A lock closes: the lid creaks down, shuts on wood and the latch clicks.
Mono ShopLock() {
    Mono s = ShopClose();
    MixInto(s, Clink(1700, 0.02, 571), At(0.46), 0.3);
    return s;
}

// A key is taken up: two small clinks of the key on its ring.
Mono KeyTake() {
    Mono s = Clink(3300, 0.05, 581);
    MixInto(s, Clink(4100, 0.04, 582), At(0.045), 0.7);
    return s;
}

// A key is set down: it lands on the wood and bounces once.
Mono KeyPut() {
    Mono s = Clink(2500, 0.04, 591);
    MixInto(s, WoodKnock(300, 592), 0, 0.5);
    MixInto(s, Clink(2700, 0.03, 593), At(0.11), 0.45);
    MixInto(s, WoodKnock(330, 594), At(0.11), 0.2);
    return s;
}

// The key does not fit: it jiggles in the lock twice, then a dull clunk.
Mono KeyRefused() {
    Mono s;
    const double jiggles[] = {0.0, 0.04, 0.075, 0.19, 0.23, 0.265};
    for (int k = 0; k < 6; ++k) MixInto(s, Clink(1500 + 120 * (k % 3), 0.012, 601 + k), At(jiggles[k]), k < 3 ? 0.45 : 0.4);
    MixInto(s, Thump(170, 100, 0.25, 0.06), At(0.36), 0.8);
    MixInto(s, WoodKnock(180, 608), At(0.36), 0.4);
    return s;
}

// The star is refused: a soft glassy note sags and wobbles away.
Mono StarRefused() {
    Mono s = Sweep(1250, 620, 0.4, 0.01, 0.2, 1);
    s = Shape(s, [](double t) { return 0.75 + 0.25 * std::sin(kTwoPi * 13 * t); });
    MixInto(s, Sweep(1875, 930, 0.4, 0.01, 0.12), 0, 0.2);
    return s;
}

// A star is picked up: a quick rising glide with a glint at its top.
Mono StarTake() {
    Mono s = Sweep(900, 1900, 0.14, 0.01, 0.09);
    MixInto(s, Glass(NoteHz(95), 0.35, 0.08), At(0.1), 0.35);
    return s;
}

// A star is let go: it swishes back down to its place and lands lightly.
Mono StarPut() {
    Mono s;
    Noise n(611);
    Biquad band;
    Mono swish(Samples(0.2));
    for (size_t i = 0; i < swish.size(); ++i) {
        double t = i / static_cast<double>(kRate);
        if (i % 32 == 0) band.Set(BANDPASS, 6000 * std::pow(0.35, t / 0.2), 3);
        swish[i] = static_cast<float>(band.Run(n.White()) * std::sin(3.14159265 * t / 0.2));
    }
    MixInto(s, swish, 0, 0.6);
    MixInto(s, Glass(NoteHz(84), 0.25, 0.05), At(0.19), 0.4);
    return s;
}

// Stars twinkling: tiny tings of metal high up, at uneven moments, in a
// breath of air.
Mono Twinkle() {
    Mono s = Shape(NoiseBand(1.0, 8000, 2, 622), [](double t) { return 0.08 * std::sin(3.14159265 * t); });
    Noise n(621);
    double at = 0;
    for (int k = 0; k < 9; ++k) {
        MixInto(s, Clink(4000 + 3000 * n.Uniform(), 0.05, 623 + k), At(at), 0.3);
        at += 0.04 + 0.08 * n.Uniform();
    }
    return s;
}

// A blue level is bought: an icy glass chord rolls up, with frost in the air.
Mono BlueLevelUp() {
    Mono s;
    const double notes[] = {79, 83, 86, 91};
    for (int k = 0; k < 4; ++k) MixInto(s, Glass(NoteHz(notes[k]), 1.0, 0.35), At(k * 0.05), 0.4);
    MixInto(s, Air(0.9, 10000, 4, 0.15, 0.2, 631), 0, 0.1);
    return Reverb(s, 0.2, 0.5, 1.1);
}

// A gold level is bought: a short brass call with a gold disc ringing over it.
Mono GoldLevelUp() {
    Mono s = Faded(Brass(NoteHz(67), 0.1, 0.02));
    MixInto(s, Faded(Brass(NoteHz(72), 0.35, 0.02, 0.004)), At(0.12), 1.0);
    MixInto(s, Faded(Brass(NoteHz(76), 0.35, 0.02, 0.004)), At(0.12), 0.6);
    MixInto(s, Air(0.7, 7000, 1.5, 0.25, 0.15, 651), At(0.12), 0.12);
    return Reverb(s, 0.2, 0.6, 1.2);
}

// A star is taken back: the chord of a bought level played backwards, so
// it swells and is gone.
Mono LevelBack() {
    Mono chord;
    const double notes[] = {91, 86, 83, 79};
    for (int k = 0; k < 4; ++k) MixInto(chord, Glass(NoteHz(notes[k]), 0.5, 0.15, 0.012), At(k * 0.03), 0.4);
    return Reversed(chord);
}

// The pointer comes over an item: the corner of the parchment flicks.
Mono ParchmentFlick() {
    Mono s = NoiseBurst(0.07, 4500, 1400, 0.012, 0.015, 641);
    MixInto(s, NoiseBurst(0.03, 3000, 900, 0.001, 0.006, 642), At(0.035), 0.4);
    return s;
}

// ---- Ambiences: seamless loops ----

constexpr double kLoopSeconds = 8.0, kLoopOverlap = 1.0;

// A frequency with a whole number of cycles in the loop, so a held tone
// cross-fades onto itself in phase.
double LoopHz(double hz) { return std::round(hz * kLoopSeconds) / kLoopSeconds; }

Mono Sea() {
    Mono s(Samples(kLoopSeconds + kLoopOverlap));
    Noise n(301);
    Biquad body, surfBand, rumbleCut;
    body.Set(LOWPASS, 450, 0.7);
    surfBand.Set(LOWPASS, 1400, 0.7);
    rumbleCut.Set(HIGHPASS, 60, 0.7);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = i / static_cast<double>(kRate);
        // Two waves per loop (a period that divides the loop), each a swell
        // that breaks and draws back over the shingle.
        double wave = std::pow(0.5 + 0.5 * std::sin(kTwoPi * t / 4.0 - 1.2), 3.0);
        double x = n.White();
        double v = body.Run(x) * 2.2 * (0.3 + 0.7 * wave) + surfBand.Run(x) * 0.6 * wave * wave;
        s[i] = static_cast<float>(rumbleCut.Run(v));
    }
    MakeLoop(s, kLoopOverlap);
    return s;
}

Mono Wind() {
    Mono s(Samples(kLoopSeconds + kLoopOverlap));
    Noise n(311);
    Biquad band;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = i / static_cast<double>(kRate);
        if (i % 64 == 0) band.Set(BANDPASS, 500 + 350 * std::sin(kTwoPi * t / 5.3) + 150 * std::sin(kTwoPi * t / 2.1), 4);
        double gust = 0.5 + 0.35 * std::sin(kTwoPi * t / 3.7) + 0.15 * std::sin(kTwoPi * t / 1.3);
        s[i] = static_cast<float>(band.Run(n.White()) * gust);
    }
    MakeLoop(s, kLoopOverlap);
    return s;
}

// ---- Loop building: every layer repeats with the loop on its own ----

// Adds a voice into a loop at the given time; what runs past the loop's end
// comes back in at its start, so an event is never cut at the seam.
void WrapInto(Mono& loop, const Mono& voice, double at, double gain) {
    if (loop.empty()) return;
    size_t start = At(at) % loop.size();
    for (size_t i = 0; i < voice.size(); ++i)
        loop[(start + i) % loop.size()] += static_cast<float>(voice[i] * gain);
}

// A sine (shape 0) or soft triangle (shape 1) held through the whole loop
// with a whole number of cycles, so its end meets its start in phase. No
// fade at either end: the loop has none.
Mono LoopTone(double hz, int shape) {
    Mono s(Samples(kLoopSeconds));
    double f = LoopHz(hz);
    for (size_t i = 0; i < s.size(); ++i) {
        double phase = kTwoPi * f * i / kRate;
        double v = std::sin(phase);
        if (shape == 1) v += std::sin(3 * phase) / 9 - std::sin(5 * phase) / 25;
        s[i] = static_cast<float>(v);
    }
    return s;
}

// A slow level curve that repeats with the loop: cycles whole periods per loop.
double LoopSwell(double t, int cycles, double phase) { return std::sin(kTwoPi * cycles * t / kLoopSeconds + phase); }

// ---- Ambiences of the forest, the entrance and the night ----

Mono Birdsong(uint32_t seed, double pitch) {
    Noise n(seed);
    Mono s;
    int notes = 3 + static_cast<int>(n.Uniform() * 4);
    for (int k = 0; k < notes; ++k) {
        double f = pitch * (1 + 0.3 * n.Uniform());
        MixInto(s, Sweep(f, f * (1.3 + 0.3 * n.Uniform()), 0.07, 0.005, 0.04), At(k * 0.09), 0.25);
    }
    return s;
}

// A wood pigeon far off: two soft, hollow "hoo" notes.
Mono Coo() {
    Mono s;
    const double notes[][3] = {{0.0, 0.22, 560}, {0.32, 0.45, 530}};  // start, length, pitch
    for (const auto& note : notes) {
        Mono hoo = Sweep(note[2], note[2] * 0.93, note[1], 0.06, note[1] * 0.6);
        MixInto(hoo, Sweep(note[2] * 2, note[2] * 1.86, note[1], 0.06, note[1] * 0.4), 0, 0.15);
        MixInto(s, hoo, At(note[0]), 0.5);
    }
    return s;
}

// Leaves in a breeze: a rustle that swells and settles twice per loop and
// never falls silent, over a soft low breath of wind.
Mono LeafBed() {
    Mono s(Samples(kLoopSeconds + kLoopOverlap));
    Noise n(361);
    Biquad leavesLow, leavesHigh, breath;
    leavesLow.Set(LOWPASS, 4500, 0.7);  // a rustle, not a hiss to the top of the range
    leavesHigh.Set(HIGHPASS, 1200, 0.7);
    breath.Set(BANDPASS, 420, 1.0);
    OnePole flutterSmooth;
    flutterSmooth.SetCutoff(7);  // the leaves' quick flicker
    for (size_t i = 0; i < s.size(); ++i) {
        double t = i / static_cast<double>(kRate);
        double gust = 0.62 + 0.25 * LoopSwell(t, 2, -1.0) + 0.13 * LoopSwell(t, 5, 0.4);
        double flutter = 0.55 + std::fabs(flutterSmooth.Low(n.White())) * 9;
        double rustle = leavesHigh.Run(leavesLow.Run(n.White()));
        s[i] = static_cast<float>(rustle * gust * flutter * 0.5 + breath.Run(n.White()) * (0.5 + 0.5 * gust));
    }
    MakeLoop(s, kLoopOverlap);
    return s;
}

Mono Forest() {
    Mono s = Gain(LeafBed(), 0.2);
    const struct { uint32_t seed; double at, pitch, gain; } birds[] = {
        {321, 0.5, 2600, 1.0}, {322, 2.9, 3400, 0.8}, {323, 5.2, 2200, 1.0}, {324, 7.6, 3000, 0.7}};
    for (const auto& b : birds) WrapInto(s, Birdsong(b.seed, b.pitch), b.at, b.gain);
    WrapInto(s, Coo(), 3.9, 0.3);
    return s;
}

// The dry drips of a cave, at random moments of the loop.
Mono DripVoices(uint32_t seed, int count) {
    Noise n(seed);
    Mono s(Samples(kLoopSeconds + kLoopOverlap));
    for (int k = 0; k < count; ++k) {
        double at = (k + 0.3 + 0.4 * n.Uniform()) * (kLoopSeconds - 0.5) / count;
        double hz = 900 + 900 * n.Uniform();
        MixInto(s, Sweep(hz, hz * 2.2, 0.05, 0.001, 0.015), At(at), 0.5);
    }
    return s;
}

Mono Drips(uint32_t seed, int count, double echo) {
    Mono s = Reverb(DripVoices(seed, count), echo, 0.0, 2.5);
    s.resize(Samples(kLoopSeconds + kLoopOverlap));
    return s;
}

// The draught at a cave's mouth: a hollow, wandering whistle of air that
// rises and falls with the loop but never drops out.
Mono Draught() {
    Mono s(Samples(kLoopSeconds + kLoopOverlap));
    Noise n(391);
    Biquad band;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = i / static_cast<double>(kRate);
        if (i % 64 == 0) band.Set(BANDPASS, 520 + 200 * LoopSwell(t, 2, 0) + 90 * LoopSwell(t, 3, 1.3), 4);
        double gust = 0.6 + 0.25 * LoopSwell(t, 2, 0.8) + 0.12 * LoopSwell(t, 5, 2.1);
        s[i] = static_cast<float>(band.Run(n.White()) * gust);
    }
    MakeLoop(s, kLoopOverlap);
    return s;
}

// The mouth of a cave: the draught, the cave's low breath and drips whose
// echoes run on round the loop.
Mono Entrance() {
    Mono s = Gain(Draught(), 0.5);
    Mono hum = Shape(LoopTone(73.4, 1), [](double t) { return 0.2 + 0.05 * LoopSwell(t, 2, 0); });
    MixInto(s, hum, 0, 0.6);
    WrapInto(s, Reverb(DripVoices(331, 3), 0.6, 2.0, 2.5), 0, 0.6);
    return s;
}

// A still night: a faint breath of air that never drops out.
Mono NightAir() {
    Mono s(Samples(kLoopSeconds + kLoopOverlap));
    Noise n(371);
    Biquad band;
    band.Set(BANDPASS, 520, 1.5);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = i / static_cast<double>(kRate);
        s[i] = static_cast<float>(band.Run(n.White()) * (0.8 + 0.2 * LoopSwell(t, 1, 0)));
    }
    MakeLoop(s, kLoopOverlap);
    return s;
}

// Many crickets far off: a faint trill that swells and ebbs with the loop,
// so the gaps between the near chirps are never silent.
Mono DistantChorus() {
    Mono s(Samples(kLoopSeconds + kLoopOverlap));
    Noise n(381);
    Biquad band;
    band.Set(BANDPASS, 4500, 6);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = i / static_cast<double>(kRate);
        double trill = std::pow(std::sin(kTwoPi * 14 * t), 2);  // 28 pulses a second
        s[i] = static_cast<float>(band.Run(n.White()) * trill * (0.7 + 0.3 * LoopSwell(t, 3, 0.5)));
    }
    MakeLoop(s, kLoopOverlap);
    return s;
}

Mono Crickets() {
    Mono s(Samples(kLoopSeconds));
    // Each cricket chirps a whole number of times per loop, at a pitch with
    // a whole number of cycles, so the loop's end leads into its start.
    const struct { double hz; int chirps; double offset, gain; } crickets[] = {
        {4300, 15, 0.0, 0.4}, {4650, 11, 0.2, 0.6}, {5000, 9, 0.4, 0.4}};
    for (const auto& c : crickets) {
        double period = kLoopSeconds / c.chirps, hz = LoopHz(c.hz);
        for (size_t i = 0; i < s.size(); ++i) {
            double t = i / static_cast<double>(kRate);
            double cycle = std::fmod(t + c.offset, period);
            // a chirp: three quick pulses at the start of each cycle
            double env = cycle < 0.12 ? std::pow(std::sin(3.14159265 * std::fmod(cycle, 0.04) / 0.04), 2) : 0;
            s[i] += static_cast<float>(std::sin(kTwoPi * hz * t) * env * c.gain);
        }
    }
    MixInto(s, NightAir(), 0, 0.2);
    MixInto(s, DistantChorus(), 0, 0.2);
    return s;
}

Mono Cave() {
    Mono s = Drips(341, 6, 0.9);
    Mono drone = Shape(NoiseBand(kLoopSeconds + kLoopOverlap, 90, 3, 342), [](double t) { return 0.8 + 0.2 * std::sin(kTwoPi * t / 3); });
    MixInto(s, drone, 0, 0.7);
    MakeLoop(s, kLoopOverlap);
    return s;
}

Mono Gold() {
    Mono s(Samples(kLoopSeconds + kLoopOverlap));
    Noise n(351);
    for (int k = 0; k < 22; ++k) {
        double hz = NoteHz(84 + std::floor(n.Uniform() * 5) * 2 + (n.Uniform() < 0.5 ? 0 : 12));
        MixInto(s, Bell(hz, 0.8, 0.25, 0.4), At(n.Uniform() * kLoopSeconds), 0.25);
    }
    s.resize(Samples(kLoopSeconds + kLoopOverlap));
    double pad[] = {60, 64, 67};
    for (double note : pad)
        MixInto(s, Shape(Sweep(LoopHz(NoteHz(note)), LoopHz(NoteHz(note)), kLoopSeconds + kLoopOverlap, 0.5, 1e9, 1),
                         [](double t) { return 0.12 + 0.04 * std::sin(kTwoPi * t / 4); }), 0, 0.5);
    MakeLoop(s, kLoopOverlap);
    return s;
}

}  // namespace

const EffectRecipe kEffects[] = {
    {"bon_treasure", 1, 2, false, Treasure},
    {"bon_life", 2, 1, false, LifeHeartAndHarp},
    {"bon_clock", 3, 2, false, ClockCuckoo},
    {"bon_bomb1", 4, 3, false, [] { return Explosion(1); }},
    {"bon_bomb2", 5, 3, false, [] { return Explosion(2); }},
    {"bon_bomb3", 6, 2, false, [] { return Explosion(3); }},
    {"bon_bomb4", 7, 2, false, [] { return Explosion(4); }},
    {"bon_reso", 8, 2, false, Resonance},
    {"bon_reshuf", 9, 1, false, Reshuffle},
    {"bon_parrot", 10, 2, false, Parrot},
    {"bon_rum", 11, 1, false, Rum},
    {"bon_rum_change", 12, 2, false, RumChange},
    {"bon_push", 13, 2, false, Cannon},
    {"bon_gun", 14, 3, false, Gun},
    {"bon_anc", 15, 1, false, Anchor},
    {"bon_sun", 16, 1, false, SunChime},
    {"bon_coin_blue", 17, 6, false, BlueStar},
    {"bon_coin_gold", 18, 6, false, GoldStar},
    {"bon_key", 19, 3, false, [] { return KeyJingle(403, 1.0); }},
    {"bon_sign", 20, 3, false, SonarPings},
    {"bon_pick", 21, 4, false, PopIntoPouch},
    {"ev_menu_over", 22, 3, false, MenuOver},
    {"ev_menu_click", 23, 3, false, MenuClick},
    {"ev_map_paper", 24, 1, false, Paper},
    {"ev_map_sea", 25, 1, true, Sea},
    {"ev_map_wind", 26, 1, true, Wind},
    {"ev_map_forest", 27, 1, true, Forest},
    {"ev_map_entrance", 28, 1, true, Entrance},
    {"ev_map_cricket", 29, 1, true, Crickets},
    {"ev_map_cave", 30, 1, true, Cave},
    {"ev_map_gold", 31, 1, true, Gold},
    {"ev_map_current", 32, 2, false, Current},
    {"ev_shop_open", 33, 1, false, ShopUnlock},
    {"ev_shop_close", 34, 1, false, ShopLock},
    {"ev_shop_key_take", 35, 2, false, KeyTake},
    {"ev_shop_key_put", 36, 2, false, KeyPut},
    {"ev_shop_key_fail", 37, 2, false, KeyRefused},
    {"ev_shop_star_take", 38, 2, false, StarTake},
    {"ev_shop_star_put", 39, 2, false, StarPut},
    {"ev_shop_star_fail", 40, 2, false, StarRefused},
    {"ev_shop_stars", 41, 2, false, Twinkle},
    {"ev_shop_stars_gold", 42, 2, false, GoldLevelUp},
    {"ev_shop_stars_blue", 43, 2, false, BlueLevelUp},
    {"ev_shop_stars_back", 44, 2, false, LevelBack},
    {"ev_shop_bonus_over", 45, 3, false, ParchmentFlick},
    {"ev_game_hint", 46, 2, false, Hint},
    {"ev_game_click", 47, 4, false, [] { return JewelClick(2093, 411); }},
    {"ev_game_swap", 48, 4, false, GameSwap},
    {"ev_game_collapse", 49, 8, false, Collapse},
    {"ev_game_wrong", 50, 2, false, Wrong},
    {"ev_game_fall", 51, 8, false, Fall},
    {"ev_game_timeout", 52, 2, false, Timeout},
    {"ev_game_bal_pop", 53, 6, false, BubblePop},
    {"ev_game_bal_fill", 54, 4, false, BubbleFill},
    {"complete_level", 55, 1, false,
     [] { return Fanfare({{60, 0, 1}, {64, 1, 1}, {67, 2, 1}, {72, 3, 3}}, 0.14, 0.004, false, 0); }},
    {"complete_stage", 56, 1, false,
     [] { return Fanfare({{67, 0, 1}, {67, 1, 0.5}, {67, 1.5, 0.5}, {72, 2, 2}, {76, 4, 1}, {79, 5, 4}}, 0.16, 0.005, true, -12); }},
    {"complete_game", 57, 1, false,
     [] {
         return Fanfare({{60, 0, 1}, {64, 1, 1}, {67, 2, 1}, {72, 3, 2}, {69, 5, 1}, {72, 6, 1}, {76, 7, 2},
                         {74, 9, 1}, {77, 10, 1}, {79, 11, 5}},
                        0.2, 0.006, true, -5);
     }},
    {"complete_timeisup", 58, 1, false,
     [] { return Fanfare({{67, 0, 1.5}, {66, 1.5, 1.5}, {65, 3, 1.5}, {64, 4.5, 4}}, 0.2, 0.012, false, 0); }},
    {"complete_gameover", 59, 1, false,
     [] { return Fanfare({{62, 0, 2}, {60, 2, 2}, {58, 4, 2}, {57, 6, 1}, {50, 7, 6}}, 0.28, 0.006, false, -12); }},
    {"ev_logo", 60, 1, false, Logo},
};
const int kEffectCount = sizeof(kEffects) / sizeof(kEffects[0]);
