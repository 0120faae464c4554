/*
 * Runs the player selection screen. Each pass lays out ten name rows, a delete mark beside each
 * named row, markers on the current row, "OK" (only when the current player has a name) and "Add",
 * and then maps a click on the hovered widget. Widget codes carry the slot: rows are 1..10 and
 * delete marks 11..20. Choosing a row changes only Players[0].CurrentPlayer in memory. Adding goes
 * through EnterPlayerName, deleting through DeletePlayer and RemovePlayer, which saves at once.
 * "OK" saves the profiles and calls LoadDump.
 */
#include "screens/player_select.h"

#include "board/game_frame.h"
#include "diagnostics/app_state.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "screens/dialog.h"
#include "screens/name_entry.h"
#include "screens/players.h"
#include "screens/saved_game.h"
#include "screens/widgets.h"

namespace {

// PLAYER_ROW + slot gives 1..10 and PLAYER_DELETE + slot gives 11..20. Code 0 doubles as
// "nothing", since DrawPlayerSelection writes 0 into HoveredItem and TakeClick ignores it.
enum PlayerWidget {
    PLAYER_ROW = 0,        // + slot 1..10
    PLAYER_DELETE = 10,    // + slot 1..10
    PLAYER_MARK_LEFT = 21,
    PLAYER_MARK_RIGHT = 22,
    PLAYER_OK = 23,
    PLAYER_ADD = 24,
    PLAYER_TITLE = 25,
    PLAYER_CURRENT_NAME = 26,
    PLAYER_HEADLINE = 27,
};

constexpr uint32_t DELETE_HOVERED = 0xFFFF7777u;
constexpr double ROW_SPACING = 0.9;  // letter spacing of the rows

// A zero-size rect at negative coordinates, so the delete widget of a free slot is registered but
// sits away from the pointer.
Rect Offscreen() { return MakeRect(-300, -300, -300, -300); }

// Reads back the rect and text that SetWidget has just stored for this row.
void DrawRow(int i, bool hovered) {
    const Rect& r = WidgetRect[PLAYER_ROW + i];
    DrawUnderscoreBar(25, r);
    uint32_t colour = hovered ? HOVERED_COLOUR : CAPTION_COLOUR;
    DrawBitmapTextSpaced(WidgetText[PLAYER_ROW + i], r, 0.75, colour, colour, 0, ALIGN_CENTRE, ROW_SPACING);
}

// The '|' splits the tooltip into lines: the name, the caption of the highest stage, and the
// score.
std::string RowTooltip(int slot) {
    const PlayerRecord& p = Players[slot];
    return "Player: " + p.Name + "|" + StageCaption(p.MaxLevel) + "|Score: " + std::to_string(p.Score);
}

void DrawPlayerSelection() {
    BeginWidgetFrame();
    std::string tooltip;
    int current = CurrentPlayerSlot();
    for (int i = 1; i <= MAX_PLAYERS; ++i) {
        // Row i spans design y 300+40i to 340+40i: slot 1 at 340..380, slot 10 at 700..740.
        bool hovered = SetWidget(PLAYER_ROW + i, Players[i].Name, DesignRect(440, 300 + 40 * i, 840, 340 + 40 * i));
        DrawRow(i, hovered);
        if (hovered && !Players[i].Name.empty()) tooltip = RowTooltip(i);
    }
    for (int i = 1; i <= MAX_PLAYERS; ++i) {
        bool named = !Players[i].Name.empty();
        // The delete mark sits 5 design units above its row.
        bool hovered = SetWidget(PLAYER_DELETE + i, named ? "#" : "",
                                 named ? DesignRect(1040, 295 + 40 * i, 1070, 335 + 40 * i) : Offscreen());
        if (!named) continue;
        uint32_t colour = hovered ? DELETE_HOVERED : CAPTION_COLOUR;
        DrawBitmapText("#", WidgetRect[PLAYER_DELETE + i], 0.9, colour, colour, 0, ALIGN_CENTRE, false);
        if (hovered) tooltip = "Click to delete corresponding player.";
    }
    // The markers appear only when a slot 1..10 is current, on the current row's height at both
    // ends.
    if (current >= 1) {
        SetWidget(PLAYER_MARK_LEFT, "^", DesignRect(255, 300 + 40 * current, 295, 340 + 40 * current));
        DrawWidgetCaption(PLAYER_MARK_LEFT, 0.9, ALIGN_CENTRE, false);
        SetWidget(PLAYER_MARK_RIGHT, "^", DesignRect(985, 300 + 40 * current, 1025, 340 + 40 * current));
        DrawWidgetCaption(PLAYER_MARK_RIGHT, 0.9, ALIGN_CENTRE, false);
    }
    // "OK" is registered only while the current player has a name; TakeClick checks the same
    // condition again.
    if (!CurrentPlayerRecord().Name.empty()) {
        bool hovered = SetWidget(PLAYER_OK, "OK", DesignRect(200, 770, 250, 820));
        DrawWidgetCaption(PLAYER_OK, 0.95, ALIGN_CENTRE, hovered);
    }
    bool addHovered = SetWidget(PLAYER_ADD, "Add new player name", DesignRect(440, 770, 840, 820));
    DrawWidgetCaption(PLAYER_ADD, 0.75, ALIGN_CENTRE, addHovered);
    // The "Add" button is still shown when all ten slots are taken; it then only explains itself,
    // and a click does nothing.
    if (addHovered && FirstFreeSlot() == 0)
        tooltip = "There is no place to add new player name.|You should to delete one first!";
    SetWidget(PLAYER_TITLE, "CURRENT PLAYER", DesignRect(440, 200, 840, 230));
    DrawWidgetCaption(PLAYER_TITLE, 0.95, ALIGN_CENTRE, false);
    SetWidget(PLAYER_CURRENT_NAME, CurrentPlayerRecord().Name, DesignRect(440, 250, 840, 280));
    DrawWidgetCaption(PLAYER_CURRENT_NAME, 0.95, ALIGN_CENTRE, true);
    SetWidget(PLAYER_HEADLINE, "Select your player or enter new one", DesignRect(440, 50, 840, 100));
    DrawWidgetCaption(PLAYER_HEADLINE, 0.95, ALIGN_CENTRE, false);
    // The titles are text: only the rows, marks and buttons count as hovered.
    if (HoveredItem >= PLAYER_TITLE || HoveredItem == PLAYER_MARK_LEFT || HoveredItem == PLAYER_MARK_RIGHT)
        HoveredItem = 0;
    EndWidgetFrame(tooltip);
}

// A click on the screen's widgets; true when the screen is to close.
bool TakeClick() {
    int code = HoveredItem;
    // The profiles are saved before LoadDump, and the screen closes.
    if (code == PLAYER_OK && !CurrentPlayerRecord().Name.empty()) {
        InputLatch = true;
        SavePlayers();
        LoadDump();
        return true;
    }
    if (code == PLAYER_ADD) {
        InputLatch = true;
        int free = FirstFreeSlot();
        // Cancel is allowed here. The result is ignored, since the name entry itself updates the
        // slot and the current player.
        if (free > 0) EnterPlayerName(free, true);
    } else if (code > PLAYER_DELETE && code <= PLAYER_DELETE + MAX_PLAYERS) {
        InputLatch = true;
        DeletePlayer(code - PLAYER_DELETE);
    } else if (code > PLAYER_ROW && code <= PLAYER_ROW + MAX_PLAYERS && !Players[code].Name.empty()) {
        InputLatch = true;
        Players[0].CurrentPlayer = code;
    }
    return false;
}

}  // namespace

