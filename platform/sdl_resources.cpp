#include "platform/sdl_resources.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "diagnostics/log.h"
#define STB_IMAGE_RESIZE_STATIC
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb/stb_image_resize.h>
#include "platform/picture_decode.h"
#include "platform/platform.h"

namespace {

constexpr int MAX_PICTURE_SIDE = 4096;  // pixels; the game's own pictures are at most 1024
// Drawn sizes kept per picture, and in all: a size an animation passes
// through once is dropped again first (least recently drawn).
constexpr int MAX_VARIANTS_PER_PICTURE = 64;   // a glyph sheet has a piece per letter
constexpr size_t MAX_VARIANT_BYTES = size_t(64) << 20;
// Resamplings a frame may start; further new sizes that frame are
// stretched from the picture, so an animation never stalls a frame.
constexpr int MAX_NEW_VARIANTS_PER_FRAME = 12;
constexpr int MAX_VARIANT_SIDE = 4096;
constexpr uint32_t WHITE_TINT = 0xFFFFFF;
// Rendered lines of system-font text kept until their text changes.
constexpr int MAX_TEXT_LINES = 96;

// A picture file decoded once (ARGB), shared by every slot that loads it.
struct PictureSource {
    std::string path;
    SDL_Surface* pixels = nullptr;
    SDL_Surface* owner = nullptr;   // the decoder's surface when pixels lies in it
    bool opaque = false;   // every texel has full alpha
    int users = 0;
};

// The picture (or a piece of it) resampled once to a size it is drawn at.
struct Variant {
    SDL_Rect src{};        // in the slot's texels
    int w = 0, h = 0;      // drawn size
    uint32_t tint = WHITE_TINT;   // RGB the texels are already multiplied by
    SDL_Rect inside{};            // where the texture lies in the drawn size
    SDL_Texture* texture = nullptr;
    uint64_t lastFrame = 0;
};

struct TextureEntry {
    std::string path;
    int width = 0, height = 0, filter = 0;   // the slot's size in texels, as requested
    bool used = false;
    int source = -1;                   // index into the decoded pictures
    SDL_Texture* base = nullptr;       // the picture at its decoded size (stretched draws, quads)
    SDL_Texture* plain = nullptr;      // plain drawing: the picture resized to the slot's size
    std::vector<Variant> variants;
};

struct FontEntry {
    TTF_Font* font = nullptr;
    std::string face;
    int pixelHeight = 0;
    bool bold = false;
};

struct TextLine {
    int font = 0;
    std::string text;
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    uint64_t lastFrame = 0;
};

struct ResourceState {
    SDL_Renderer* renderer = nullptr;
    bool plainDrawing = false;
    std::vector<TextureEntry> textures;   // handle = index + 1
    std::vector<PictureSource> sources;
    std::vector<FontEntry> fonts;         // handle = index + 1
    std::vector<TextLine> textLines;
    size_t variantBytes = 0;
    uint64_t frame = 1;
    int newVariantsThisFrame = 0;
    bool standInsThisFrame = false;   // a draw this frame lacked its drawn size
};

ResourceState rs;

// Premultiplied RGBA in floats, so transparent texels do not bleed their
// colour into the edges of a resized picture.
struct FloatImage {
    int w = 0, h = 0;
    std::vector<float> px;   // 4 per texel
};

FloatImage FromSurface(SDL_Surface* s) {
    FloatImage img;
    img.w = s->w;
    img.h = s->h;
    img.px.resize(size_t(img.w) * img.h * 4);
    for (int y = 0; y < img.h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch;
        for (int x = 0; x < img.w; ++x) {
            uint32_t p;
            std::memcpy(&p, row + x * 4, 4);
            float a = float(p >> 24) / 255.0f;
            float* o = &img.px[(size_t(y) * img.w + x) * 4];
            o[0] = float((p >> 16) & 255) * a;
            o[1] = float((p >> 8) & 255) * a;
            o[2] = float(p & 255) * a;
            o[3] = a;
        }
    }
    return img;
}

// Weights of one output texel over the input: a box over its footprint
// when shrinking, a linear tent when enlarging.
void Weights(int outIndex, int inSize, int outSize, bool nearest, std::vector<std::pair<int, float>>* w) {
    w->clear();
    double scale = double(inSize) / outSize;
    if (nearest) {
        int i = std::min(inSize - 1, int((outIndex + 0.5) * scale));
        w->push_back({i, 1.0f});
        return;
    }
    if (scale > 1) {
        double a = outIndex * scale, b = (outIndex + 1) * scale;
        for (int i = int(std::floor(a)); i < int(std::ceil(b)); ++i) {
            double cover = std::min(b, double(i + 1)) - std::max(a, double(i));
            if (cover > 0) w->push_back({std::min(i, inSize - 1), float(cover / scale)});
        }
        return;
    }
    double centre = (outIndex + 0.5) * scale - 0.5;
    int i0 = int(std::floor(centre));
    double f = centre - i0;
    w->push_back({std::clamp(i0, 0, inSize - 1), float(1 - f)});
    w->push_back({std::clamp(i0 + 1, 0, inSize - 1), float(f)});
}

FloatImage Resample(const FloatImage& in, int w, int h, bool nearest) {
    FloatImage mid;
    mid.w = w;
    mid.h = in.h;
    mid.px.assign(size_t(w) * in.h * 4, 0);
    std::vector<std::pair<int, float>> wt;
    for (int x = 0; x < w; ++x) {
        Weights(x, in.w, w, nearest, &wt);
        for (int y = 0; y < in.h; ++y) {
            float* o = &mid.px[(size_t(y) * w + x) * 4];
            for (auto& [i, k] : wt)
                for (int c = 0; c < 4; ++c) o[c] += in.px[(size_t(y) * in.w + i) * 4 + c] * k;
        }
    }
    FloatImage out;
    out.w = w;
    out.h = h;
    out.px.assign(size_t(w) * h * 4, 0);
    for (int y = 0; y < h; ++y) {
        Weights(y, in.h, h, nearest, &wt);
        float* o = &out.px[size_t(y) * w * 4];
        for (auto& [i, k] : wt) {
            const float* src = &mid.px[size_t(i) * w * 4];
            for (int x = 0; x < w * 4; ++x) o[x] += src[x] * k;
        }
    }
    return out;
}

std::vector<uint32_t> ToArgb(const FloatImage& img) {
    std::vector<uint32_t> out(size_t(img.w) * img.h);
    for (size_t i = 0; i < out.size(); ++i) {
        const float* p = &img.px[i * 4];
        float a = p[3];
        auto channel = [a](float v) {
            return uint32_t(std::clamp(a > 0 ? std::lround(v / a) : 0L, 0L, 255L));
        };
        uint32_t alpha = uint32_t(std::clamp(std::lround(a * 255), 0L, 255L));
        out[i] = (alpha << 24) | (channel(p[0]) << 16) | (channel(p[1]) << 8) | channel(p[2]);
    }
    return out;
}

// The width and height a PNG or JPEG file declares, read from its header
// before anything is decoded; false for other formats or a short header.
bool DeclaredPictureSize(const std::string& path, int* w, int* h) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    uint8_t b[64 * 1024];
    size_t n = std::fread(b, 1, sizeof b, f);
    std::fclose(f);
    auto be16 = [&](size_t i) { return int(b[i]) << 8 | b[i + 1]; };
    auto be32 = [&](size_t i) { return uint32_t(be16(i)) << 16 | uint32_t(be16(i + 2)); };
    static const uint8_t PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (n >= 24 && std::memcmp(b, PNG_SIGNATURE, 8) == 0 && std::memcmp(b + 12, "IHDR", 4) == 0) {
        uint32_t pw = be32(16), ph = be32(20);
        *w = pw > 0x7FFFFFFF ? 0x7FFFFFFF : int(pw);
        *h = ph > 0x7FFFFFFF ? 0x7FFFFFFF : int(ph);
        return true;
    }
    if (n < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
    // JPEG: walk the marker segments to the first frame header (SOFn).
    size_t i = 2;
    while (i + 9 < n) {
        if (b[i] != 0xFF) return false;
        uint8_t marker = b[i + 1];
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            *h = be16(i + 5);
            *w = be16(i + 7);
            return true;
        }
        i += 2 + size_t(be16(i + 2));
    }
    return false;
}

