/*
 * Measures two processor-time baselines on SDL's software renderer: decoding every PNG or JPEG
 * under the install's 256, red and fonts folders once, and drawing one frame of a background plus
 * 300 blended sprites. MeasureBareReference decodes the pictures first. It then builds a renderer
 * whose draws go to a target texture of the requested size, prepares both textures at their final
 * size with ScaledTexture, and times MeasureBareFrames. Times come from the process CPU clock, so
 * waiting is not counted. Every SDL object it creates is freed before returning, whether it
 * succeeds or fails.
 */
#include "platform/sdl_bench.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <vector>

namespace {

constexpr int BARE_SPRITES = 300;
constexpr int BARE_SPRITE_SIDE = 90;

// Seconds and nanoseconds as milliseconds: tv_sec 2 and tv_nsec 500000 give 2000.5.
double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

bool IsPictureFile(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    // Lowercased first so ".PNG" and ".JPG" match too.
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

// Every picture the game may load: the texture, screen and glyph folders.
std::vector<std::string> PictureFiles(const std::string& installDir) {
    std::vector<std::string> files;
    for (const char* folder : {"256", "red", "fonts"}) {
        // A missing folder sets ec and is skipped; an error while iterating ends that folder only.
        std::error_code ec;
        std::filesystem::recursive_directory_iterator it(installDir + "/" + folder, ec), end;
        for (; !ec && it != end; it.increment(ec))
            if (it->is_regular_file(ec) && IsPictureFile(it->path())) files.push_back(it->path().string());
    }
    // Sorted so the decode order is the same on every run.
    std::sort(files.begin(), files.end());
    return files;
}

// A picture decoded and brought to w x h once, as a texture of the renderer.
SDL_Texture* ScaledTexture(SDL_Renderer* r, const std::string& path, int w, int h, SDL_BlendMode blend) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return nullptr;
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* t = nullptr;
    if (sized) {
        // With no blending, the scaled copy carries the source alpha as it is instead of blending
        // onto the zeroed surface.
        SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(argb, nullptr, sized, nullptr);
        t = SDL_CreateTextureFromSurface(r, sized);
        SDL_FreeSurface(sized);
    }
    SDL_FreeSurface(argb);
    if (t) SDL_SetTextureBlendMode(t, blend);
    return t;
}

double MeasureBareFrames(SDL_Renderer* r, SDL_Texture* background, SDL_Texture* sprite, int width, int height,
                         int frames) {
    // A width of 800 gives 8 columns; it is at least 1 so the division and modulo below stay
    // valid.
    int columns = std::max(1, width / BARE_SPRITE_SIDE);
    double start = ProcessCpuMs();
    for (int f = 0; f < frames; ++f) {
        SDL_RenderCopy(r, background, nullptr, nullptr);
        for (int i = 0; i < BARE_SPRITES; ++i) {
            // Sprites overlap a little, as jewels on the board do, and move
            // by a pixel a frame so nothing is drawn twice alike.
            int x = (i % columns) * (BARE_SPRITE_SIDE - 8) + f % 7;
            // Rows step 70 pixels and wrap inside height minus 90: at height 600, row 1 gives y
            // 70. The max keeps the modulo positive when height is 90 or less.
            int y = (i / columns) * (BARE_SPRITE_SIDE - 20) % std::max(1, height - BARE_SPRITE_SIDE);
            SDL_Rect dst{x, y, BARE_SPRITE_SIDE, BARE_SPRITE_SIDE};
            SDL_RenderCopy(r, sprite, nullptr, &dst);
        }
        // Nothing is presented, so the flush makes the queued copies run inside the timed loop.
        SDL_RenderFlush(r);
    }
    // Dividing by at least 1 keeps zero frames from dividing by zero.
    return (ProcessCpuMs() - start) / std::max(1, frames);
}

}  // namespace

bool MeasureBareReference(const std::string& installDir, int width, int height, int frames, BareReference* out,
                          std::string* error) {
    *out = BareReference();
    out->width = width;
    out->height = height;
    std::vector<std::string> files = PictureFiles(installDir);
    double start = ProcessCpuMs();
    for (const std::string& f : files) {
        SDL_Surface* s = IMG_Load(f.c_str());
        // Files that fail to decode are not counted, though their time is.
        if (!s) continue;
        out->pictures++;
        SDL_FreeSurface(s);
    }
    out->decodeCpuMs = ProcessCpuMs() - start;

    // The small surface only hosts the software renderer; every draw goes to the target texture.
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = screen ? SDL_CreateSoftwareRenderer(screen) : nullptr;
    SDL_Texture* target =
        r ? SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height) : nullptr;
    SDL_Texture* background = nullptr;
    SDL_Texture* sprite = nullptr;
    if (target) {
        SDL_SetRenderTarget(r, target);
        background = ScaledTexture(r, installDir + "/red/bg/back1.jpg", width, height, SDL_BLENDMODE_NONE);
        sprite = ScaledTexture(r, installDir + "/256/blue1-new.png", BARE_SPRITE_SIDE, BARE_SPRITE_SIDE,
                               SDL_BLENDMODE_BLEND);
    }
    bool ok = background && sprite;
    if (ok)
        out->frameCpuMs = MeasureBareFrames(r, background, sprite, width, height, frames);
    else
        *error = std::string("bare reference: ") + (r ? "a picture is missing" : SDL_GetError());
    if (sprite) SDL_DestroyTexture(sprite);
    if (background) SDL_DestroyTexture(background);
    if (target) SDL_DestroyTexture(target);
    if (r) SDL_DestroyRenderer(r);
    if (screen) SDL_FreeSurface(screen);
    return ok;
}
