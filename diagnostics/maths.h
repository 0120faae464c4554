// The game's one value of pi and the small numeric helpers every folder
// shares.
#pragma once

constexpr double PI = 3.14159265358979323846;
constexpr double DEGREE = PI / 180;  // one degree in radians

// sgn(x): -1, 0 or 1.
inline double Sgn(double x) { return (x > 0) - (x < 0); }
