// PNG and JPEG files decoded straight into ARGB8888 surfaces, the form
// every picture is drawn from: no second copy in another pixel order.
#pragma once

#include <string>

struct SDL_Surface;

// The picture of a PNG or JPEG file as an ARGB8888 surface (the caller
// frees it with FreeDecodedPicture) and whether every texel is opaque; nullptr for another format
// or a file the decoder rejects (the caller may try SDL_image). Pictures
// wider or taller than maxSide are rejected.
SDL_Surface* DecodePictureArgb(const std::string& path, int maxSide, bool* opaque);

// Frees a surface DecodePictureArgb made (any other surface too).
void FreeDecodedPicture(SDL_Surface* s);
