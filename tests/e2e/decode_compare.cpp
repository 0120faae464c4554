// decode_compare GAME_DIR WORK_DIR: the game's own decoder against
// SDL_image. Every PNG and JPEG under GAME_DIR must decode to the same
// ARGB texels (and the same opaque flag) both ways; the forms the game's
// pictures do not use (palette, grey, 16-bit, RGB without alpha,
// interlaced) are written by libpng into WORK_DIR and compared too; and
// damaged files (cut short, garbage after the signature, too large) must
// be rejected without a crash (a JPEG cut short is read as SDL_image reads
// it). Status 1 on a difference.
#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/picture_decode.h"

namespace fs = std::filesystem;

namespace {

// Counts every reported difference; main's exit status is 1 whenever it is nonzero.
int failures = 0;

// Reports and counts but does not stop, so one run lists every picture that differs.
void Fail(const std::string& what) {
    std::fprintf(stderr, "decode_compare: %s\n", what.c_str());
    ++failures;
}

// Compares row by row through each surface's own pitch, since rows may carry padding past w * 4
// bytes; only the first w * 4 bytes of each row are compared, one 4-byte texel per pixel.
bool SameTexels(const SDL_Surface* a, const SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const uint8_t*>(a->pixels) + size_t(y) * a->pitch,
                        static_cast<const uint8_t*>(b->pixels) + size_t(y) * b->pitch, size_t(a->w) * 4) != 0)
            return false;
    return true;
}

// In ARGB8888 read as a 32-bit word, alpha is the top byte, so any texel with alpha below 255
// makes the picture not opaque; a picture with no rows counts as opaque.
bool Opaque(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            uint32_t p;
            std::memcpy(&p, static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch + size_t(x) * 4, 4);
            if ((p >> 24) != 255) return false;
        }
    return true;
}

void CompareWithSdlImage(const std::string& path) {
    bool opaque = false;
    SDL_Surface* ours = DecodePictureArgb(path, 4096, &opaque);
    SDL_Surface* loaded = IMG_Load(path.c_str());
    // SDL_image's surface is converted to ARGB8888 so its byte layout matches the game decoder's
    // before SameTexels compares them; both the loaded and converted surfaces are freed below.
    SDL_Surface* theirs = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    // When either side fails to decode, the message names the side that failed; when both fail it
    // reads "not decoded".
    if (!ours || !theirs)
        Fail(path + (ours ? ": SDL_image cannot read it" : ": not decoded"));
    else if (!SameTexels(ours, theirs))
        Fail(path + ": texels differ from SDL_image's");
    else if (opaque != Opaque(theirs))
        Fail(path + ": wrong opaque flag");
    FreeDecodedPicture(ours);
    if (theirs) SDL_FreeSurface(theirs);
    if (loaded) SDL_FreeSurface(loaded);
}

// A 37 x 23 PNG of the given form with a pattern in every channel.
void WritePng(const std::string& path, int colourType, int bitDepth, bool interlaced) {
    const int w = 37, h = 23;
    FILE* f = std::fopen(path.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports a write error by jumping back here; the struct is destroyed and the file
    // closed, leaving whatever was written, which main still hands to CompareWithSdlImage.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, w, h, bitDepth, colourType, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The palette has 16 colours; the tRNS alphas give the first four entries alpha 0, 60, 120 and
    // 180 and the rest 255, so the palette forms also test transparency.
    if (colourType == PNG_COLOR_TYPE_PALETTE) {
        png_color palette[16];
        png_byte alpha[16];
        for (int i = 0; i < 16; ++i) {
            palette[i] = png_color{png_byte(i * 16), png_byte(255 - i * 9), png_byte(i * 7)};
            alpha[i] = png_byte(i < 4 ? i * 60 : 255);
        }
        png_set_PLTE(png, info, palette, 16);
        png_set_tRNS(png, info, alpha, 16, nullptr);
    }
    png_write_info(png, info);
    int channels = png_get_channels(png, info);
    size_t rowBytes = png_get_rowbytes(png, info);
    std::vector<png_byte> row(rowBytes);
    // For Adam7 this returns 7 passes, otherwise 1; every pass writes all h rows and libpng keeps
    // only the pixels that belong to that pass.
    int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < h; ++y) {
            // Byte i of row y is (i * 29 + y * 13 + channels) & 255; for example i = 1, y = 2 and
            // 4 channels give 29 + 26 + 4 = 59.
            for (size_t i = 0; i < rowBytes; ++i) row[i] = png_byte((i * 29 + size_t(y) * 13 + size_t(channels)) & 255);
            if (colourType == PNG_COLOR_TYPE_PALETTE)
                for (size_t i = 0; i < rowBytes; ++i) row[i] &= bitDepth == 8 ? 0x0F : 0xFF;
            png_write_row(png, row.data());
        }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
}