// A picture file may be replaced by anything: one that would take
// hundreds of megabytes to decode and resample is refused with a reason.
bool PictureSizeAllowed(const std::string& path) {
    int w = 0, h = 0;
    if (!DeclaredPictureSize(path, &w, &h) || (w <= MAX_PICTURE_SIDE && h <= MAX_PICTURE_SIDE)) return true;
    WriteRunLog("LoadTexture", path + " is " + std::to_string(w) + " x " + std::to_string(h) +
                                   " pixels; a picture may be at most " + std::to_string(MAX_PICTURE_SIDE) +
                                   " on a side");
    return false;
}

// The old way, kept for plain drawing: the picture resized in floats to
// the slot's size, then stretched by the renderer at every draw.
SDL_Texture* MakePlainTexture(const TextureEntry& e, SDL_Surface* argb) {
    int w = e.width > 0 ? e.width : argb->w, h = e.height > 0 ? e.height : argb->h;
    std::vector<uint32_t> pixels;
    if (w == argb->w && h == argb->h) {
        pixels.resize(size_t(w) * h);
        for (int y = 0; y < h; ++y)
            std::memcpy(&pixels[size_t(y) * w], static_cast<uint8_t*>(argb->pixels) + size_t(y) * argb->pitch,
                        size_t(w) * 4);
    } else {
        pixels = ToArgb(Resample(FromSurface(argb), w, h, e.filter == FILTER_NEAREST));
    }
    SDL_Texture* t = SDL_CreateTexture(rs.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, e.filter == FILTER_NEAREST ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return t;
}

bool AllOpaque(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 255) return false;
    }
    return true;
}

