// The benchmark's bare references, measured on the same renderer the game
// uses headless: what decoding every picture costs with nothing else done,
// and what a frame of one opaque background and 300 alpha sprites drawn
// 1:1 costs. The game's own figures are given as ratios against these.
#pragma once

#include <string>

struct BareReference {
    int pictures = 0;         // picture files decoded
    double decodeCpuMs = 0;   // processor time of decoding them all once
    double frameCpuMs = 0;    // processor time of one bare frame
    int width = 0, height = 0;
};

// Needs the SDL platform installed (headless is enough); false with
// *error set when a picture or the renderer is missing.
bool MeasureBareReference(const std::string& installDir, int width, int height, int frames, BareReference* out,
                          std::string* error);