// Returns the lowest free slot.
int FirstFreeSlot() {
    for (int i = 1; i <= MAX_PLAYERS; ++i)
        if (Players[i].Name.empty()) return i;
    return 0;
}

// Blanks are trimmed at both ends only for the question's text; the stored name is left unchanged.
// Answer 1 is "CONTINUE".
void DeletePlayer(int slot) {
    if (slot < 1 || slot > MAX_PLAYERS) return;
    std::string name = Players[slot].Name;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    while (!name.empty() && name.front() == ' ') name.erase(0, 1);
    int answer = AskDialog("Click continue to delete|" + name, 40 * PercentX, 30 * PercentY, "CONTINUE", "CANCEL", false);
    if (answer == 1) RemovePlayer(slot);
}

void ChangePlayer() {
    ScreenId previous = CurrentScreen;
    CurrentScreen = SCREEN_PLAYERS;
    RenderInterval = 25;
    RenderEnabled = true;
    while (!QuitApp) {
        // Leaving by Escape does not save; a selection made on this screen stays only in memory.
        if (EscapePressed()) break;  // the choice stays in memory, unsaved
        if (!StartMenuPass()) continue;
        if (RedrawDue()) DrawPlayerSelection();
        if (ClickAvailable() && TakeClick()) break;
        FinishMenuPass();
    }
    // When the program is quitting, the profiles are saved so the session's changes are kept.
    if (QuitApp) SavePlayers();
    CurrentScreen = previous;
}