void FreeSourcePixels(PictureSource& s) {
    FreeDecodedPicture(s.pixels);
    if (s.owner) SDL_FreeSurface(s.owner);
    s.pixels = s.owner = nullptr;
}

// The decoder's RGBA rows (R, G, B, A bytes) turned into ARGB8888 where
// they lie, so a picture with transparency costs no second copy; the
// result is a view of the decoder's surface, which stays its owner.
SDL_Surface* SwizzleRgbaInPlace(SDL_Surface* rgba, bool* opaque) {
    uint32_t alphaAll = 0xFF;
    for (int y = 0; y < rgba->h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) {
            uint32_t p = row[x];
            alphaAll &= p >> 24;
            row[x] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
        }
    }
    *opaque = alphaAll == 0xFF;
    return SDL_CreateRGBSurfaceWithFormatFrom(rgba->pixels, rgba->w, rgba->h, 32, rgba->pitch,
                                              SDL_PIXELFORMAT_ARGB8888);
}

// Fills source with the decoded picture as ARGB8888 and whether it is
// opaque; false when it cannot be converted.
bool AdoptDecoded(SDL_Surface* loaded, PictureSource* source) {
    uint32_t format = loaded->format->format;
    if (format == SDL_PIXELFORMAT_ABGR8888) {
        source->pixels = SwizzleRgbaInPlace(loaded, &source->opaque);
        source->owner = source->pixels ? loaded : nullptr;
        if (!source->pixels) SDL_FreeSurface(loaded);
        return source->pixels != nullptr;
    }
    bool hasAlpha = loaded->format->Amask != 0 || SDL_ISPIXELFORMAT_INDEXED(format);
    SDL_Surface* argb = format == SDL_PIXELFORMAT_ARGB8888 ? loaded
                                                           : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb != loaded) SDL_FreeSurface(loaded);
    if (!argb) return false;
    source->pixels = argb;
    // A format without alpha (JPEG, RGB PNG) is opaque without a look.
    source->opaque = !hasAlpha || AllOpaque(argb);
    return true;
}

