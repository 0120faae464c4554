/*
 * Asks for a player's name and stores it in a player slot. EnterPlayerName runs its own pass loop
 * with text input on, mirroring the filtered typed text into Players[0].Name for DrawNameEntry to
 * show. Enter or OK accepts only a non-empty name; Escape or CANCEL leaves only when
 * cancelAllowed. Players[0].Name is cleared again on leaving.
 */
#include "screens/name_entry.h"

#include "diagnostics/app_state.h"
#include "graphics/text.h"
#include "graphics/window.h"
#include "screens/players.h"
#include "screens/widgets.h"

namespace {

enum NameWidget { NAME_CANCEL = 1, NAME_OK = 2, NAME_LABEL = 3, NAME_BAR = 4, NAME_TEXT = 5 };

void DrawNameEntry(bool cancelAllowed) {
    BeginWidgetFrame();
    const std::string& name = Players[0].Name;
    std::string tooltip;
    if (cancelAllowed) {
        bool hovered = SetWidget(NAME_CANCEL, "CANCEL", DesignRect(690, 570, 940, 620));
        DrawWidgetCaption(NAME_CANCEL, 0.9, ALIGN_CENTRE, hovered);
    }
    bool okHovered = SetWidget(NAME_OK, "OK", DesignRect(340, 570, 590, 620));
    DrawWidgetCaption(NAME_OK, 0.9, ALIGN_CENTRE, okHovered);
    // The hint shows while OK is hovered with nothing typed, the case in which OK does nothing.
    if (okHovered && name.empty()) tooltip = "Enter your name first!";
    SetWidget(NAME_LABEL, "Enter your name here:", DesignRect(280, 400, 1000, 450));
    DrawWidgetCaption(NAME_LABEL, 0.9, ALIGN_CENTRE, false);
    SetWidget(NAME_BAR, std::string(26, '_'), DesignRect(380, 470, 900, 520));
    DrawUnderscoreBar(26, WidgetRect[NAME_BAR]);
    SetWidget(NAME_TEXT, name, DesignRect(380, 470, 900, 520));
    DrawBitmapText(name, WidgetRect[NAME_TEXT], 0.8, HOVERED_COLOUR, HOVERED_COLOUR, 0, ALIGN_CENTRE, false);
    // Only the buttons count as hovered: the label and the input are text.
    if (HoveredItem > NAME_OK) HoveredItem = 0;
    EndWidgetFrame(tooltip);
}

// What was typed since the last pass, filtered by the name rules; Backspace
// takes the last character back.
void TakeTyping(std::string* text, KeyPress* backspace) {
    *text += Input.Typed;
    Input.Typed.clear();
    // Backspace removes a character after this pass's typing is added, and the whole text is
    // filtered again on each pass.
    if (backspace->Pressed(KEY_BACKSPACE) && !text->empty()) text->pop_back();
    *text = FilterName(*text);
}

}  // namespace

bool EnterPlayerName(int slot, bool cancelAllowed) {
    // Slot 0 holds the name being typed, so only slots 1..MAX_PLAYERS can receive one; any other
    // slot returns false at once.
    if (slot < 1 || slot > MAX_PLAYERS) return false;
    ScreenId previous = CurrentScreen;
    CurrentScreen = SCREEN_NAMES;
    RenderInterval = 25;
    RenderEnabled = true;
    KeyPress enterKey, escapeKey, backspaceKey;
    bool enter = false, escape = false, accepted = false;
    std::string text;
    // Typing left over from before the screen opened is dropped.
    Input.Typed.clear();
    if (Platform.StartTextInput) Platform.StartTextInput();
    while (!QuitApp) {
        if (!StartMenuPass()) continue;
        TakeTyping(&text, &backspaceKey);
        if (enterKey.Pressed(KEY_RETURN) && !text.empty()) enter = true;
        if (escapeKey.Pressed(KEY_ESCAPE) && cancelAllowed) escape = true;
        Players[0].Name = text;
        if (RedrawDue()) DrawNameEntry(cancelAllowed);
        bool click = ClickAvailable();
        // EscLatch is set only when the Escape key ended the screen, not when a CANCEL click did.
        if ((click && cancelAllowed && HoveredItem == NAME_CANCEL) || escape) {
            InputLatch = true;
            EscLatch = EscLatch || escape;
            break;
        }
        if (!text.empty() && (enter || (click && HoveredItem == NAME_OK))) {
            InputLatch = true;
            accepted = true;
            break;
        }
        FinishMenuPass();
    }
    // Text input is stopped however the loop ended, including when the program is quitting.
    if (Platform.StopTextInput) Platform.StopTextInput();
    Input.Typed.clear();
    Players[0].Name.clear();
    if (accepted) {
        PlayerRecord& p = Players[slot];
        p.Name = text;
        p.ShowTips = true;
        // A new name starts with tips on and none of them marked as shown.
        for (bool& shown : p.TipShown) shown = false;
        Players[0].CurrentPlayer = slot;
        SavePlayers();  // kept at once: a crash or a kill before the first level keeps the name
    }
    CurrentScreen = previous;
    return accepted;
}
