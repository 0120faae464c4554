// The high-score screen: the table in three podium rows and seven more.
#include "diagnostics/app_state.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "screens/dialog.h"
#include "screens/high_scores.h"
#include "screens/widgets.h"

namespace {

// Names use codes 1..10 and scores use 11..20 (the base plus the row), so BACK and RESET at 21 and
// 22 never clash with a row.
enum ScoreWidget { SCORE_NAME = 0, SCORE_VALUE = 10, SCORE_BACK = 21, SCORE_RESET = 22 };

constexpr double ROW_SPACING = 0.9;  // letter spacing of the table

// Drops the leading and trailing blanks that padded names carry: "  AB  " gives "AB", and all
// blanks give an empty string.
std::string Trimmed(const std::string& s) {
    size_t begin = s.find_first_not_of(' ');
    if (begin == std::string::npos) return "";
    return s.substr(begin, s.find_last_not_of(' ') - begin + 1);
}

// Row r's top and bottom, design units: the first three stand apart.
void RowSpan(int r, double* top, double* bottom) {
    // Row 1 spans 240..290 and row 3 spans 360..410. Row 4 starts at 450, and each later row
    // follows 50 lower, down to row 10 at 750..800.
    if (r <= 3) {
        *top = 240 + 60 * (r - 1);
    } else {
        *top = 450 + 50 * (r - 4);
    }
    *bottom = *top + 50;
}

// The percent-of-width rectangle of a row between two percentages.
Rect RowRect(double leftPct, double rightPct, int r) {
    double top, bottom;
    RowSpan(r, &top, &bottom);
    return MakeRect(RoundHalfEven(leftPct * PercentX), RoundHalfEven(top * ScaleY), RoundHalfEven(rightPct * PercentX),
                    RoundHalfEven(bottom * ScaleY));
}

uint32_t RowColour(int r) {
    switch (r) {
        case 1: return 0xFFFFFFFFu;
        case 2: return 0xFFFFFF55u;
        case 3: return 0xFFFFCC77u;
        default: return CAPTION_COLOUR;
    }
}

void DrawRow(int r) {
    uint32_t colour = RowColour(r);
    uint32_t scoreColour = r == 1 ? 0xFFFFFF00u : colour;
    SetWidget(SCORE_NAME + r, Trimmed(HighScores.Names[r]), RowRect(23, 50, r));
    SetWidget(SCORE_VALUE + r, Trimmed(HighScores.Scores[r]), RowRect(55, 80, r));
    DrawBitmapTextSpaced(std::to_string(r), RowRect(18, 21, r), 0.85, colour, colour, 0, ALIGN_RIGHT, ROW_SPACING);
    // Row 1's name is drawn unspaced with its last flag set, the same flag the main menu passes as
    // its wave.
    if (r == 1)
        DrawBitmapText(WidgetText[SCORE_NAME + r], WidgetRect[SCORE_NAME + r], 0.6, colour, colour, 0, ALIGN_LEFT, true);
    else
        DrawBitmapTextSpaced(WidgetText[SCORE_NAME + r], WidgetRect[SCORE_NAME + r], 0.6, colour, colour, 0, ALIGN_LEFT,
                             ROW_SPACING);
    DrawBitmapTextSpaced(WidgetText[SCORE_VALUE + r], WidgetRect[SCORE_VALUE + r], 0.85, scoreColour, scoreColour, 0,
                         ALIGN_RIGHT, ROW_SPACING);
}

void DrawHighScores() {
    BeginWidgetFrame();
    for (int r = 1; r <= 10; ++r) DrawRow(r);
    // Setting the row widgets may leave a row code in HoveredItem; clearing it here means only
    // BACK and RESET react to clicks.
    HoveredItem = 0;  // the rows are not buttons
    bool back = SetWidget(SCORE_BACK, "BACK", PercentRect(2, 92, 17, 98));
    DrawWidgetCaption(SCORE_BACK, 1.0, ALIGN_CENTRE, back);
    bool reset = SetWidget(SCORE_RESET, "RESET", PercentRect(17, 92, 32, 98));
    DrawWidgetCaption(SCORE_RESET, 1.0, ALIGN_CENTRE, reset);
    EndWidgetFrame("");
}

}  // namespace

void ShowHighScores() {
    ScreenId previous = CurrentScreen;
    CurrentScreen = SCREEN_SCORES;
    // The table is loaded afresh on each visit; when no table is read, the rows show blank.
    LoadHighScores();
    while (!QuitApp) {
        if (EscapePressed()) break;
        if (!StartMenuPass()) continue;
        if (RedrawDue()) DrawHighScores();
        if (ClickAvailable() && HoveredItem == SCORE_BACK) {
            InputLatch = true;
            break;
        }
        if (ClickAvailable() && HoveredItem == SCORE_RESET) {
            InputLatch = true;
            // Only OK (1) resets the table; CANCEL, Escape or a click outside the dialog give 2 or
            // 0 and leave it alone.
            if (AskDialog("This action will reset|highscore table|click OK to continue.", 25 * PercentX, 30 * PercentY,
                          "OK", "CANCEL", false) == 1)
                ResetHighScores();
        }
        FinishMenuPass();
    }
    CurrentScreen = previous;
}