// Keeps a decoded picture with its first user; its index.
int StoreSource(const std::string& path, PictureSource src) {
    src.path = path;
    src.users = 1;
    for (size_t i = 0; i < rs.sources.size(); ++i)
        if (!rs.sources[i].pixels) {
            rs.sources[i] = src;
            return int(i);
        }
    rs.sources.push_back(src);
    return int(rs.sources.size() - 1);
}

// The decoded picture of a file, decoding it only the first time: PNG and
// JPEG straight into ARGB, other formats (or files our decoder rejects)
// through SDL_image.
int AcquireSource(const std::string& path) {
    for (size_t i = 0; i < rs.sources.size(); ++i)
        if (rs.sources[i].pixels && rs.sources[i].path == path) {
            rs.sources[i].users++;
            return int(i);
        }
    if (!PictureSizeAllowed(path)) return -1;
    PictureSource src;
    src.pixels = DecodePictureArgb(path, MAX_PICTURE_SIDE, &src.opaque);
    if (src.pixels) return StoreSource(path, src);
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return -1;
    if (loaded->w > MAX_PICTURE_SIDE || loaded->h > MAX_PICTURE_SIDE) {
        SDL_FreeSurface(loaded);
        return -1;
    }
    if (!AdoptDecoded(loaded, &src)) return -1;
    return StoreSource(path, src);
}

void ReleaseSource(int index) {
    if (index < 0 || index >= int(rs.sources.size())) return;
    PictureSource& s = rs.sources[index];
    if (--s.users > 0) return;
    FreeSourcePixels(s);
    s = PictureSource();
}

const PictureSource* SourceOf(const TextureEntry& e) {
    if (e.source < 0 || e.source >= int(rs.sources.size()) || !rs.sources[e.source].pixels) return nullptr;
    return &rs.sources[e.source];
}

void DestroyVariant(Variant& v) {
    if (v.texture) {
        SDL_DestroyTexture(v.texture);
        rs.variantBytes -= size_t(v.inside.w) * v.inside.h * 4;
    }
    v.texture = nullptr;
}

// The renderer's textures of a slot go; what they are made from stays.
void DestroySlotTextures(TextureEntry& e) {
    for (Variant& v : e.variants) DestroyVariant(v);
    e.variants.clear();
    if (e.base) SDL_DestroyTexture(e.base);
    if (e.plain) SDL_DestroyTexture(e.plain);
    e.base = e.plain = nullptr;
}

SDL_Texture* UploadTexture(const void* pixels, int w, int h, int pitch, int filter) {
    SDL_Texture* t = SDL_CreateTexture(rs.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, pixels, pitch);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, filter == FILTER_NEAREST ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return t;
}

SDL_Texture* BaseTexture(TextureEntry& e) {
    if (e.base) return e.base;
    const PictureSource* src = SourceOf(e);
    if (!src || !rs.renderer) return nullptr;
    e.base = UploadTexture(src->pixels->pixels, src->pixels->w, src->pixels->h, src->pixels->pitch, e.filter);
    return e.base;
}

// Makes room for bytes more of variants: the least recently drawn go.
void EvictVariantsFor(size_t bytes) {
    while (rs.variantBytes + bytes > MAX_VARIANT_BYTES) {
        Variant* oldest = nullptr;
        for (TextureEntry& e : rs.textures)
            for (Variant& v : e.variants)
                if (v.texture && (!oldest || v.lastFrame < oldest->lastFrame)) oldest = &v;
        if (!oldest) return;
        DestroyVariant(*oldest);
    }
}

// The slot's source rectangle (texels of the slot's size) resampled from
// the decoded picture to w x h pixels; nullptr when it cannot be made.
// Multiplies the colour of every texel by the tint, as the renderer's
// colour modulation would at each draw.
void ApplyTint(std::vector<uint32_t>* px, uint32_t tint) {
    if (tint == WHITE_TINT) return;
    uint32_t m[3] = {tint & 255, (tint >> 8) & 255, (tint >> 16) & 255};
    for (uint32_t& p : *px) {
        uint32_t out = p & 0xFF000000u;
        for (int c = 0; c < 3; ++c) out |= ((((p >> (8 * c)) & 255) * m[c]) / 255) << (8 * c);
        p = out;
    }
}

