// The window, the renderer with its back buffer, drawing, presenting,
// screen copies, screenshots and input on SDL2.
#include "platform/sdl_platform.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "diagnostics/log.h"
#include "diagnostics/maths.h"
#include "platform/letterbox.h"
#include "platform/platform.h"
#include "platform/sdl_resources.h"

namespace {

// Sprites fainter than this alpha are not drawn.
constexpr uint32_t MIN_VISIBLE_ALPHA = 2;
// A frame that changed over less than this share of the screen redraws
// only the changed part.
constexpr double MAX_PARTIAL_SHARE = 0.6;
constexpr size_t MAX_QUEUED_DRAWS = 65536;

struct SdlState {
    SdlPlatformOptions options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* headlessSurface = nullptr;   // the software renderer's output when headless
    SDL_Texture* backBuffer = nullptr;
    SDL_Texture* slots[MAX_SCREEN_SLOTS] = {};
    // Saved screens released for a reset: a slot made again after it gets
    // its picture back, scaled to the new size, so a dialog or tip open
    // during a switch to or from full screen keeps what lay behind it.
    SDL_Texture* releasedSlots[MAX_SCREEN_SLOTS] = {};
    DeviceParams device;
    int deviceStatus = DEVICE_ABSENT;
    bool rendererLost = false;   // the renderer lost its textures: rebuild them at reset
    bool vsyncActive = false;    // the present waits for the display
    bool clipActive = false;     // a partial frame: draws are clipped to what changed
    SDL_Rect clipArea{0, 0, 0, 0};
    // The software renderer draws into the window's own surface, and a
    // present may send the window just the part of it that changed.
    bool windowSurface = false;
    bool framePartial = false;   // this frame redrew only frameArea of the back buffer
    SDL_Rect frameArea{0, 0, 0, 0};
    bool clearPending = false;   // a clear not yet done (see FlushClear)
    uint32_t clearColour = 0;
    SDL_Rect pointerArea{0, 0, 0, 0};   // full screen keeps the pointer on the picture (window pixels)
    // The last outer size reported and the client size it went with.
    int reportedOuterW = -1, reportedOuterH = -1, reportedClientW = 0, reportedClientH = 0;
    uint32_t frame = FRAME_TITLEBAR | FRAME_CONTROLBOX;
    // The window as a headless run keeps it: sizes and flags only.
    int fakeW = 640, fakeH = 480, fakeLeft = 0, fakeTop = 0;
    bool fakeMaximised = false, fakeTopMost = false;
};

SdlState sdl;

// The frame's draws are kept as a list and run at the present (or when
// the back buffer is read before it). A frame whose list is the same as
// the last one's, with no picture loaded or freed and nothing read back
// in between, is neither drawn nor presented: the back buffer and the
// screen already show it.
enum DrawKind { DRAW_CLEAR, DRAW_SPRITE, DRAW_QUAD, DRAW_TEXT };

struct DrawCommand {
    int kind = DRAW_CLEAR;
    int handle = 0;            // texture or font
    SpriteDraw sprite;
    QuadVertex quad[4];
    uint32_t colour = 0;
    int rect[4] = {};
    int align = 0;
    std::string text;
};

struct DrawQueue {
    std::vector<DrawCommand> draws, lastDraws;
    size_t count = 0, lastCount = 0;   // commands in use (the vectors keep their records)
    size_t executed = 0;               // commands of this frame already run
    bool forceRedraw = true;
    bool screenCopied = false;         // a screen slot was copied this frame
};

DrawQueue dq;

// A frame that changes only in its later draws (a title shimmering over a
// still menu) need not redraw what lies under them: the changed area as
// the draws before the first change left it is kept, and the next such
// frame starts from that copy instead of drawing them again.
struct UnchangedDraws {
    SDL_Texture* texture = nullptr;   // back-buffer sized; area holds the copy
    SDL_Rect area{0, 0, 0, 0};        // back-buffer pixels the copy holds
    size_t length = 0;                // draws the copy stands for
    bool valid = false;
};

UnchangedDraws kept;

void DropUnchangedDraws() {
    if (kept.texture) SDL_DestroyTexture(kept.texture);
    kept = UnchangedDraws();
}

// The next present draws and presents whatever its list holds.
void ForceRedraw() { dq.forceRedraw = true; }

void ApplyColour(SDL_Texture* t, uint32_t argb) {
    SDL_SetTextureColorMod(t, (argb >> 16) & 255, (argb >> 8) & 255, argb & 255);
    SDL_SetTextureAlphaMod(t, argb >> 24);
}

// Display.

bool GetDesktopMode(DisplayModeInfo* out) {
    if (sdl.options.headless) {
        *out = DisplayModeInfo{sdl.options.desktopWidth, sdl.options.desktopHeight, 60, FORMAT_X8R8G8B8};
        return true;
    }
    SDL_DisplayMode m;
    if (SDL_GetDesktopDisplayMode(0, &m) != 0) return false;
    *out = DisplayModeInfo{m.w, m.h, m.refresh_rate, FORMAT_X8R8G8B8};
    return true;
}

// The modes a headless run lists: the usual sizes that fit its desktop,
// and the desktop itself.
const int headlessModes[][2] = {{640, 480},  {800, 600},   {1024, 768},  {1280, 720}, {1280, 1024},
                                {1366, 768}, {1600, 900},  {1600, 1200}, {1920, 1080}, {1920, 1200},
                                {2560, 1440}, {3840, 2160}};

std::vector<DisplayModeInfo> HeadlessModes() {
    std::vector<DisplayModeInfo> modes;
    for (auto& m : headlessModes)
        if (m[0] <= sdl.options.desktopWidth && m[1] <= sdl.options.desktopHeight)
            modes.push_back(DisplayModeInfo{m[0], m[1], 60, FORMAT_X8R8G8B8});
    modes.push_back(DisplayModeInfo{sdl.options.desktopWidth, sdl.options.desktopHeight, 60, FORMAT_X8R8G8B8});
    return modes;
}

int FormatCode(uint32_t format) {
    switch (format) {
        case SDL_PIXELFORMAT_RGB24: return FORMAT_R8G8B8;
        case SDL_PIXELFORMAT_ARGB8888: return FORMAT_A8R8G8B8;
        case SDL_PIXELFORMAT_RGB888: return FORMAT_X8R8G8B8;   // 32-bit XRGB
        default: return FORMAT_OTHER;
    }
}

int GetModeCount() {
    if (sdl.options.headless) return int(HeadlessModes().size());
    int n = SDL_GetNumDisplayModes(0);
    return n < 0 ? 0 : n;
}

bool GetMode(int index, DisplayModeInfo* out) {
    if (sdl.options.headless) {
        std::vector<DisplayModeInfo> modes = HeadlessModes();
        if (index < 0 || index >= int(modes.size())) return false;
        *out = modes[index];
        return true;
    }
    SDL_DisplayMode m;
    if (SDL_GetDisplayMode(0, index, &m) != 0) return false;
    *out = DisplayModeInfo{m.w, m.h, m.refresh_rate, FormatCode(m.format)};
    return true;
}

bool IsHardwareAvailable() {
    if (sdl.options.headless) return false;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED)) return true;
    }
    return false;
}