std::vector<char> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const char* data, size_t size) {
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is decoded.
    std::ofstream(path, std::ios::binary).write(data, std::streamsize(size));
}

// Only a successful decode is a failure; a null result is the expected outcome.
void ExpectRejected(const std::string& path, const std::string& what) {
    bool opaque = false;
    SDL_Surface* s = DecodePictureArgb(path, 4096, &opaque);
    if (s) Fail(what + " was decoded");
    FreeDecodedPicture(s);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: decode_compare GAME_DIR WORK_DIR\n");
        return 2;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    std::string png, jpg;
    int pictures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(argv[1])) {
        std::string p = entry.path().string(), ext = entry.path().extension().string();
        if (ext != ".png" && ext != ".jpg") continue;
        CompareWithSdlImage(p);
        (ext == ".png" ? png : jpg) = p;
        ++pictures;
    }
    if (png.empty() || jpg.empty()) Fail("no PNG or JPEG under the game folder");

    struct Form {
        const char* name;
        int colourType, bitDepth;
        bool interlaced;
    } forms[] = {{"palette", PNG_COLOR_TYPE_PALETTE, 8, false},   {"palette4", PNG_COLOR_TYPE_PALETTE, 4, false},
                 {"grey", PNG_COLOR_TYPE_GRAY, 8, false},         {"grey-alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false},
                 {"rgb", PNG_COLOR_TYPE_RGB, 8, false},           {"rgba16", PNG_COLOR_TYPE_RGB_ALPHA, 16, false},
                 {"rgba-interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true}};
    for (const Form& f : forms) {
        std::string path = std::string(argv[2]) + "/" + f.name + ".png";
        WritePng(path, f.colourType, f.bitDepth, f.interlaced);
        CompareWithSdlImage(path);
    }

    for (const std::string& good : {png, jpg}) {
        std::vector<char> bytes = ReadAll(good);
        std::string base = std::string(argv[2]) + "/damaged" + fs::path(good).extension().string();
        // The copy keeps only the first half of the original's bytes.
        WriteAll(base, bytes.data(), bytes.size() / 2);
        // A JPEG cut short decodes with grey below the cut, as SDL_image has it.
        if (good == jpg)
            CompareWithSdlImage(base);
        else
            ExpectRejected(base, good + " cut in half");
        // Keeps the first 16 bytes, so the file still starts like a valid picture, then appends
        // 4096 bytes of the pattern i * 131 + 7, rewriting the same damaged file.
        std::vector<char> garbage(bytes.begin(), bytes.begin() + 16);
        for (int i = 0; i < 4096; ++i) garbage.push_back(char(i * 131 + 7));
        WriteAll(base, garbage.data(), garbage.size());
        ExpectRejected(base, good + " with garbage after its start");
    }
    bool opaque = false;
    // With a limit of 8 in place of 4096, the same PNG must be rejected.
    SDL_Surface* small = DecodePictureArgb(png, 8, &opaque);
    if (small) Fail("a picture larger than the limit was decoded");
    FreeDecodedPicture(small);

    // The number of written forms is taken from the array's size, so adding a form needs no other
    // change.
    std::printf("decode_compare: %d pictures, %zu written forms, %s\n", pictures, sizeof forms / sizeof forms[0],
                failures ? "FAILED" : "ok");
    return failures ? 1 : 0;
}