// The smallest rectangle holding every texel that is not fully
// transparent (1 x 1 at the corner when there is none): only that part is
// kept and copied, the rest would change no pixel.
SDL_Rect VisiblePart(const std::vector<uint32_t>& px, int w, int h) {
    int l = w, r = -1, t = h, b = -1;
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = &px[size_t(y) * w];
        for (int x = 0; x < w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            l = std::min(l, x);
            r = std::max(r, x);
            t = std::min(t, y);
            b = std::max(b, y);
        }
    }
    if (r < 0) return SDL_Rect{0, 0, 1, 1};
    return SDL_Rect{l, t, r - l + 1, b - t + 1};
}

SDL_Texture* ResampleVariant(const TextureEntry& e, const SDL_Rect& src, int w, int h, uint32_t tint,
                             SDL_Rect* inside) {
    const PictureSource* ps = SourceOf(e);
    if (!ps) return nullptr;
    const SDL_Surface* in = ps->pixels;
    std::vector<uint32_t> out(size_t(w) * h);
    // The piece in the decoded picture's texels, and the texels around it
    // that the filter reaches: only those are read.
    double l = double(src.x) / e.width * in->w, r = double(src.x + src.w) / e.width * in->w;
    double t = double(src.y) / e.height * in->h, b = double(src.y + src.h) / e.height * in->h;
    int marginX = int(std::ceil((r - l) / w)) + 2, marginY = int(std::ceil((b - t) / h)) + 2;
    int cl = std::max(0, int(std::floor(l)) - marginX), cr = std::min(in->w, int(std::ceil(r)) + marginX);
    int ct = std::max(0, int(std::floor(t)) - marginY), cb = std::min(in->h, int(std::ceil(b)) + marginY);
    if (cr <= cl || cb <= ct) return nullptr;
    int cw = cr - cl, ch = cb - ct;
    const uint8_t* crop = static_cast<const uint8_t*>(in->pixels) + size_t(ct) * in->pitch + size_t(cl) * 4;
    float s0 = float((l - cl) / cw), s1 = float((r - cl) / cw);
    float t0 = float((t - ct) / ch), t1 = float((b - ct) / ch);
    bool shrinkX = w < r - l, shrinkY = h < b - t;
    auto filter = [&](bool shrink) {
        if (e.filter == FILTER_NEAREST) return STBIR_FILTER_BOX;
        return shrink ? STBIR_FILTER_BOX : STBIR_FILTER_TRIANGLE;
    };
    // ARGB8888 is B, G, R, A in memory: alpha is channel 3, and colours
    // are weighted by it so transparent texels do not bleed into edges.
    // Edges clamp: the picture's own edge, or texels past the filter's reach.
    if (!stbir_resize_region(crop, cw, ch, in->pitch, out.data(), w, h, w * 4, STBIR_TYPE_UINT8, 4, 3, 0,
                             STBIR_EDGE_CLAMP, STBIR_EDGE_CLAMP, filter(shrinkX), filter(shrinkY),
                             STBIR_COLORSPACE_LINEAR, nullptr, s0, t0, s1, t1))
        return nullptr;
    ApplyTint(&out, tint);
    *inside = VisiblePart(out, w, h);
    return UploadTexture(&out[size_t(inside->y) * w + inside->x], inside->w, inside->h, w * 4, e.filter);
}

Variant* FindVariant(TextureEntry& e, const SDL_Rect& src, int w, int h, uint32_t tint) {
    for (Variant& v : e.variants)
        if (v.texture && v.w == w && v.h == h && v.tint == tint && SDL_RectEquals(&v.src, &src)) return &v;
    return nullptr;
}

