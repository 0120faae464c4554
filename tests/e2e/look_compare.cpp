// look_compare A.png B.png [MEAN [SHARE]]: compares two screenshots of the
// same size. Prints the mean difference per channel (0..255) and the share
// of pixels where some channel differs by more than 48; fails (status 1)
// when the mean exceeds MEAN (default 3) or the share exceeds SHARE
// (default 0.01), and with status 2 when a picture cannot be read or the
// sizes differ.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int FAR_APART = 48;

SDL_Surface* LoadArgb(const char* path) {
    SDL_Surface* s = IMG_Load(path);
    if (!s) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return argb;
}

uint32_t Pixel(const SDL_Surface* s, int x, int y) {
    uint32_t p;
    std::memcpy(&p, static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch + size_t(x) * 4, 4);
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: look_compare A.png B.png [MEAN [SHARE]]\n");
        return 2;
    }
    double maxMean = argc > 3 ? std::atof(argv[3]) : 3.0;
    double maxShare = argc > 4 ? std::atof(argv[4]) : 0.01;
    SDL_Surface* a = LoadArgb(argv[1]);
    SDL_Surface* b = LoadArgb(argv[2]);
    if (!a || !b || a->w != b->w || a->h != b->h) {
        std::fprintf(stderr, "look_compare: cannot compare %s and %s\n", argv[1], argv[2]);
        return 2;
    }
    double sum = 0;
    long far = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            uint32_t p = Pixel(a, x, y), q = Pixel(b, x, y);
            int worst = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                int d = std::abs(int((p >> shift) & 255) - int((q >> shift) & 255));
                sum += d;
                if (d > worst) worst = d;
            }
            if (worst > FAR_APART) far++;
        }
    double pixels = double(a->w) * a->h;
    double mean = sum / (pixels * 3), share = far / pixels;
    std::printf("look_compare %s: mean %.3f, share far apart %.5f\n", argv[2], mean, share);
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    return mean <= maxMean && share <= maxShare ? 0 : 1;
}
