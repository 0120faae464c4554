// The back buffer on the window or the screen: scaled by one factor to fit,
// centred, with dark bars beside (or above and below) it; and the way back
// from a point of the window to back-buffer pixels through the same fit,
// so a click lands on what is drawn under it.
#pragma once

#include <algorithm>
#include <cmath>

// Where the picture stands in the output, in output pixels.
struct PictureBox {
    int left = 0, top = 0, width = 0, height = 0;
};

// The box of a picW x picH picture fitted into an outW x outH output.
inline PictureBox FitPicture(int picW, int picH, int outW, int outH) {
    if (picW <= 0 || picH <= 0 || outW <= 0 || outH <= 0) return PictureBox{0, 0, outW, outH};
    double scale = std::min(double(outW) / picW, double(outH) / picH);
    int w = int(std::lround(picW * scale)), h = int(std::lround(picH * scale));
    return PictureBox{(outW - w) / 2, (outH - h) / 2, w, h};
}

// The picture pixel under output point (x, y); a point on a bar gives a
// pixel outside 0..picW-1 or 0..picH-1.
inline void OutputToPicture(const PictureBox& box, int picW, int picH, double x, double y, int* px, int* py) {
    if (box.width <= 0 || box.height <= 0) {
        *px = *py = -1;
        return;
    }
    *px = int(std::floor((x - box.left) * picW / box.width));
    *py = int(std::floor((y - box.top) * picH / box.height));
}