Variant* MakeVariant(TextureEntry& e, const SDL_Rect& src, int w, int h, uint32_t tint) {
    if (rs.newVariantsThisFrame >= MAX_NEW_VARIANTS_PER_FRAME) {
        rs.standInsThisFrame = true;
        return nullptr;
    }
    EvictVariantsFor(size_t(w) * h * 4);
    SDL_Rect inside;
    SDL_Texture* t = ResampleVariant(e, src, w, h, tint, &inside);
    if (!t) return nullptr;
    rs.newVariantsThisFrame++;
    rs.variantBytes += size_t(inside.w) * inside.h * 4;
    // A full list gives up its least recently drawn size.
    e.variants.erase(std::remove_if(e.variants.begin(), e.variants.end(), [](const Variant& v) { return !v.texture; }),
                     e.variants.end());
    if (int(e.variants.size()) >= MAX_VARIANTS_PER_PICTURE) {
        auto oldest = std::min_element(e.variants.begin(), e.variants.end(),
                                       [](const Variant& a, const Variant& b) { return a.lastFrame < b.lastFrame; });
        DestroyVariant(*oldest);
        e.variants.erase(oldest);
    }
    Variant v;
    v.src = src;
    v.w = w;
    v.h = h;
    v.tint = tint;
    v.inside = inside;
    v.texture = t;
    e.variants.push_back(v);
    return &e.variants.back();
}

TextureEntry* EntryOf(int handle) {
    if (handle <= 0 || handle > int(rs.textures.size()) || !rs.textures[handle - 1].used) return nullptr;
    return &rs.textures[handle - 1];
}

void FreeTextLines() {
    for (TextLine& l : rs.textLines)
        if (l.texture) SDL_DestroyTexture(l.texture);
    rs.textLines.clear();
}

// The Debian font files that stand in for the faces the game asks for.
const char* FontFile(const std::string& face, bool bold) {
    bool verdana = face == "Verdana";
    if (verdana)
        return bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                    : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    return bold ? "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"
                : "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
}

TTF_Font* FontOf(int handle) {
    if (handle <= 0 || handle > int(rs.fonts.size())) return nullptr;
    return rs.fonts[handle - 1].font;
}

std::vector<std::string> TextLines(const char* text) {
    std::vector<std::string> lines(1);
    for (const char* p = text; *p; ++p) {
        if (*p == '\r' || *p == '\n') {
            if (*p == '\r' && p[1] == '\n') ++p;
            lines.emplace_back();
        } else {
            lines.back() += *p;
        }
    }
    return lines;
}

}  // namespace

bool StartResources(std::string* error) {
    int want = IMG_INIT_PNG | IMG_INIT_JPG;
    if ((IMG_Init(want) & want) != want) {
        *error = std::string("cannot start the picture decoder: ") + IMG_GetError();
        return false;
    }
    if (TTF_Init() != 0) {
        *error = std::string("cannot start the font renderer: ") + TTF_GetError();
        return false;
    }
    return true;
}

void StopResources() {
    for (FontEntry& f : rs.fonts)
        if (f.font) TTF_CloseFont(f.font);
    rs.fonts.clear();
    TTF_Quit();
    IMG_Quit();
}

void SetResourceRenderer(SDL_Renderer* renderer) { rs.renderer = renderer; }

void SetPlainDrawing(bool plain) { rs.plainDrawing = plain; }
bool PlainDrawing() { return rs.plainDrawing; }

void NoteFramePresented() {
    rs.frame++;
    rs.newVariantsThisFrame = 0;
    rs.standInsThisFrame = false;
}

bool DrewStandIns() { return rs.standInsThisFrame; }

namespace {

// A tint is baked into a drawn size only when it is a grey (shadows, rims,
// dimmed pictures keep theirs from frame to frame); a changing colour is
// left to the renderer's modulation.
bool Bakeable(uint32_t tint) {
    uint32_t r = (tint >> 16) & 255, g = (tint >> 8) & 255, b = tint & 255;
    return tint != WHITE_TINT && r == g && g == b;
}

Variant* FindOrMakeVariant(TextureEntry& e, const SDL_Rect& src, int w, int h, uint32_t tint) {
    Variant* v = FindVariant(e, src, w, h, tint);
    return v ? v : MakeVariant(e, src, w, h, tint);
}

}  // namespace

