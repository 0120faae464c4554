/*
 * Decodes PNG or JPEG files into ARGB8888 SDL surfaces. DecodePictureArgb reads the first eight
 * bytes, rewinds, and hands the open file to the decoder that matches. Each decoder rejects sizes
 * above maxSide before it allocates, then writes rows straight into a surface from NewArgbSurface.
 * On a library error, control longjmps back into the decoder, which frees what it made and returns
 * nullptr. Every result must go back through FreeDecodedPicture, which unmaps the large surfaces.
 */
#include "platform/picture_decode.h"

#include <SDL.h>
#include <jpeglib.h>
#include <png.h>

#include <sys/mman.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Closes the file when DecodePictureArgb returns, on every path, including after a decoder's
// longjmp has already unwound inside the decoder.
struct OpenFile {
    FILE* f = nullptr;
    explicit OpenFile(const std::string& path) : f(std::fopen(path.c_str(), "rb")) {}
    ~OpenFile() {
        if (f) std::fclose(f);
    }
};

// Pictures of this many bytes or more get memory of their own, with every
// page made in one call: the system then need not stop at each page as
// the decoder first writes it.
constexpr size_t MAPPED_PICTURE_BYTES = size_t(256) << 10;

// Small pictures use SDL's own allocation. At the limit, for example 256x256x4 = 262144 bytes, the
// pixels are mapped instead, with a pitch of exactly w*4. The surface is built over memory it does
// not own, and its userdata records the length to unmap.
SDL_Surface* NewArgbSurface(int w, int h) {
    size_t bytes = size_t(w) * size_t(h) * 4;
    if (bytes < MAPPED_PICTURE_BYTES) return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (pixels == MAP_FAILED) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        munmap(pixels, bytes);
        return nullptr;
    }
    s->userdata = reinterpret_cast<void*>(bytes);   // the mapping's size, for the free
    return s;
}

// ANDs the alpha byte of every pixel, so one pixel at 0xFE clears bit 0 and makes the answer
// false. An empty surface gives true.
bool AllOpaqueArgb(const SDL_Surface* s) {
    uint32_t alphaAll = 0xFF;
    for (int y = 0; y < s->h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) alphaAll &= row[x] >> 24;
    }
    return alphaAll == 0xFF;
}

// PNG.

void PngError(png_structp png, png_const_charp) { std::longjmp(png_jmpbuf(png), 1); }
// Warnings are dropped, so only PngError ends a decode.
void PngWarning(png_structp, png_const_charp) {}

// The checksums are not verified: a damaged stream still fails to
// inflate, and a flipped bit in a picture only shows as a wrong texel.
// Every form of PNG comes out as 8-bit B, G, R, A bytes (ARGB8888 here).
SDL_Surface* DecodePng(FILE* f, int maxSide) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (!png) return nullptr;
    png_infop info = png_create_info_struct(png);
    // Volatile, because these are assigned after setjmp and the error path reads them after a
    // longjmp.
    SDL_Surface* volatile surface = nullptr;
    png_bytep* volatile rows = nullptr;
    // setjmp returns nonzero when PngError jumps back, and that path frees whatever exists so far.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        std::free(rows);
        FreeDecodedPicture(surface);
        return nullptr;
    }
    png_init_io(png, f);
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#ifdef PNG_IGNORE_ADLER32
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_read_info(png, info);
    png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    // png_error reaches PngError, which longjmps to the cleanup path, so nothing is allocated for
    // a picture that is too large.
    if (w == 0 || h == 0 || w > png_uint_32(maxSide) || h > png_uint_32(maxSide)) png_error(png, "size");
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    // Lets png_read_image assemble the passes of an interlaced file into whole rows.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // After the transforms, a row must hold exactly four bytes per pixel to fit the surface.
    // Anything else is rejected.
    if (png_get_rowbytes(png, info) != size_t(w) * 4) png_error(png, "row size");
    surface = NewArgbSurface(int(w), int(h));
    rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * h));
    if (!surface || !rows) png_error(png, "memory");
    // Each row pointer follows the surface pitch, so libpng writes into the surface with no copy.
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = static_cast<png_bytep>(surface->pixels) + size_t(y) * surface->pitch;
    png_read_image(png, rows);
    png_destroy_read_struct(&png, &info, nullptr);
    std::free(rows);
    return surface;
}

// JPEG.

struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// err.mgr is the first member of JpegError, so the error pointer cast back to JpegError reaches
// the jump buffer.
void JpegFail(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1); }
void JpegMessage(j_common_ptr) {}

// Decoded by libjpeg-turbo straight into B, G, R, A bytes.
SDL_Surface* DecodeJpeg(FILE* f, int maxSide) {
    jpeg_decompress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegFail;
    err.mgr.output_message = JpegMessage;
    SDL_Surface* volatile surface = nullptr;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        FreeDecodedPicture(surface);
        return nullptr;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, f);
    jpeg_read_header(&cinfo, TRUE);
    if (cinfo.image_width == 0 || cinfo.image_height == 0 || cinfo.image_width > JDIMENSION(maxSide) ||
        cinfo.image_height > JDIMENSION(maxSide))
        JpegFail(reinterpret_cast<j_common_ptr>(&cinfo));
    // CMYK and other spaces are left to SDL_image.
    if (cinfo.jpeg_color_space != JCS_YCbCr && cinfo.jpeg_color_space != JCS_GRAYSCALE &&
        cinfo.jpeg_color_space != JCS_RGB)
        JpegFail(reinterpret_cast<j_common_ptr>(&cinfo));
    // A libjpeg-turbo extension that gives four bytes per pixel, which the output_components check
    // confirms.
    cinfo.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&cinfo);
    surface = NewArgbSurface(int(cinfo.output_width), int(cinfo.output_height));
    if (!surface || cinfo.output_components != 4) JpegFail(reinterpret_cast<j_common_ptr>(&cinfo));
    while (cinfo.output_scanline < cinfo.output_height) {
        // Reads one scanline at a time into the surface row at output_scanline.
        JSAMPROW row = static_cast<JSAMPROW>(surface->pixels) + size_t(cinfo.output_scanline) * surface->pitch;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return surface;
}

}  // namespace

void FreeDecodedPicture(SDL_Surface* s) {
    if (!s) return;
    if ((s->flags & SDL_PREALLOC) && s->userdata) munmap(s->pixels, reinterpret_cast<size_t>(s->userdata));
    SDL_FreeSurface(s);
}

SDL_Surface* DecodePictureArgb(const std::string& path, int maxSide, bool* opaque) {
    OpenFile file(path);
    if (!file.f) return nullptr;
    unsigned char magic[8] = {};
    // A PNG needs all eight signature bytes and a JPEG only the first three. The rewind lets each
    // decoder read from the start.
    size_t n = std::fread(magic, 1, sizeof magic, file.f);
    std::rewind(file.f);
    SDL_Surface* s = nullptr;
    if (n == 8 && png_sig_cmp(magic, 0, 8) == 0) {
        s = DecodePng(file.f, maxSide);
        if (s) *opaque = AllOpaqueArgb(s);
    } else if (n >= 3 && magic[0] == 0xFF && magic[1] == 0xD8 && magic[2] == 0xFF) {
        s = DecodeJpeg(file.f, maxSide);
        *opaque = true;
    }
    return s;
}
