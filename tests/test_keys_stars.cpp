// Keys on the board: the ten rolls with their lowest levels, one key of a
// colour per level, never a colour the player already holds.
#include <gtest/gtest.h>

#include <set>

#include "bonus/keys.h"
#include "bonus_fixture.h"
#include "diagnostics/random.h"

namespace {

// The key colours placed over many new jewels at a level (the cell is
// given a jewel again after each call), and how often each was placed.
std::multiset<int> KeysPlacedAt(int level, int rolls = 3000) {
    CurrentLevel = level;
    std::multiset<int> placed;
    for (int n = 0; n < rolls; ++n) {
        Cells[0].Gem = 1;
        RollKeys(0);
        if (IsKey(Cells[0].Gem)) placed.insert(Cells[0].Gem - GEM_KEY_BASE);
    }
    return placed;
}

}  // namespace

TEST_F(BonusBoardTest, KeyColoursComeWithinReachLevelByLevelOncePerLevel) {
    struct Case {
        int level;
        std::set<int> colours;
    } const cases[] = {
        {3, {}},
        {4, {COLOUR_LETTUCE}},
        {15, {COLOUR_LETTUCE, COLOUR_RED, COLOUR_CYAN, COLOUR_VIOLET}},
        {56, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    SeedRandom(3);
    for (const Case& c : cases) {
        for (bool& placed : KeysFoundInLevel) placed = false;  // a new level
        std::multiset<int> placed = KeysPlacedAt(c.level);
        std::set<int> flagged;
        for (int colour = 1; colour <= 10; ++colour)
            if (KeysFoundInLevel[colour]) flagged.insert(colour);
        EXPECT_EQ(flagged, c.colours) << "level " << c.level;
        for (int colour = 1; colour <= 10; ++colour) {
            // A later roll of the same call may overwrite an earlier key, so
            // a colour stays on the board once at most.
            EXPECT_LE(placed.count(colour), 1u) << "colour " << colour << " at level " << c.level;
            EXPECT_TRUE(placed.count(colour) == 0 || c.colours.count(colour)) << "colour " << colour;
        }
    }
}

TEST_F(BonusBoardTest, AKeyComesAgainOnlyInTheNextLevelAndNeverOnceFound) {
    SeedRandom(9);
    CurrentLevel = 6;
    KeysPlacedAt(6);
    ASSERT_TRUE(KeysFoundInLevel[COLOUR_RED]);
    EXPECT_EQ(KeysPlacedAt(6).count(COLOUR_RED), 0u) << "the first red key was never picked up";

    WriteLevelFiles(6, FullLevel());
    ASSERT_TRUE(LoadLevel(6));
    EXPECT_FALSE(KeysFoundInLevel[COLOUR_RED]) << "a level load clears the flags";
    KeysPlacedAt(6);
    EXPECT_TRUE(KeysFoundInLevel[COLOUR_RED]) << "red can come again";

    for (int k = 1; k <= 10; ++k) PickUpKey(k);
    for (bool& placed : KeysFoundInLevel) placed = false;
    EXPECT_TRUE(KeysPlacedAt(65).empty()) << "with every key found the rolls never change a cell";
}

TEST(KeyTexts, EveryColourHasItsTextAndTint) {
    struct Case {
        int colour;
        const char* text;
        float red, green, blue;
    } const cases[] = {{1, "Red Key Revealed", 255, 192, 192},     {2, "Orange Key Revealed", 255, 224, 160},
                       {3, "Yellow Key Revealed", 255, 255, 160},  {4, "Lettuce Key Revealed", 192, 255, 160},
                       {5, "Green Key Revealed", 160, 255, 160},   {6, "Cyan Key Revealed", 160, 255, 255},
                       {7, "Blue Key Revealed", 160, 192, 255},    {8, "Purple Key Revealed", 192, 160, 255},
                       {9, "Magenta Key Revealed", 255, 160, 255}, {10, "Tan Key Revealed", 255, 192, 160}};
    for (const Case& c : cases) {
        float r, g, b;
        KeyTextColour(c.colour, &r, &g, &b);
        EXPECT_EQ(KeyText(c.colour), c.text);
        EXPECT_EQ(r, c.red);
        EXPECT_EQ(g, c.green);
        EXPECT_EQ(b, c.blue);
    }
    EXPECT_EQ(KeyText(0), "");
    EXPECT_EQ(KeyText(11), "");
}

TEST_F(BonusBoardTest, AStarWithNoPlaceLeftIsLost) {
    for (int j = 1; j <= STAR_PLACES; ++j) EXPECT_EQ(PickUpStar(false), j);
    EXPECT_EQ(PickUpStar(false), 0);
    EXPECT_FALSE(StarRoom(false));
    EXPECT_TRUE(StarRoom(true));
    StarStatus[CurrentPlayerSlot()].First[3].Flag = false;  // the shop spent one
    EXPECT_EQ(PickUpStar(false), 3) << "a star refills the lowest empty place";
}