bool PictureForDraw(int handle, const SDL_Rect& src, int w, int h, uint32_t tint, PictureDraw* out) {
    TextureEntry* e = EntryOf(handle);
    if (!e || !rs.renderer) return false;
    *out = PictureDraw();
    if (rs.plainDrawing) {
        out->texture = e->plain;
        out->src = src;
        return out->texture != nullptr;
    }
    const PictureSource* ps = SourceOf(*e);
    if (!ps) return false;
    out->opaque = ps->opaque;
    bool sized = w > 0 && h > 0 && w <= MAX_VARIANT_SIDE && h <= MAX_VARIANT_SIDE;
    tint &= WHITE_TINT;
    Variant* v = sized && Bakeable(tint) ? FindOrMakeVariant(*e, src, w, h, tint) : nullptr;
    out->tinted = v != nullptr;
    if (!v && sized) v = FindOrMakeVariant(*e, src, w, h, WHITE_TINT);
    if (v) {
        v->lastFrame = rs.frame;
        out->texture = v->texture;
        out->src = SDL_Rect{0, 0, v->inside.w, v->inside.h};
        out->inside = v->inside;
        out->exact = true;
        return true;
    }
    // No new drawn size to spare this frame: the decoded picture, stretched.
    out->texture = BaseTexture(*e);
    const SDL_Surface* px = ps->pixels;
    double fx = double(px->w) / e->width, fy = double(px->h) / e->height;
    int l = int(std::floor(src.x * fx)), t = int(std::floor(src.y * fy));
    int r = std::max(l + 1, int(std::ceil((src.x + src.w) * fx)));
    int b = std::max(t + 1, int(std::ceil((src.y + src.h) * fy)));
    out->src = SDL_Rect{l, t, std::min(r, px->w) - l, std::min(b, px->h) - t};
    return out->texture != nullptr;
}

SDL_Texture* QuadTexture(int handle) {
    TextureEntry* e = EntryOf(handle);
    if (!e) return nullptr;
    return rs.plainDrawing ? e->plain : BaseTexture(*e);
}

bool PictureSize(int handle, int* w, int* h) {
    TextureEntry* e = EntryOf(handle);
    if (!e) return false;
    *w = e->width;
    *h = e->height;
    return true;
}

int LoadTextureFromFile(const char* path, int width, int height, int filter) {
    if (!rs.renderer) return 0;
    TextureEntry e;
    e.path = path;
    e.filter = filter;
    e.source = AcquireSource(e.path);
    if (e.source < 0) return 0;
    const SDL_Surface* px = rs.sources[e.source].pixels;
    e.width = width > 0 ? width : px->w;
    e.height = height > 0 ? height : px->h;
    if (rs.plainDrawing) {
        e.plain = MakePlainTexture(e, rs.sources[e.source].pixels);
        if (!e.plain) {
            ReleaseSource(e.source);
            return 0;
        }
    }
    e.used = true;
    for (size_t i = 0; i < rs.textures.size(); ++i) {
        if (!rs.textures[i].used) {
            rs.textures[i] = e;
            return int(i + 1);
        }
    }
    rs.textures.push_back(e);
    return int(rs.textures.size());
}

void FreeTextureHandle(int handle) {
    TextureEntry* e = EntryOf(handle);
    if (!e) return;
    DestroySlotTextures(*e);
    ReleaseSource(e->source);
    *e = TextureEntry();
}

void ReleaseRendererResources() {
    for (TextureEntry& e : rs.textures) DestroySlotTextures(e);
    rs.textures.clear();
    for (PictureSource& s : rs.sources) FreeSourcePixels(s);
    rs.sources.clear();
    rs.variantBytes = 0;
    FreeTextLines();
}

