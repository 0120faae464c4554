// The autoplay bot: plays the board through the same mouse path a player
// uses (a press on one cell, a release on its neighbour), choosing among
// the moves the move scan has found, sets off the bonus items and keys it
// can reach, spends a stored sun or shuffle when no move left clears a
// plain tile, and closes tips with a click outside the balloon. The harness feeds its
// actions into the input record.
#pragma once

enum AutoplayKind { AUTO_NONE, AUTO_MOVE, AUTO_PRESS, AUTO_RELEASE };

struct AutoplayAction {
    AutoplayKind kind = AUTO_NONE;
    int x = 0, y = 0;  // back-buffer pixels
};

// The pair of the last complete scan the bot has seen that gilds the most
// plain tiles (ties broken at random), unless a bonus item or key can be
// set off by a swap with its neighbour, which comes first (the rum last of
// all); false when there is none. *value: the chosen move's worth, below
// 1000 when it clears no plain tile.
bool AutoplayChooseMove(int* from, int* to);
bool AutoplayChooseMove(int* from, int* to, int* value);
// The next action at clock time now (ms). thinkMs: the pause before each move.
AutoplayAction AutoplayNext(double now, double thinkMs);
void ResetAutoplay();
