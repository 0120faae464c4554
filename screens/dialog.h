// The modal question dialog: a panel over the darkened, frozen screen with
// a message and two buttons.
#pragma once

#include <string>

// The dialog's state while it is open (the harness reports it).
extern std::string DialogMessage;   // "" while no dialog is open
extern int DialogHighlight;         // 0 none, 1 or 2 the highlighted button

// Asks the question: message lines split at "|", the panel's top-left
// corner at pixel (x, y). Returns 1 for the first button (a click on it or
// Enter), 2 for the second (a click on it or Escape), 0 when dismissed by a
// click outside the dialog (unless strict) or when the program is ending.
int AskDialog(const std::string& message, double x, double y, const std::string& caption1,
              const std::string& caption2, bool strict);

void ResetDialog();