// Window.

void Borders(int* top, int* left, int* bottom, int* right) {
    *top = *left = *bottom = *right = 0;
    if (sdl.window && (sdl.frame & FRAME_TITLEBAR)) SDL_GetWindowBordersSize(sdl.window, top, left, bottom, right);
}

void SetWindowFrame(uint32_t flags) {
    sdl.frame = flags;
    if (!sdl.window) return;
    SDL_SetWindowBordered(sdl.window, (flags & FRAME_TITLEBAR) ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowResizable(sdl.window, (flags & FRAME_SIZABLE) ? SDL_TRUE : SDL_FALSE);
}

uint32_t GetWindowFrame() { return sdl.frame; }

void SetWindowOuterSize(int w, int h) {
    if (!sdl.window) {
        sdl.fakeW = w;
        sdl.fakeH = h;
        return;
    }
    // The window manager draws the frame: it appears only once the window
    // is shown and changes with the window's style, and its size arrives
    // later than the change. An outer size the window reported is therefore
    // restored as the client size it had then, whatever the frame is now.
    if (w == sdl.reportedOuterW && h == sdl.reportedOuterH) {
        SDL_SetWindowSize(sdl.window, sdl.reportedClientW, sdl.reportedClientH);
        return;
    }
    int t, l, b, r;
    Borders(&t, &l, &b, &r);
    int cw = w - l - r, ch = h - t - b;
    if (cw > 0 && ch > 0) SDL_SetWindowSize(sdl.window, cw, ch);
}

void GetWindowClientSize(int* w, int* h) {
    if (!sdl.window) {
        *w = sdl.fakeW;
        *h = sdl.fakeH;
        return;
    }
    SDL_GetWindowSize(sdl.window, w, h);
}

void GetWindowOuterSize(int* w, int* h) {
    GetWindowClientSize(w, h);
    if (!sdl.window) return;
    sdl.reportedClientW = *w;
    sdl.reportedClientH = *h;
    int t, l, b, r;
    Borders(&t, &l, &b, &r);
    *w += l + r;
    *h += t + b;
    sdl.reportedOuterW = *w;
    sdl.reportedOuterH = *h;
}

void SetWindowPosition(int left, int top) {
    if (!sdl.window) {
        sdl.fakeLeft = left;
        sdl.fakeTop = top;
        return;
    }
    int t, l, b, r;
    Borders(&t, &l, &b, &r);
    SDL_SetWindowPosition(sdl.window, left + l, top + t);
}

void SetWindowMaximised(bool maximised) {
    if (!sdl.window) {
        sdl.fakeMaximised = maximised;
        return;
    }
    if (maximised)
        SDL_MaximizeWindow(sdl.window);
    else
        SDL_RestoreWindow(sdl.window);
}

bool IsWindowMaximised() {
    if (!sdl.window) return sdl.fakeMaximised;
    return (SDL_GetWindowFlags(sdl.window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void SetWindowTopMost(bool on) {
    sdl.fakeTopMost = on;
    if (sdl.window) SDL_SetWindowAlwaysOnTop(sdl.window, on ? SDL_TRUE : SDL_FALSE);
}

bool IsWindowTopMost() {
    if (!sdl.window) return sdl.fakeTopMost;
    return (SDL_GetWindowFlags(sdl.window) & SDL_WINDOW_ALWAYS_ON_TOP) != 0;
}

void ShowWindow() {
    if (sdl.window) SDL_ShowWindow(sdl.window);
}

void ShowSystemCursor(bool visible) {
    if (sdl.window) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

// Device.

void ReleaseTargets() {
    DropUnchangedDraws();
    for (SDL_Texture*& s : sdl.slots) {
        if (s) SDL_DestroyTexture(s);
        s = nullptr;
    }
    if (sdl.backBuffer) SDL_DestroyTexture(sdl.backBuffer);
    sdl.backBuffer = nullptr;
}

SDL_Texture* CreateTarget(int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

bool CreateBackBuffer(const DeviceParams& p) {
    // Draws queued for the old back buffer are dropped; the next frame is
    // drawn in full on the new one.
    dq.count = dq.executed = 0;
    ForceRedraw();
    sdl.clearPending = false;
    ReleaseTargets();
    sdl.backBuffer = CreateTarget(p.Width, p.Height);
    if (!sdl.backBuffer) return false;
    SDL_SetRenderTarget(sdl.renderer, sdl.backBuffer);
    SDL_SetRenderDrawBlendMode(sdl.renderer, SDL_BLENDMODE_NONE);
    return true;
}

void ApplyWindowMode(const DeviceParams& p) {
    if (!sdl.window) return;
    SDL_SetWindowFullscreen(sdl.window, p.Windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// The OpenGL implementation behind an OpenGL renderer, read from the
// context the renderer made current ("" when it cannot be asked).
std::string GlRendererName() {
    using GetStringFn = const unsigned char* (*)(unsigned int);
    const unsigned int GL_RENDERER_NAME = 0x1F01;   // GL_RENDERER
    auto getString = reinterpret_cast<GetStringFn>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// Mesa's software rasterisers draw OpenGL on the processor, several times
// slower than SDL's own software renderer.
bool IsSoftwareGl(const std::string& name) {
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast", "SWR"})
        if (name.find(soft) != std::string::npos) return true;
    return false;
}

// SDL's software renderer onto the window's own framebuffer: with
// framebuffer acceleration off SDL copies it to the screen directly
// instead of through an OpenGL texture.
SDL_Renderer* CreateSoftwareWindowRenderer() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

// An accelerated renderer where a real GPU draws; SDL's software renderer
// where only a software OpenGL exists, where none can be made, or where
// data.ini forces it. run.log says which and why.
bool CreateWindowRenderer(const DeviceParams& p) {
    if (p.Reference) {
        sdl.renderer = CreateSoftwareWindowRenderer();
        WriteRunLog("CreateDevice", "renderer: software (data.ini forces the reference rasterizer)");
        return sdl.renderer != nullptr;
    }
    uint32_t flags = SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_ACCELERATED;
    if (sdl.options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    sdl.renderer = SDL_CreateRenderer(sdl.window, -1, flags);
    if (sdl.renderer) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(sdl.renderer, &info);
        std::string driver = info.name ? info.name : "?";
        std::string gl = driver.rfind("opengl", 0) == 0 ? GlRendererName() : "";
        if (!IsSoftwareGl(gl)) {
            WriteRunLog("CreateDevice", "renderer: " + driver + (gl.empty() ? "" : " on " + gl) +
                                            ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync" : ", no vsync"));
            return true;
        }
        WriteRunLog("CreateDevice", "renderer: software with framebuffer acceleration off (OpenGL is " + gl +
                                        ", a software rasterizer)");
        SDL_DestroyRenderer(sdl.renderer);
        sdl.renderer = nullptr;
    } else {
        WriteRunLog("CreateDevice", std::string("renderer: software (no accelerated renderer: ") + SDL_GetError() + ")");
    }
    sdl.renderer = CreateSoftwareWindowRenderer();
    return sdl.renderer != nullptr;
}

bool CreateRenderer(const DeviceParams& p) {
    if (sdl.options.headless) {
        sdl.headlessSurface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!sdl.headlessSurface) return false;
        sdl.renderer = SDL_CreateSoftwareRenderer(sdl.headlessSurface);
        return sdl.renderer != nullptr;
    }
    if (!CreateWindowRenderer(p)) return false;
    // Only an accelerated renderer's vsync is trusted to wait for the
    // display; the software renderer's present returns at once.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl.renderer, &info);
    sdl.vsyncActive = (info.flags & SDL_RENDERER_PRESENTVSYNC) && (info.flags & SDL_RENDERER_ACCELERATED);
    sdl.windowSurface = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return true;
}

void DropReleasedSlots() {
    for (SDL_Texture*& s : sdl.releasedSlots) {
        if (s) SDL_DestroyTexture(s);
        s = nullptr;
    }
}

void DestroyRenderer() {
    sdl.clearPending = false;
    ReleaseTargets();
    DropReleasedSlots();
    ReleaseRendererResources();
    if (sdl.renderer) SDL_DestroyRenderer(sdl.renderer);
    sdl.renderer = nullptr;
    if (sdl.headlessSurface) SDL_FreeSurface(sdl.headlessSurface);
    sdl.headlessSurface = nullptr;
}

bool CreateDevice(const DeviceParams& p) {
    if (sdl.renderer) DestroyRenderer();
    if (!CreateRenderer(p)) {
        SDL_Log("renderer: %s", SDL_GetError());
        return false;
    }
    SetResourceRenderer(sdl.renderer);
    if (!CreateBackBuffer(p)) {
        DestroyRenderer();
        return false;
    }
    ApplyWindowMode(p);
    sdl.device = p;
    sdl.deviceStatus = DEVICE_OK;
    sdl.rendererLost = false;
    return true;
}

bool ResetDevice(const DeviceParams& p) {
    if (!sdl.renderer) return false;
    if (sdl.rendererLost) {
        // The renderer lost its textures: a new one, and every picture reloaded.
        DestroyRendererKeepingCatalogue();
        ReleaseTargets();   // before their renderer goes, which frees them
        DropReleasedSlots();
        SDL_DestroyRenderer(sdl.renderer);
        sdl.renderer = nullptr;
        if (!CreateRenderer(p)) return false;
        SetResourceRenderer(sdl.renderer);
        ReloadAllTextures();
    }
    if (!CreateBackBuffer(p)) return false;
    ApplyWindowMode(p);
    sdl.device = p;
    sdl.deviceStatus = DEVICE_OK;
    sdl.rendererLost = false;
    return true;
}

void ReleaseDevice() {
    DestroyRenderer();
    sdl.deviceStatus = DEVICE_ABSENT;
}

int GetDeviceStatus() { return sdl.deviceStatus; }

// Drawing.

// A clear waits for the next draw: when that draw is an opaque picture
// over the whole back buffer (a background), the clear is not needed.
void FlushClear() {
    if (!sdl.clearPending || !sdl.renderer) return;
    sdl.clearPending = false;
    uint32_t argb = sdl.clearColour;
    SDL_SetRenderDrawColor(sdl.renderer, (argb >> 16) & 255, (argb >> 8) & 255, argb & 255, argb >> 24);
    // A clear ignores the clip rectangle; a partial frame fills its area.
    if (sdl.clipActive)
        SDL_RenderFillRect(sdl.renderer, nullptr);
    else
        SDL_RenderClear(sdl.renderer);
}

void ExecClear(uint32_t argb) {
    if (!sdl.renderer) return;
    sdl.clearPending = true;
    sdl.clearColour = argb;
    if (PlainDrawing()) FlushClear();
}

bool CoversBackBuffer(const SDL_Rect& r) {
    return r.x <= 0 && r.y <= 0 && r.x + r.w >= sdl.device.Width && r.y + r.h >= sdl.device.Height;
}

// The sprite as the plain path drew it: the slot's texture stretched by the
// renderer at every draw.
void DrawSpritePlain(const PictureDraw& pd, const SDL_FRect& dst, const SpriteDraw& s, float x, float y,
                     int flip) {
    ApplyColour(pd.texture, s.Colour);
    SDL_SetTextureBlendMode(pd.texture, SDL_BLENDMODE_BLEND);
    if (s.Rotation == 0 && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(sdl.renderer, pd.texture, &pd.src, &dst);
        return;
    }
    SDL_FPoint centre{s.CentreX - (x - s.TransX), s.CentreY - (y - s.TransY)};
    SDL_RenderCopyExF(sdl.renderer, pd.texture, &pd.src, &dst, s.Rotation * 180.0 / PI, &centre,
                      SDL_RendererFlip(flip));
}

void ExecSprite(int texture, const SpriteDraw& s) {
    int tw, th;
    if (!sdl.renderer || !PictureSize(texture, &tw, &th)) return;
    bool plain = PlainDrawing();
    // An effect faded below 2/255 changes no pixel by more than one step.
    if (!plain && (s.Colour >> 24) < MIN_VISIBLE_ALPHA) return;
    // The source rectangle may reach past the texture (a full-screen piece
    // rounds up); draw the part that exists, at its own place.
    int l = std::max(0, s.SrcLeft), tp = std::max(0, s.SrcTop);
    int r = std::min(tw, s.SrcRight), b = std::min(th, s.SrcBottom);
    if (r <= l || b <= tp || s.ScaleX == 0 || s.ScaleY == 0) return;
    SDL_Rect src{l, tp, r - l, b - tp};
    float x = s.TransX + (l - s.SrcLeft) * s.ScaleX;
    float y = s.TransY + (tp - s.SrcTop) * s.ScaleY;
    SDL_FRect dst{x, y, src.w * s.ScaleX, src.h * s.ScaleY};
    int flip = SDL_FLIP_NONE;
    if (dst.w < 0) {
        dst.x += dst.w;
        dst.w = -dst.w;
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (dst.h < 0) {
        dst.y += dst.h;
        dst.h = -dst.h;
        flip |= SDL_FLIP_VERTICAL;
    }
    // The renderer draws whole pixels, truncating: the picture is fetched
    // at exactly that size and copied 1:1.
    int w = int(dst.w), h = int(dst.h);
    PictureDraw pd;
    if (!PictureForDraw(texture, src, w, h, s.Colour, &pd)) return;
    if (plain) {
        FlushClear();
        DrawSpritePlain(pd, dst, s, x, y, flip);
        return;
    }
    if (w <= 0 || h <= 0) return;
    ApplyColour(pd.texture, pd.tinted ? (s.Colour | 0xFFFFFFu) : s.Colour);
    bool straight = s.Rotation == 0 && flip == SDL_FLIP_NONE;
    bool opaque = straight && pd.opaque && (s.Colour >> 24) == 255;
    SDL_SetTextureBlendMode(pd.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_Rect whole{int(dst.x), int(dst.y), w, h};
    if (opaque && CoversBackBuffer(whole))
        sdl.clearPending = false;
    else
        FlushClear();
    if (!pd.exact) {
        if (straight) {
            SDL_RenderCopyF(sdl.renderer, pd.texture, &pd.src, &dst);
            return;
        }
        SDL_FPoint centre{s.CentreX - (x - s.TransX), s.CentreY - (y - s.TransY)};
        SDL_RenderCopyExF(sdl.renderer, pd.texture, &pd.src, &dst, s.Rotation * 180.0 / PI, &centre,
                          SDL_RendererFlip(flip));
        return;
    }
    // The texture is the visible part of the picture at this size; a flip
    // mirrors where that part lies.
    int ox = (flip & SDL_FLIP_HORIZONTAL) ? w - pd.inside.x - pd.inside.w : pd.inside.x;
    int oy = (flip & SDL_FLIP_VERTICAL) ? h - pd.inside.y - pd.inside.h : pd.inside.y;
    if (straight) {
        SDL_Rect drawn{whole.x + ox, whole.y + oy, pd.inside.w, pd.inside.h};
        if (!sdl.clipActive) {
            SDL_RenderCopy(sdl.renderer, pd.texture, &pd.src, &drawn);
            return;
        }
        // A partial frame copies only the piece inside the changed area.
        SDL_Rect part;
        if (!SDL_IntersectRect(&drawn, &sdl.clipArea, &part)) return;
        SDL_Rect from{pd.src.x + part.x - drawn.x, pd.src.y + part.y - drawn.y, part.w, part.h};
        SDL_RenderCopy(sdl.renderer, pd.texture, &from, &part);
        return;
    }
    SDL_FRect sized{dst.x + ox, dst.y + oy, float(pd.inside.w), float(pd.inside.h)};
    SDL_FPoint centre{s.CentreX - (x - s.TransX) - ox, s.CentreY - (y - s.TransY) - oy};
    SDL_RenderCopyExF(sdl.renderer, pd.texture, &pd.src, &sized, s.Rotation * 180.0 / PI, &centre,
                      SDL_RendererFlip(flip));
}

SDL_Color VertexColour(uint32_t argb, bool keepAlpha) {
    return SDL_Color{Uint8((argb >> 16) & 255), Uint8((argb >> 8) & 255), Uint8(argb & 255),
                     Uint8(keepAlpha ? (argb >> 24) : 255)};
}

void ExecQuad(int texture, const QuadVertex v[4]) {
    if (!sdl.renderer) return;
    FlushClear();
    SDL_Texture* t = QuadTexture(texture);
    if (t) {
        ApplyColour(t, 0xFFFFFFFFu);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    // A textured quad keeps the picture's own transparency: the vertex
    // colours tint it but their alpha does not count.
    SDL_Vertex verts[4];
    for (int i = 0; i < 4; ++i) {
        verts[i].position = SDL_FPoint{v[i].X, v[i].Y};
        verts[i].color = VertexColour(v[i].Diffuse, t == nullptr);
        verts[i].tex_coord = SDL_FPoint{v[i].Tu, v[i].Tv};
    }
    static const int indices[6] = {0, 1, 2, 1, 3, 2};
    SDL_RenderGeometry(sdl.renderer, t, verts, 4, indices, 6);
}

void ExecText(int font, const char* text, int left, int top, int right, int bottom, uint32_t argb, int align) {
    FlushClear();
    DrawSystemText(font, text, left, top, right, bottom, argb, align);
}


bool SameCommand(const DrawCommand& a, const DrawCommand& b) {
    if (a.kind != b.kind || a.handle != b.handle || a.colour != b.colour) return false;
    switch (a.kind) {
        case DRAW_SPRITE: return std::memcmp(&a.sprite, &b.sprite, sizeof a.sprite) == 0;
        case DRAW_QUAD: return std::memcmp(a.quad, b.quad, sizeof a.quad) == 0;
        case DRAW_TEXT:
            return std::memcmp(a.rect, b.rect, sizeof a.rect) == 0 && a.align == b.align && a.text == b.text;
        default: return true;
    }
}

bool SameAsLastFrame() {
    if (sdl.options.drawEveryFrame || dq.forceRedraw || dq.executed > 0 || dq.count != dq.lastCount) return false;
    for (size_t i = 0; i < dq.count; ++i)
        if (!SameCommand(dq.draws[i], dq.lastDraws[i])) return false;
    return true;
}

// The pixels a sprite may touch, rotation included, with a pixel to spare.
SDL_Rect SpriteBounds(const SpriteDraw& s) {
    float x = s.TransX, y = s.TransY;
    float w = float(s.SrcRight - s.SrcLeft) * s.ScaleX, h = float(s.SrcBottom - s.SrcTop) * s.ScaleY;
    float xs[4] = {x, x + w, x, x + w}, ys[4] = {y, y, y + h, y + h};
    if (s.Rotation != 0) {
        float px = s.TransX + s.CentreX, py = s.TransY + s.CentreY;
        float c = std::cos(s.Rotation), sn = std::sin(s.Rotation);
        for (int i = 0; i < 4; ++i) {
            float dx = xs[i] - px, dy = ys[i] - py;
            xs[i] = px + dx * c - dy * sn;
            ys[i] = py + dx * sn + dy * c;
        }
    }
    float l = *std::min_element(xs, xs + 4), r = *std::max_element(xs, xs + 4);
    float t = *std::min_element(ys, ys + 4), b = *std::max_element(ys, ys + 4);
    int il = int(std::floor(l)) - 2, it = int(std::floor(t)) - 2;
    return SDL_Rect{il, it, int(std::ceil(r)) + 2 - il, int(std::ceil(b)) + 2 - it};
}

SDL_Rect QuadBounds(const QuadVertex q[4]) {
    float l = q[0].X, r = q[0].X, t = q[0].Y, b = q[0].Y;
    for (int i = 1; i < 4; ++i) {
        l = std::min(l, q[i].X);
        r = std::max(r, q[i].X);
        t = std::min(t, q[i].Y);
        b = std::max(b, q[i].Y);
    }
    int il = int(std::floor(l)) - 2, it = int(std::floor(t)) - 2;
    return SDL_Rect{il, it, int(std::ceil(r)) + 2 - il, int(std::ceil(b)) + 2 - it};
}

void RunCommand(const DrawCommand& c) {
    switch (c.kind) {
        case DRAW_CLEAR: ExecClear(c.colour); break;
        case DRAW_SPRITE: ExecSprite(c.handle, c.sprite); break;
        case DRAW_QUAD: ExecQuad(c.handle, c.quad); break;
        case DRAW_TEXT:
            ExecText(c.handle, c.text.c_str(), c.rect[0], c.rect[1], c.rect[2], c.rect[3], c.colour, c.align);
            break;
    }
}

// Runs the draws queued since the last run, onto the back buffer; in a
// partial frame a sprite or quad wholly outside the changed area is left
// out (the renderer would clip all of it away, at a cost).
void RunQueuedDrawsUpTo(size_t end) {
    for (; dq.executed < end; ++dq.executed) {
        const DrawCommand& c = dq.draws[dq.executed];
        if (sdl.clipActive && (c.kind == DRAW_SPRITE || c.kind == DRAW_QUAD)) {
            SDL_Rect r = c.kind == DRAW_SPRITE ? SpriteBounds(c.sprite) : QuadBounds(c.quad);
            if (!SDL_HasIntersection(&r, &sdl.clipArea)) continue;
        }
        RunCommand(c);
    }
}

void RunQueuedDraws() { RunQueuedDrawsUpTo(dq.count); }

// Ends the frame's list: it becomes the one the next frame is compared with.
void EndDrawList() {
    std::swap(dq.draws, dq.lastDraws);
    dq.lastCount = dq.count;
    dq.count = 0;
    dq.executed = 0;
    // A frame with a screen copy drew more than its list says, and one
    // with stand-ins for pictures not yet resampled drew them slightly
    // off: the next one cannot be compared with it.
    dq.forceRedraw = dq.screenCopied || DrewStandIns();
    dq.screenCopied = false;
}

DrawCommand& NewCommand(int kind) {
    // Draws pile up only while nothing is presented (a lost device): the
    // frame is dropped and the next one drawn in full.
    if (dq.count >= MAX_QUEUED_DRAWS) {
        dq.count = dq.executed = 0;
        ForceRedraw();
    }
    if (dq.count == dq.draws.size()) dq.draws.emplace_back();
    DrawCommand& c = dq.draws[dq.count++];
    c.kind = kind;
    c.handle = 0;
    c.colour = 0;
    return c;
}

void Clear(uint32_t argb) {
    if (PlainDrawing()) return ExecClear(argb);
    NewCommand(DRAW_CLEAR).colour = argb;
}

void DrawSprite(int texture, const SpriteDraw& s) {
    if (PlainDrawing()) return ExecSprite(texture, s);
    DrawCommand& c = NewCommand(DRAW_SPRITE);
    c.handle = texture;
    c.sprite = s;
}

void DrawQuad(int texture, const QuadVertex v[4]) {
    if (PlainDrawing()) return ExecQuad(texture, v);
    DrawCommand& c = NewCommand(DRAW_QUAD);
    c.handle = texture;
    std::copy(v, v + 4, c.quad);
}

void DrawText(int font, const char* text, int left, int top, int right, int bottom, uint32_t argb, int align) {
    if (PlainDrawing()) return ExecText(font, text, left, top, right, bottom, argb, align);
    DrawCommand& c = NewCommand(DRAW_TEXT);
    c.handle = font;
    c.colour = argb;
    c.text = text;
    c.rect[0] = left;
    c.rect[1] = top;
    c.rect[2] = right;
    c.rect[3] = bottom;
    c.align = align;
}

// Where this frame's list differs from the last one's, when the lists
// pair up command for command and only sprites and quads moved or changed;
// false when the whole frame is to be drawn.
bool ChangedArea(SDL_Rect* area, size_t* firstChange) {
    if (sdl.options.drawEveryFrame || dq.forceRedraw || dq.executed > 0 || dq.count != dq.lastCount) {
        return false;
    }
    SDL_Rect sum{0, 0, 0, 0};
    *firstChange = dq.count;
    for (size_t i = 0; i < dq.count; ++i) {
        const DrawCommand& now = dq.draws[i];
        const DrawCommand& before = dq.lastDraws[i];
        if (SameCommand(now, before)) continue;
        *firstChange = std::min(*firstChange, i);
        if (now.kind != before.kind || (now.kind != DRAW_SPRITE && now.kind != DRAW_QUAD)) return false;
        for (const DrawCommand* c : {&now, &before}) {
            SDL_Rect r = c->kind == DRAW_SPRITE ? SpriteBounds(c->sprite) : QuadBounds(c->quad);
            if (SDL_RectEmpty(&sum))
                sum = r;
            else
                SDL_UnionRect(&sum, &r, &sum);
        }
    }
    SDL_Rect screen{0, 0, sdl.device.Width, sdl.device.Height};
    if (!SDL_IntersectRect(&sum, &screen, area)) *area = SDL_Rect{0, 0, 0, 0};
    // A change over most of the screen is drawn in full.
    return double(area->w) * area->h < MAX_PARTIAL_SHARE * double(screen.w) * screen.h;
}

// Copies the changed area as the draws before the first change left it,
// so later frames start from it (the clip is lost with the target switch
// and set again).
void KeepUnchangedDraws(const SDL_Rect& area, size_t length) {
    FlushClear();
    if (!kept.texture) kept.texture = CreateTarget(sdl.device.Width, sdl.device.Height);
    if (!kept.texture) return;
    SDL_SetRenderTarget(sdl.renderer, kept.texture);
    SDL_SetTextureBlendMode(sdl.backBuffer, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(sdl.renderer, sdl.backBuffer, &area, &area);
    SDL_SetRenderTarget(sdl.renderer, sdl.backBuffer);
    SDL_RenderSetClipRect(sdl.renderer, &area);
    kept.area = area;
    kept.length = length;
    kept.valid = true;
}

// Brings the area to where the draws before the first change leave it:
// from the kept copy when it holds the area for no more draws than are
// unchanged, otherwise by running them (and keeping the result).
void DrawUnchangedPart(const SDL_Rect& area, size_t firstChange) {
    if (firstChange == 0) return;   // every draw is to be run
    SDL_Rect within;
    bool usable = kept.valid && kept.length <= firstChange && SDL_IntersectRect(&area, &kept.area, &within) &&
                  SDL_RectEquals(&within, &area);
    if (!usable) {
        RunQueuedDrawsUpTo(firstChange);
        KeepUnchangedDraws(area, firstChange);
        return;
    }
    SDL_SetTextureBlendMode(kept.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(sdl.renderer, kept.texture, &area, &area);
    sdl.clearPending = false;
    dq.executed = kept.length;
}

// Runs the frame's draws: only inside the area that changed when the
// frame differs from the last in a few sprites (the rest of the back
// buffer already shows it), otherwise all of it.
void RunFrameDraws() {
    SDL_Rect area;
    size_t firstChange = 0;
    bool partial = !PlainDrawing() && ChangedArea(&area, &firstChange);
    sdl.framePartial = partial;
    sdl.frameArea = partial ? area : SDL_Rect{0, 0, 0, 0};
    // The kept copy stands for draws that have stayed the same in every
    // frame since it was made.
    if (!partial || firstChange < kept.length) kept.valid = false;
    if (partial && SDL_RectEmpty(&area)) {
        dq.executed = dq.count;   // the changes lie off the screen
        return;
    }
    if (partial) {
        SDL_RenderSetClipRect(sdl.renderer, &area);
        sdl.clipActive = true;
        sdl.clipArea = area;
        DrawUnchangedPart(area, firstChange);
    }
    RunQueuedDraws();
    if (partial) {
        FlushClear();
        SDL_RenderSetClipRect(sdl.renderer, nullptr);
        sdl.clipActive = false;
    }
}

int LoadTexture(const char* fullPath, int width, int height, int filter) {
    ForceRedraw();
    return LoadTextureFromFile(fullPath, width, height, filter);
}

void FreeTexture(int texture) {
    ForceRedraw();
    FreeTextureHandle(texture);
}

// The back buffer scaled into the window's drawable, between dark bars.
SDL_Rect LetterboxRect(int outW, int outH) {
    PictureBox box = FitPicture(sdl.device.Width, sdl.device.Height, outW, outH);
    return SDL_Rect{box.left, box.top, box.width, box.height};
}

// In full screen the game draws its own pointer on the picture, where the
// bars would hide it: the pointer is kept inside the picture. A window
// shows the system pointer and leaves it free.
void KeepPointerOnPicture(const SDL_Rect& picture, int outW, int outH) {
    SDL_Rect area{0, 0, 0, 0};
    int winW, winH;
    SDL_GetWindowSize(sdl.window, &winW, &winH);
    if (!sdl.device.Windowed && outW > 0 && outH > 0) {
        double sx = double(winW) / outW, sy = double(winH) / outH;
        area = SDL_Rect{int(std::ceil(picture.x * sx)), int(std::ceil(picture.y * sy)),
                        int(std::floor(picture.w * sx)), int(std::floor(picture.h * sy))};
    }
    if (SDL_RectEquals(&area, &sdl.pointerArea)) return;
    sdl.pointerArea = area;
    SDL_SetWindowMouseRect(sdl.window, area.w > 0 ? &area : nullptr);
}

// A frame that redrew only part of the back buffer, shown 1:1 in a window
// surface, goes to the window as just that part: the rest of the window
// already shows it. False when the whole frame is to be presented.
bool PresentChangedPart() {
    if (!sdl.windowSurface || !sdl.framePartial) return false;
    int outW, outH;
    SDL_GetRendererOutputSize(sdl.renderer, &outW, &outH);
    SDL_Rect dst = LetterboxRect(outW, outH);
    if (dst.w != sdl.device.Width || dst.h != sdl.device.Height) return false;
    SDL_Rect part = sdl.frameArea;
    if (SDL_RectEmpty(&part)) return true;   // nothing on the screen changed
    SDL_Rect onWindow{dst.x + part.x, dst.y + part.y, part.w, part.h};
    SDL_SetRenderTarget(sdl.renderer, nullptr);
    SDL_SetTextureBlendMode(sdl.backBuffer, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(sdl.renderer, sdl.backBuffer, &part, &onWindow);
    SDL_RenderFlush(sdl.renderer);
    SDL_UpdateWindowSurfaceRects(sdl.window, &onWindow, 1);
    SDL_SetRenderTarget(sdl.renderer, sdl.backBuffer);
    return true;
}

void Present() {
    NoteFramePresented();
    bool same = SameAsLastFrame();
    sdl.framePartial = false;
    if (!same && sdl.renderer) RunFrameDraws();
    EndDrawList();
    if (same || !sdl.renderer || !sdl.backBuffer || sdl.options.headless) return;
    FlushClear();
    if (PresentChangedPart()) return;
    SDL_SetRenderTarget(sdl.renderer, nullptr);
    SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
    SDL_RenderClear(sdl.renderer);
    int outW, outH;
    SDL_GetRendererOutputSize(sdl.renderer, &outW, &outH);
    SDL_Rect dst = LetterboxRect(outW, outH);
    SDL_SetTextureBlendMode(sdl.backBuffer, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(sdl.renderer, sdl.backBuffer, nullptr, &dst);
    SDL_RenderPresent(sdl.renderer);
    KeepPointerOnPicture(dst, outW, outH);
    SDL_SetRenderTarget(sdl.renderer, sdl.backBuffer);
}

bool PresentWaitsForDisplay() { return sdl.vsyncActive && !sdl.options.headless; }

bool CreateScreenSlot(int slot) {
    if (slot < 0 || slot >= MAX_SCREEN_SLOTS || !sdl.renderer) return false;
    RunQueuedDraws();
    if (sdl.slots[slot]) SDL_DestroyTexture(sdl.slots[slot]);
    sdl.slots[slot] = CreateTarget(sdl.device.Width, sdl.device.Height);
    SDL_Texture* before = sdl.releasedSlots[slot];
    sdl.releasedSlots[slot] = nullptr;
    if (before && sdl.slots[slot]) {
        SDL_SetRenderTarget(sdl.renderer, sdl.slots[slot]);
        SDL_SetTextureBlendMode(before, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(sdl.renderer, before, nullptr, nullptr);
    }
    if (before) SDL_DestroyTexture(before);
    SDL_SetRenderTarget(sdl.renderer, sdl.backBuffer);
    return sdl.slots[slot] != nullptr;
}

void ReleaseScreenSlots() {
    DropReleasedSlots();
    for (int i = 0; i < MAX_SCREEN_SLOTS; ++i) {
        sdl.releasedSlots[i] = sdl.slots[i];
        sdl.slots[i] = nullptr;
    }
}

bool CopyScreen(int slot, bool save) {
    if (slot < 0 || slot >= MAX_SCREEN_SLOTS || !sdl.slots[slot] || !sdl.backBuffer) return false;
    RunQueuedDraws();
    ForceRedraw();
    dq.screenCopied = true;
    FlushClear();
    SDL_Texture* from = save ? sdl.backBuffer : sdl.slots[slot];
    SDL_Texture* to = save ? sdl.slots[slot] : sdl.backBuffer;
    SDL_SetRenderTarget(sdl.renderer, to);
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(sdl.renderer, from, nullptr, nullptr);
    SDL_SetRenderTarget(sdl.renderer, sdl.backBuffer);
    return true;
}

bool SaveScreenshot(const char* path) {
    if (!sdl.renderer || !sdl.backBuffer) return false;
    RunQueuedDraws();
    FlushClear();
    int w = sdl.device.Width, h = sdl.device.Height;
    std::vector<uint8_t> argb(size_t(w) * h * 4);
    SDL_SetRenderTarget(sdl.renderer, sdl.backBuffer);
    if (SDL_RenderReadPixels(sdl.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(), w * 4) != 0) return false;
    // The screen has no transparency: the picture is saved opaque.
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!rgb) return false;
    for (int y = 0; y < h; ++y) {
        const uint8_t* in = argb.data() + size_t(y) * w * 4;
        uint8_t* out = static_cast<uint8_t*>(rgb->pixels) + size_t(y) * rgb->pitch;
        for (int x = 0; x < w; ++x) {
            uint32_t p;
            std::memcpy(&p, in + x * 4, 4);
            out[x * 3 + 0] = (p >> 16) & 255;
            out[x * 3 + 1] = (p >> 8) & 255;
            out[x * 3 + 2] = p & 255;
        }
    }
    bool ok = IMG_SavePNG(rgb, path) == 0;
    SDL_FreeSurface(rgb);
    return ok;
}

// Input.

int KeyCodeOfScancode(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 'A' + (sc - SDL_SCANCODE_A);
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return '1' + (sc - SDL_SCANCODE_1);
    if (sc == SDL_SCANCODE_0) return '0';
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return KEY_F1 + (sc - SDL_SCANCODE_F1);
    switch (sc) {
        case SDL_SCANCODE_BACKSPACE: return KEY_BACKSPACE;
        case SDL_SCANCODE_TAB: return KEY_TAB;
        case SDL_SCANCODE_RETURN: return KEY_RETURN;
        case SDL_SCANCODE_KP_ENTER: return KEY_RETURN;
        case SDL_SCANCODE_ESCAPE: return KEY_ESCAPE;
        case SDL_SCANCODE_SPACE: return KEY_SPACE;
        case SDL_SCANCODE_PAGEUP: return KEY_PAGEUP;
        case SDL_SCANCODE_PAGEDOWN: return KEY_PAGEDOWN;
        case SDL_SCANCODE_END: return KEY_END;
        case SDL_SCANCODE_HOME: return KEY_HOME;
        case SDL_SCANCODE_LEFT: return KEY_LEFT;
        case SDL_SCANCODE_UP: return KEY_UP;
        case SDL_SCANCODE_RIGHT: return KEY_RIGHT;
        case SDL_SCANCODE_DOWN: return KEY_DOWN;
        case SDL_SCANCODE_DELETE: return KEY_DELETE;
        case SDL_SCANCODE_KP_0: return KEY_NUMPAD0;
        default: return -1;
    }
}

// Window coordinates to back-buffer pixels through the letterbox. The
// drawable's size is the window's in pixels (the renderer's output size
// would be the back buffer's while it is the render target).
void PointerToBackBuffer(int wx, int wy, InputState* input) {
    int winW, winH, outW, outH;
    SDL_GetWindowSize(sdl.window, &winW, &winH);
    SDL_GetWindowSizeInPixels(sdl.window, &outW, &outH);
    if (winW <= 0 || winH <= 0 || sdl.device.Width <= 0) return;
    double px = (wx + 0.5) * double(outW) / winW, py = (wy + 0.5) * double(outH) / winH;
    PictureBox box = FitPicture(sdl.device.Width, sdl.device.Height, outW, outH);
    int x, y;
    OutputToPicture(box, sdl.device.Width, sdl.device.Height, px, py, &x, &y);
    input->PointerX = x;
    input->PointerY = y;
}

// A key pressed since the last pump, with the modifiers held with it.
void NoteKeyPress(const SDL_KeyboardEvent& key, bool* pressed) {
    if (key.repeat) return;
    int code = KeyCodeOfScancode(key.keysym.scancode);
    if (code >= 0) pressed[code] = true;
    if (key.keysym.mod & KMOD_SHIFT) pressed[KEY_SHIFT] = true;
    if (key.keysym.mod & KMOD_CTRL) pressed[KEY_CONTROL] = true;
    if (key.keysym.mod & KMOD_ALT) pressed[KEY_ALT] = true;
}

void PumpMessages(InputState* input) {
    if (sdl.options.headless) return;
    // Keys are polled; one pressed and let go between two pumps (a slow
    // frame, a quick tap) still reads as held for this pump.
    bool pressed[KEY_CODES] = {};
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: input->CloseRequested = true; break;
            case SDL_KEYDOWN: NoteKeyPress(e.key, pressed); break;
            case SDL_TEXTINPUT: input->Typed += e.text.text; break;
            case SDL_RENDER_TARGETS_RESET:
                if (sdl.deviceStatus == DEVICE_OK) sdl.deviceStatus = DEVICE_RESETTABLE;
                break;
            case SDL_RENDER_DEVICE_RESET:
                sdl.rendererLost = true;
                sdl.deviceStatus = DEVICE_RESETTABLE;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE: input->CloseRequested = true; break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: input->Active = true; break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: input->Active = false; break;
                    case SDL_WINDOWEVENT_MINIMIZED: input->Minimised = true; break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED: input->Minimised = false; break;
                    case SDL_WINDOWEVENT_RESIZED: input->Resized = true; break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED: ForceRedraw(); break;
                    default: break;
                }
                break;
            default: break;
        }
    }
    int numKeys = 0;
    const Uint8* keys = SDL_GetKeyboardState(&numKeys);
    std::memset(input->Keys, 0, sizeof input->Keys);
    for (int sc = 0; sc < numKeys; ++sc) {
        if (!keys[sc]) continue;
        int code = KeyCodeOfScancode(SDL_Scancode(sc));
        if (code >= 0) input->Keys[code] = true;
    }
    SDL_Keymod mod = SDL_GetModState();
    input->Keys[KEY_SHIFT] = (mod & KMOD_SHIFT) != 0;
    input->Keys[KEY_CONTROL] = (mod & KMOD_CTRL) != 0;
    input->Keys[KEY_ALT] = (mod & KMOD_ALT) != 0;
    for (int code = 0; code < KEY_CODES; ++code) input->Keys[code] = input->Keys[code] || pressed[code];
    int mx, my;
    Uint32 buttons = SDL_GetMouseState(&mx, &my);
    input->Buttons[BUTTON_LEFT] = (buttons & SDL_BUTTON_LMASK) != 0;
    input->Buttons[BUTTON_RIGHT] = (buttons & SDL_BUTTON_RMASK) != 0;
    if (sdl.renderer) PointerToBackBuffer(mx, my, input);
}

void StartTextInput() {
    if (sdl.window) SDL_StartTextInput();
}

void StopTextInput() {
    if (sdl.window) SDL_StopTextInput();
}

double CounterMs() { return double(SDL_GetPerformanceCounter()) * 1000.0 / double(SDL_GetPerformanceFrequency()); }

void SleepMs(double ms) {
    if (ms > 0) SDL_Delay(Uint32(std::lround(ms)));
}

PlatformApi MakeSdlApi() {
    PlatformApi api;
    api.Name = sdl.options.headless ? "sdl-headless" : "sdl";
    api.GetDesktopMode = GetDesktopMode;
    api.GetModeCount = GetModeCount;
    api.GetMode = GetMode;
    api.IsHardwareAvailable = IsHardwareAvailable;
    api.SetWindowFrame = SetWindowFrame;
    api.GetWindowFrame = GetWindowFrame;
    api.SetWindowOuterSize = SetWindowOuterSize;
    api.GetWindowOuterSize = GetWindowOuterSize;
    api.GetWindowClientSize = GetWindowClientSize;
    api.SetWindowPosition = SetWindowPosition;
    api.SetWindowMaximised = SetWindowMaximised;
    api.IsWindowMaximised = IsWindowMaximised;
    api.SetWindowTopMost = SetWindowTopMost;
    api.IsWindowTopMost = IsWindowTopMost;
    api.ShowWindow = ShowWindow;
    api.ShowSystemCursor = ShowSystemCursor;
    api.CreateDevice = CreateDevice;
    api.ResetDevice = ResetDevice;
    api.ReleaseDevice = ReleaseDevice;
    api.GetDeviceStatus = GetDeviceStatus;
    api.LoadTexture = LoadTexture;
    api.FreeTexture = FreeTexture;
    api.Clear = Clear;
    api.DrawSprite = DrawSprite;
    api.DrawQuad = DrawQuad;
    api.Present = Present;
    api.PresentWaitsForDisplay = PresentWaitsForDisplay;
    api.CreateScreenSlot = CreateScreenSlot;
    api.ReleaseScreenSlots = ReleaseScreenSlots;
    api.CopyScreen = CopyScreen;
    api.SaveScreenshot = SaveScreenshot;
    api.CreateFont = CreateSystemFont;
    api.MeasureText = MeasureSystemText;
    api.DrawText = DrawText;
    api.PumpMessages = PumpMessages;
    api.StartTextInput = StartTextInput;
    api.StopTextInput = StopTextInput;
    api.CounterMs = CounterMs;
    api.SleepMs = SleepMs;
    return api;
}

// SDL falls back to an off-screen or dummy driver when no display can be
// reached, and the game would run unseen; those count only when the user
// asked for them by name.
bool RealDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    bool invisible = std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return !invisible || (asked && SDL_strcasecmp(asked, driver) == 0);
}

}  // namespace

bool InstallSdlPlatform(const SdlPlatformOptions& options, std::string* error) {
    sdl = SdlState();
    sdl.options = options;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (options.headless) {
        // No window and no display: the software renderer draws into memory.
        if (SDL_Init(0) != 0) {
            *error = SDL_GetError();
            return false;
        }
    } else {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            *error = std::string("cannot open a display: ") + SDL_GetError() + " (--headless runs without one)";
            return false;
        }
        if (!RealDisplay()) {
            *error = std::string("cannot open a display: no X11 or Wayland display found (--headless runs without one)");
            SDL_Quit();
            return false;
        }
        sdl.window = SDL_CreateWindow("Gemhaven", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480,
                                      SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!sdl.window) {
            *error = std::string("cannot open the window: ") + SDL_GetError();
            SDL_Quit();
            return false;
        }
        SDL_StopTextInput();
    }
    if (!StartResources(error)) return false;
    SetPlainDrawing(options.plainDrawing);
    InstallPlatform(MakeSdlApi());
    return true;
}

void ShutdownSdlPlatform() {
    DestroyRenderer();
    StopResources();
    if (sdl.window) SDL_DestroyWindow(sdl.window);
    sdl.window = nullptr;
    SDL_Quit();
}
