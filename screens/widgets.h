// What the menu-type screens share: the widget table of the widget screens
// (player selection, name entry, high scores, options), their common redraw
// frame with hover, hover sound, tooltip and version line, and the skeleton
// of every menu loop (redraw timing, minimised window, clicks and latches).
#pragma once

#include <string>

#include "graphics/draw.h"

constexpr int MAX_WIDGETS = 51;  // widget codes 0..50

extern std::string WidgetText[MAX_WIDGETS];
extern Rect WidgetRect[MAX_WIDGETS];
// Code of the widget or menu hot-spot under the pointer on the screen drawn
// last; NoWidget (0, or -1 on a screen whose code 0 is a widget) for none.
extern int HoveredItem;
extern int NoWidget;

// Redraw timing of the menu-type screens: least time between two redraws,
// the switch, and the clock of the last redraw.
extern double RenderInterval;
extern bool RenderEnabled;
extern double LastRenderTime;
// (clock - LastRenderTime) / 50 at the last redraw: the menus' animation step.
extern double MenuAnimationStep;

// Widget colours: captions, the hovered caption, input bars and rows.
constexpr uint32_t CAPTION_COLOUR = 0xBBFFFFFFu;
constexpr uint32_t HOVERED_COLOUR = 0xFFFFFFFFu;
constexpr uint32_t BAR_COLOUR = 0xAAFF7777u;

// A design rectangle of the 1280 x 1024 space in pixels (rounded half to even).
Rect DesignRect(double left, double top, double right, double bottom);

// The common frame, step by step: BeginWidgetFrame clears the screen, draws
// the widget screens' background and forgets the hovered widget; SetWidget
// fills a code's caption and rectangle and tells whether the pointer is on
// it (a later code wins); EndWidgetFrame draws the tooltip, runs the hover
// sound, draws the version line and asks for the scene to be presented.
void BeginWidgetFrame(int none = 0);
bool SetWidget(int code, const std::string& caption, const Rect& rect);
void EndWidgetFrame(const std::string& tooltip);
// A widget's caption in its rectangle: the caption colour, or white when hovered.
void DrawWidgetCaption(int code, double scale, int align, bool hovered);

// An input bar or row bar: `count` underscores in the bar colour, as large
// as fits the rectangle's width.
void DrawUnderscoreBar(int count, const Rect& rect);

// The line "THE GEMHAVEN - " and the version, small, at the bottom right.
void DrawVersionLine();
// Plays "ev_menu_over" once while something is hovered; re-arms it when not.
void HoverSound();

// The menu-loop skeleton. Each pass: StartMenuPass (false while the window
// is minimised: the music pauses and the pass is over), the screen's own
// redraw when RedrawDue, its clicks while ClickAvailable (each click taken
// sets InputLatch), then FinishMenuPass (releases the latch once the button
// is up, pumps the window and presents the scene when a redraw asked for it).
bool StartMenuPass();
bool RedrawDue();
bool ClickAvailable();
void FinishMenuPass();
// Escape pressed now and not already taken (sets EscLatch; cleared when up).
bool EscapePressed();

// A key that went down since it was last looked at; a key already held
// when the screen opened counts only once it has been let go.
struct KeyPress {
    bool wasDown = true;
    bool Pressed(int key);
};

void ResetWidgets();
