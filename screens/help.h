// The How To Play pages: eight pages of title, text and picture, turned
// with "Prev" and "Next", closed with "Done" or Escape.
#pragma once

constexpr int HELP_PAGE_COUNT = 8;

struct HelpPageEntry {
    const char* Title;
    const char* Text;  // "|" breaks a line
};
extern const HelpPageEntry HelpPages[HELP_PAGE_COUNT + 1];  // pages 1..8

// The page shown now (1..8), for the harness.
extern int HelpPage;

// The help screen loop; every visit starts at page 1.
void HowToPlay();
