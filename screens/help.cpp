/*
 * Shows the paged How To Play screen. HowToPlay switches to SCREEN_HELP, starts at page 1 and runs
 * menu passes. On a pass that is due a redraw, DrawHelp lays out the heading, the page's title,
 * text and picture, and the buttons as widgets; a click then acts on the widget code left in
 * HoveredItem. HelpPage is the only page state, and the previous screen is put back on leaving.
 */
#include "screens/help.h"

#include "diagnostics/app_state.h"
#include "graphics/draw.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "graphics/textures.h"
#include "screens/widgets.h"

// Entry 0 is empty, so HelpPage indexes the table directly.
const HelpPageEntry HelpPages[HELP_PAGE_COUNT + 1] = {
    {"", ""},
    {"Matches",
     "Form matches by lining up|three or more identical|jewels in any direction.|Swap two adjacent jewels|by "
     "clicking on both cells or|by dragging one jewel to|the adjacent cell."},
    {"Golden Tiles",
     "When the jewels are matched|they disappear and the board|tiles turn to gold. Turn all|tiles to gold to "
     "complete the|level."},
    {"Bubbles",
     "Line up the same jewels as|the jewel trapped in the|bubble. The bubble can|include up to eight nested|bubbles. "
     "To release trapped|jewel you should burst all|nested bubbles one by one."},
    {"Hourglass", "Complete the level before|the sand runs out or else|a life will be lost."},
    {"Bonuses",
     "Earn bonuses by swapping|them with any nearby item.|Some bonuses can be|accumulated for using|when it's "
     "necessary."},
    {"Colored Keys",
     "The colored keys can be|used to unlock upgradable|and useful bonus items in|the Pirate Shop between|levels."},
    {"Pirate Shop",
     "To unlock one of the bonus|items you should have on of|the keys with appropriate|color. Unlocked bonus "
     "items|can be upgraded with stars|as well."},
    {"Magic Stars",
     "Collect Gold and Blue Stars.|Later use them in the Pirate|Shop to upgrade unlocked|bonus items. Blue stars "
     "can|be used to increase a chance|of appearance of appropriate|bonus and Gold stars can be|used to power-up "
     "bonuses|affected."},
};

int HelpPage = 1;

namespace {

// The codes serve both as widget indices and as the HoveredItem values the click handling tests.
enum HelpButton { HELP_PREV = 1, HELP_DONE = 2, HELP_NEXT = 3 };

constexpr uint32_t TEXT_COLOUR = 0xFFF6EBD0u;
constexpr uint32_t SHADOW_COLOUR = 0xC0000000u;

// A plaque button: pressed while held over, lit while hovered.
void DrawHelpButton(int code, bool hovered) {
    const Rect& r = WidgetRect[code];
    int state = hovered ? (IsMouseDown() ? 2 : 1) : 0;
    int32_t alpha = 255;
    // The plaque fills the middle band of its 256 x 256 picture.
    int32_t h = r.bottom - r.top, w = r.right - r.left;
    // The button's width becomes a square centred on its middle: a 100 x 40 button draws its
    // picture from 30 above its top to 30 below its bottom.
    Rect square = MakeRect(r.left, r.top + h / 2 - w / 2, r.right, r.top + h / 2 + w / 2);
    DrawTexture256(ButtonImages[BSET_MENU][state], square, alpha);
    DrawBitmapText(WidgetText[code], r, 0.6, hovered ? 0xFFFFFFFFu : TEXT_COLOUR, hovered ? 0xFFFFFFFFu : TEXT_COLOUR, 0,
                   ALIGN_CENTRE, false);
}

void DrawPicture(int page) {
    Rect frame = PercentRect(17, 33, 48, 68);
    DrawBitmapText("Picture", PercentRect(17, 29, 48, 33), 0.45, TEXT_COLOUR, TEXT_COLOUR, 0, ALIGN_CENTRE, false);
    int32_t alpha = 255;
    DrawTexture256(TipPictures[page], frame, alpha);
}

void DrawHelp() {
    BeginWidgetFrame();
    const HelpPageEntry& page = HelpPages[HelpPage];
    DrawTextBlock("How To Play", PercentRect(25, 20, 75, 28), 1.2, TEXT_COLOUR, SHADOW_COLOUR, 3, ALIGN_CENTRE, 0, 1);
    DrawTextBlock(page.Title, PercentRect(50, 32, 83, 39), 0.9, 0xFFFFE38Au, SHADOW_COLOUR, 2, ALIGN_LEFT, 0, 1);
    DrawTextBlock(page.Text, PercentRect(50, 41, 83, 65), 0.5, TEXT_COLOUR, SHADOW_COLOUR, 2, ALIGN_LEFT, 1, 1.1);
    DrawPicture(HelpPage);
    // Prev is left out on page 1 and Next on page 8, so neither can be clicked at the ends.
    if (HelpPage > 1) DrawHelpButton(HELP_PREV, SetWidget(HELP_PREV, "Prev", PercentRect(16, 72, 26, 79)));
    DrawHelpButton(HELP_DONE, SetWidget(HELP_DONE, "Done", PercentRect(45, 72, 55, 79)));
    if (HelpPage < HELP_PAGE_COUNT) DrawHelpButton(HELP_NEXT, SetWidget(HELP_NEXT, "Next", PercentRect(74, 72, 83, 79)));
    EndWidgetFrame("");
}

}  // namespace

void HowToPlay() {
    ScreenId previous = CurrentScreen;
    CurrentScreen = SCREEN_HELP;
    HelpPage = 1;
    bool done = false;
    while (!QuitApp && !done) {
        // Escape leaves at once, the same as Done.
        if (EscapePressed()) break;
        if (!StartMenuPass()) continue;
        if (RedrawDue()) DrawHelp();
        if (MouseClicked(1)) {
            // The bounds are checked again here, so HelpPage stays within 1..8 whatever code
            // HoveredItem holds.
            if (HoveredItem == HELP_PREV && HelpPage > 1) --HelpPage;
            if (HoveredItem == HELP_NEXT && HelpPage < HELP_PAGE_COUNT) ++HelpPage;
            if (HoveredItem == HELP_DONE) done = true;
            // Any click, on a button or not, sets InputLatch.
            InputLatch = true;
        }
        FinishMenuPass();
    }
    CurrentScreen = previous;
}
