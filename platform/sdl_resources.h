// Textures and system fonts of the SDL platform: pictures decoded once
// with SDL_image and resampled once to each size the screen draws them
// at, fonts from the Debian font packages through SDL_ttf.
#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

bool StartResources(std::string* error);
void StopResources();
// The renderer new textures belong to.
void SetResourceRenderer(SDL_Renderer* renderer);

// Plain drawing: every picture resized to its slot's size at load and
// stretched at every draw, text rendered anew at every draw (the reference
// the look of the fast path is compared with).
void SetPlainDrawing(bool plain);
bool PlainDrawing();
// Ends a frame: drawn sizes used since are the recent ones.
void NoteFramePresented();
// Whether a draw since the frame began stood in for a drawn size that the
// frame had no resampling to spare for (it looks slightly off).
bool DrewStandIns();

// What to copy for a picture drawn w x h pixels from src (texels of its
// slot) and modulated by tint (RGB): with exact, src is the whole of a
// texture that is the part inside of the picture at w x h, to be copied
// 1:1 there (the rest is fully transparent); otherwise a rectangle of a
// texture to be stretched. With tinted, the tint is already in the texels.
struct PictureDraw {
    SDL_Texture* texture = nullptr;
    SDL_Rect src{0, 0, 0, 0};
    bool exact = false;
    SDL_Rect inside{0, 0, 0, 0};
    bool opaque = false;   // the picture has no transparent texel
    bool tinted = false;
};
bool PictureForDraw(int handle, const SDL_Rect& src, int w, int h, uint32_t tint, PictureDraw* out);
// The texture a textured quad samples (coordinates 0..1).
SDL_Texture* QuadTexture(int handle);
// The slot's size in texels, as loaded.
bool PictureSize(int handle, int* w, int* h);
int LoadTextureFromFile(const char* fullPath, int width, int height, int filter);
void FreeTextureHandle(int handle);
// Destroys every texture and forgets every handle (the device goes).
void ReleaseRendererResources();
// Destroys every texture but keeps what each was loaded from.
void DestroyRendererKeepingCatalogue();
// Loads every kept picture again into the current renderer.
void ReloadAllTextures();

int CreateSystemFont(const char* face, int pixelHeight, bool bold);
void MeasureSystemText(int font, const char* text, int* width, int* height);
void DrawSystemText(int font, const char* text, int left, int top, int right, int bottom, unsigned argb,
                    int alignFlags);