void DestroyRendererKeepingCatalogue() {
    for (TextureEntry& e : rs.textures) DestroySlotTextures(e);
    rs.variantBytes = 0;
    FreeTextLines();
}

// The decoded pictures stayed: only plain drawing needs its textures now;
// drawn sizes are made again as they are drawn.
void ReloadAllTextures() {
    if (!rs.plainDrawing) return;
    for (TextureEntry& e : rs.textures)
        if (e.used && SourceOf(e)) e.plain = MakePlainTexture(e, rs.sources[e.source].pixels);
}

// A font asked for again (after every display reset) is the one made before.
int CreateSystemFont(const char* face, int pixelHeight, bool bold) {
    pixelHeight = std::max(4, pixelHeight);
    for (size_t i = 0; i < rs.fonts.size(); ++i) {
        const FontEntry& e = rs.fonts[i];
        if (e.face == face && e.pixelHeight == pixelHeight && e.bold == bold) return int(i + 1);
    }
    TTF_Font* f = TTF_OpenFont(FontFile(face, bold), pixelHeight);
    if (!f) return 0;
    rs.fonts.push_back(FontEntry{f, face, pixelHeight, bold});
    return int(rs.fonts.size());
}

void MeasureSystemText(int font, const char* text, int* width, int* height) {
    *width = *height = 0;
    TTF_Font* f = FontOf(font);
    if (!f) return;
    std::vector<std::string> lines = TextLines(text);
    for (const std::string& line : lines) {
        int w = 0, h = 0;
        if (!line.empty()) TTF_SizeUTF8(f, line.c_str(), &w, &h);
        *width = std::max(*width, w);
    }
    *height = int(lines.size()) * TTF_FontLineSkip(f);
}

namespace {

// One line of text rendered white; the colour is applied at the draw. A
// line drawn again is the texture made before, until the text changes.
TextLine* RenderedLine(int font, TTF_Font* f, const std::string& line) {
    if (!rs.plainDrawing)
        for (TextLine& l : rs.textLines)
            if (l.font == font && l.text == line && l.texture) {
                l.lastFrame = rs.frame;
                return &l;
            }
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(rs.renderer, s);
    TextLine fresh{font, line, t, s->w, s->h, rs.frame};
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    if (int(rs.textLines.size()) >= MAX_TEXT_LINES) {
        auto oldest = std::min_element(rs.textLines.begin(), rs.textLines.end(),
                                       [](const TextLine& a, const TextLine& b) { return a.lastFrame < b.lastFrame; });
        SDL_DestroyTexture(oldest->texture);
        rs.textLines.erase(oldest);
    }
    rs.textLines.push_back(fresh);
    return &rs.textLines.back();
}

}  // namespace

void DrawSystemText(int font, const char* text, int left, int top, int right, int bottom, unsigned argb,
                    int align) {
    TTF_Font* f = FontOf(font);
    if (!f || !rs.renderer) return;
    std::vector<std::string> lines = TextLines(text);
    int skip = TTF_FontLineSkip(f);
    int blockH = int(lines.size()) * skip;
    int y = (align & TEXT_VCENTRE) ? top + (bottom - top - blockH) / 2 : top;
    for (const std::string& line : lines) {
        TextLine* l = line.empty() ? nullptr : RenderedLine(font, f, line);
        if (l) {
            int x = left;
            if (align & TEXT_CENTRE) x = left + (right - left - l->w) / 2;
            else if (align & TEXT_RIGHT) x = right - l->w;
            SDL_Rect dst{x, y, l->w, l->h};
            SDL_SetTextureColorMod(l->texture, (argb >> 16) & 255, (argb >> 8) & 255, argb & 255);
            SDL_SetTextureAlphaMod(l->texture, argb >> 24);
            SDL_RenderCopy(rs.renderer, l->texture, nullptr, &dst);
            // Plain drawing keeps nothing from one frame to the next.
            if (rs.plainDrawing) {
                SDL_DestroyTexture(l->texture);
                rs.textLines.pop_back();
            }
        }
        y += skip;
    }
}
