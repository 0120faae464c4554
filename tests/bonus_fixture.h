// A board for the bonus layer's tests: a full level, tips off, a clock the
// test moves by hand, and the item status of a new game (every shop item
// locked) unless the test unlocks some.
#pragma once

#include <initializer_list>

#include "board/swap.h"
#include "board_fixture.h"
#include "bonus/bonus.h"
#include "bonus/item_status.h"
#include "diagnostics/clock.h"
#include "graphics/device.h"
#include "screens/players.h"

inline double& BonusTestClock() {
    static double now = 0;
    return now;
}
inline double ReadBonusTestClock() { return BonusTestClock(); }

class BonusBoardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartBoard(FullLevel());
        FillBoard();
        CurrentPlayerRecord().ShowTips = false;
        d3dpp.BackBufferWidth = 1280;
        d3dpp.BackBufferHeight = 1024;
        BonusTestClock() = 10000;
        SetClockSource(ReadBonusTestClock);
        ResetItemStatus();  // every item locked, no key, no star
        CurrentLevel = 1;
        Lives = 3;
        Score = 0;
        for (int i = 0; i < BOARD_CELLS; ++i) Cells[i].isAvailable = true;
    }
    void TearDown() override { SetClockSource(nullptr); }

    void AdvanceClock(double ms) { BonusTestClock() += ms; }

    // Unlocks shop slots (1..10) for the current player and rebuilds the chances.
    void Unlock(std::initializer_list<int> slots) {
        for (int s : slots) ItemStatus[CurrentPlayerSlot()].Second[s].Flag = false;
        ComputeBonusChances();
    }
    void SetGoldLevel(int slot, int level) { LevelStatus[CurrentPlayerSlot()].GoldLevel[slot] = int16_t(level); }

    // The one float text in flight, or nullptr.
    FloatText* OnlyFloatText() {
        FloatText* found = nullptr;
        for (FloatText& t : FloatTexts) {
            if (!t.Used) continue;
            if (found) return nullptr;
            found = &t;
        }
        return found;
    }
    // Picks up the item of a cell the way the cell pass does.
    void PickUp(int cell) { PickUpBonus(Cells[cell].Gem, Cells[cell].Pos.DrawX, Cells[cell].Pos.DrawY, cell); }
};
