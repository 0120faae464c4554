// The main menu: the menu picture with its regions that light up under the
// pointer, the greeting, the title, and the caption that slides in below.
#pragma once

#include <string>

#include "graphics/draw.h"

constexpr int MAX_MENU_CODES = 51;  // menu codes 0..50

// Menu codes (the values of HoveredItem on the main menu).
enum MenuCode : int {
    MENU_PLAY = 1,
    MENU_OPTIONS = 2,
    MENU_EXIT = 3,
    MENU_CHANGE_PLAYER = 4,
    MENU_HIGH_SCORES = 6,
    MENU_GREETING = 7,
    MENU_HOW_TO_PLAY = 8,
};

extern std::string MenuText[MAX_MENU_CODES];
extern Rect MenuRect[MAX_MENU_CODES];
extern bool MenuEnabled[MAX_MENU_CODES];
extern double MenuGlow[MAX_MENU_CODES];   // 0..1: how far each region's light has faded in

// The sliding caption: its position p (percent of the width), speed and
// target, and the caption it shows.
struct SlidingCaption {
    double position = -50, speed = 0, target = 150;
    std::string text;
};
extern SlidingCaption MenuCaption;

// One redraw's input of the main menu: the tables, the hovered region
// (HoveredItem) with its light fading in and the others' fading out, the
// hover sound and the sliding caption's step.
void UpdateMainMenu();
// Draws the main menu as UpdateMainMenu left it.
void DrawMainMenu();
// Fills the menu tables for the current player and screen size.
void FillMenuTables();
// One redraw's step of the sliding caption towards the hovered region's caption.
void StepSlidingCaption(const std::string& hovered);

void ResetMainMenu();
