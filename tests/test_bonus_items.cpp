// Bonus items on the board: their chances, the rolls of a new jewel, the
// activation by swap, every pick-up and the floating texts that pay chests
// and clocks and store the kept bonuses on arrival.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "board/game_frame.h"
#include "bonus/stored.h"
#include "bonus_fixture.h"
#include "diagnostics/app_state.h"
#include "diagnostics/random.h"
#include "screens/tips.h"

TEST_F(BonusBoardTest, ChancesFollowTheUnlockedItemsAndTheirBlueLevels) {
    // With nothing unlocked, there are 12 kinds, the base rate is 4, and the only nonzero weights
    // are 5 for shuffle and rum and 3 for each star.
    EXPECT_EQ(BonusChance[CHANCE_KIND_COUNT], 12) << "no item unlocked: no stars";
    EXPECT_DOUBLE_EQ(BonusChance[CHANCE_BASE_RATE], 4.0);
    for (int k = GEM_CHEST; k <= GEM_GOLD_STAR; ++k) {
        double want = k == GEM_SHUFFLE || k == GEM_RUM ? 5 : (k == GEM_BLUE_STAR || k == GEM_GOLD_STAR ? 3 : 0);
        EXPECT_EQ(BonusChance[k], want) << "kind " << k;
    }

    // Setting blue level 3 on the gun and unlocking items 1 and 2 brings the kinds to 14. The base
    // rate is divided by 1.2 for each unlocked item: 4 / 1.44 ≈ 2.78. The bomb gets weight 10 and
    // the gun 40.
    LevelStatus[CurrentPlayerSlot()].BlueLevel[2] = 3;  // the gun
    Unlock({1, 2});
    EXPECT_EQ(BonusChance[CHANCE_KIND_COUNT], 14);
    EXPECT_DOUBLE_EQ(BonusChance[CHANCE_BASE_RATE], 4.0 / 1.2 / 1.2);
    EXPECT_EQ(BonusChance[GEM_BOMB], 10);
    EXPECT_EQ(BonusChance[GEM_GUN], 40);
    EXPECT_EQ(BonusChance[GEM_CHEST], 0) << "still locked";
}

// BonusKindOf maps a fraction in [0, 1) and a kind count to a picture number. 53 never appears,
// and 54 and 55 appear only with 14 kinds.
TEST(BonusKinds, ADrawNeverYieldsTheParticlePictureNorStarsAmongTwelve) {
    struct Case {
        int kinds;
        std::set<int> allowed;
    } const cases[] = {
        {12, {41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52}},
        {14, {41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 54, 55}},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        // The fractions step from 0 to 0.9999 in even steps of 1/10000.
        for (int step = 0; step < 10000; ++step) seen.insert(BonusKindOf(step / 10000.0, c.kinds));
        // A fraction just below 1 must still map to a kind in the allowed set.
        seen.insert(BonusKindOf(0.99999999999, c.kinds));
        EXPECT_EQ(seen, c.allowed) << c.kinds << " kinds";
    }
}

TEST_F(BonusBoardTest, WithEveryItemLockedOnlyShufflesAndRumsArePlaced) {
    SeedRandom(7);
    int shuffles = 0, rums = 0;
    // The expected count of each kind is about 20000 × 0.48 / 12 × 0.05 ≈ 40, so the bound of 20
    // leaves room for chance. The cell goes back to jewel 1 before every roll because a roll may
    // replace it.
    for (int roll = 0; roll < 20000; ++roll) {
        Cells[0].Gem = 1;
        SpawnBonusRolls(0);
        int gem = Cells[0].Gem;
        ASSERT_TRUE(gem == 1 || gem == GEM_SHUFFLE || gem == GEM_RUM) << "placed " << gem;
        shuffles += gem == GEM_SHUFFLE;
        rums += gem == GEM_RUM;
    }
    // 48 % pass the first roll, one in twelve of those is each kind, 5 % accepted.
    EXPECT_GT(shuffles, 20);
    EXPECT_GT(rums, 20);
    // BonusStats[0] counts every roll. BonusStats[gem − 40] counts accepted draws of that kind,
    // whether or not the gem was placed.
    EXPECT_EQ(BonusStats[0], 20000) << "every new jewel counted";
    EXPECT_EQ(BonusStats[GEM_SHUFFLE - 40], shuffles);
}

TEST_F(BonusBoardTest, StarsComeOnlyWhileTheirColourHasRoom) {
    Unlock({1});
    // Every gold place is marked full. The gold star is then still drawn and accepted, as the
    // counter shows, but never placed.
    for (int j = 1; j <= STAR_PLACES; ++j) StarStatus[CurrentPlayerSlot()].Second[j].Flag = true;  // gold full
    SeedRandom(11);
    int blue = 0;
    for (int roll = 0; roll < 40000; ++roll) {
        Cells[0].Gem = 1;
        SpawnBonusRolls(0);
        ASSERT_NE(Cells[0].Gem, GEM_GOLD_STAR) << "no gold place is empty";
        blue += Cells[0].Gem == GEM_BLUE_STAR;
    }
    EXPECT_GT(blue, 0);
    EXPECT_GT(BonusStats[GEM_GOLD_STAR - 40], 0) << "gold stars were drawn and accepted, just not placed";
}

TEST_F(BonusBoardTest, LifeAndClockAreRarerWithManyLivesOrAFullHourglass) {
    Unlock({3, 9});  // clock and life
    // The lambda reseeds on every call, so both conditions see the same random sequence and only
    // the game state differs between them.
    auto count = [](int gem) {
        SeedRandom(5);
        int n = 0;
        for (int roll = 0; roll < 60000; ++roll) {
            Cells[0].Gem = 1;
            SpawnBonusRolls(0);
            n += Cells[0].Gem == gem;
        }
        return n;
    };
    Lives = 0;
    TimeLeft = 0;
    int lifeFew = count(GEM_LIFE), clockEmpty = count(GEM_CLOCK);
    Lives = 9;
    TimeLeft = 1;
    int lifeMany = count(GEM_LIFE), clockFull = count(GEM_CLOCK);
    // Nine lives, or a TimeLeft of 1, must make the item more than three times rarer than none.
    EXPECT_GT(lifeFew, 3 * lifeMany);
    EXPECT_GT(clockEmpty, 3 * clockFull);
}

TEST_F(BonusBoardTest, TwoSwappedBonusesBothGoOff) {
    struct Case {
        int a, b;
    } const cases[] = {{GEM_CHEST, GEM_CLOCK}, {GEM_SHUFFLE, 71}, {74, GEM_RUM}};
    for (const Case& c : cases) {
        StartBoard(FullLevel());
        FillBoard();
        Cells[40].Gem = c.a;
        Cells[51].Gem = c.b;
        StartSwap(40, 51);
        // The swap is stepped until it ends, with 200 frames as a cap. Each cell then records the
        // other as its Parent and the other's gem as its ParentGem.
        for (int f = 0; f < 200 && SwapActive; ++f) SwapStep();
        EXPECT_EQ(Cells[40].Disappear, CELL_MATCHED) << c.a << " with " << c.b;
        EXPECT_EQ(Cells[51].Disappear, CELL_MATCHED) << c.a << " with " << c.b;
        EXPECT_EQ(Cells[40].Parent, 51);
        EXPECT_EQ(Cells[51].ParentGem, Cells[40].Gem) << "each has the other as its partner";
    }
}

// The chest pays 1000 × 2^gold points, and the clock adds 30 × (gold + 1) seconds. Each pays when
// its text arrives, 1000 clock units after the pick-up, so nothing is paid at 999.
TEST_F(BonusBoardTest, ChestAndClockPayOnArrivalOneSecondLater) {
    struct Case {
        int gold;
        const char* chest;
        int points;
        const char* clock;
        int seconds;
    } const cases[] = {{0, "+1000 Points", 1000, "+30 seconds", 30},
                       {1, "+2000 Points", 2000, "+1 minute", 60},
                       {2, "+4000 Points", 4000, "+90 seconds", 90},
                       {3, "+8000 Points", 8000, "+2 minutes", 120}};
    for (const Case& c : cases) {
        SetGoldLevel(4, c.gold);  // chest
        SetGoldLevel(3, c.gold);  // clock
        Score = 500;
        Cells[40].Gem = GEM_CHEST;
        PickUp(40);
        ASSERT_NE(OnlyFloatText(), nullptr);
        EXPECT_EQ(OnlyFloatText()->Text, c.chest);
        AdvanceClock(999);
        UpdateFloatTexts();
        EXPECT_EQ(Score, 500) << "not before it arrives";
        AdvanceClock(1);
        UpdateFloatTexts();
        EXPECT_EQ(Score, 500 + c.points);
        EXPECT_EQ(OnlyFloatText(), nullptr) << "the slot is free again";

        LevelSeconds = 100;
        // TimeLeft is a fraction of LevelSeconds: 0.25 × 100 = 25 seconds. For example, at gold 0,
        // LevelSeconds becomes 130 and TimeLeft becomes 55/130.
        TimeLeft = 0.25;  // 25 seconds left
        Cells[41].Gem = GEM_CLOCK;
        PickUp(41);
        EXPECT_EQ(OnlyFloatText()->Text, c.clock);
        AdvanceClock(1000);
        UpdateFloatTexts();
        EXPECT_NEAR(TimeLeft * LevelSeconds, 25 + c.seconds, 1e-9) << "the seconds left grow by exactly s";
        EXPECT_DOUBLE_EQ(LevelSeconds, 100 + c.seconds);
    }
}

TEST_F(BonusBoardTest, ALifeIsGivenAtOnceAndItsHeartSlidesIn) {
    Cells[40].Gem = GEM_LIFE;
    PickUp(40);
    // The fixture starts with three lives, so the life is added at pick-up, not on arrival.
    EXPECT_EQ(Lives, 4);
    EXPECT_EQ(LifeSlot[1], 1) << "the first free life-gain slot runs";
    EXPECT_EQ(OnlyFloatText()->Text, "+1 LIFE");
}

TEST_F(BonusBoardTest, KeptBonusesAreStoredWhenTheirIconArrives) {
    struct Case {
        int gem;
        StoredCounter counter;
        int tip;  // explains the button the icon lands on
    } const cases[] = {{GEM_SHUFFLE, STORED_SHUFFLES, 7}, {GEM_PARROT, STORED_PARROTS, 8},
                       {GEM_HOOK, STORED_HOOKS, 10},      {GEM_SUN, STORED_SUNS, 11}};
    CurrentPlayerRecord().ShowTips = true;
    for (const Case& c : cases) {
        Cells[40].Gem = c.gem;
        PickUp(40);
        FloatText* t = OnlyFloatText();
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->IsIcon);
        // An icon's start Y is the cell's drawn Y on screen plus 2 percent of the screen height,
        // rounded to the nearest whole number.
        EXPECT_EQ(t->StartY, int(std::nearbyint(TileScreenY(Cells[40].Pos.DrawY) + 2 * PercentY)))
            << "icons start a little below the cell";
        // The counter stays at zero until the icon arrives. Then it rises by one, and the tip for
        // that button turns on.
        EXPECT_EQ(BonusCounter(c.counter), 0);
        AdvanceClock(1000);
        UpdateFloatTexts();
        EXPECT_EQ(BonusCounter(c.counter), 1) << "kind " << c.gem;
        EXPECT_TRUE(TipOn);
        EXPECT_EQ(TipIndex, c.tip);
        TipOn = false;
    }
}

TEST_F(BonusBoardTest, ANewBonusAndAKeyPickedUpRaiseTheirTips) {
    CurrentPlayerRecord().ShowTips = true;
    Unlock({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    SeedRandom(1);
    int roll = 0;
    // Rolls go on at cell 3 until a bonus appears, with 10000 tries as a cap. The first bonus
    // raises tip 5, and picking up key 73 raises tip 6.
    do {
        Cells[3].Gem = 1;
        SpawnBonusRolls(3);
    } while (!IsBonus(Cells[3].Gem) && ++roll < 10000);
    ASSERT_TRUE(IsBonus(Cells[3].Gem));
    EXPECT_TRUE(TipOn);
    EXPECT_EQ(TipIndex, 5);
    TipOn = false;
    Cells[40].Gem = 73;
    PickUp(40);
    EXPECT_EQ(TipIndex, 6);
    EXPECT_TRUE(TipOn);
    TipOn = false;
}

TEST_F(BonusBoardTest, RumStartsWhenItsBottleArrives) {
    Cells[40].Gem = GEM_RUM;
    PickUp(40);
    // Rum, like the kept bonuses, starts only on arrival: 30 seconds are stored, and the rum flags
    // are set then.
    EXPECT_EQ(BonusCounter(RUM_SECONDS), 0);
    AdvanceClock(1000);
    UpdateFloatTexts();
    EXPECT_EQ(BonusCounter(RUM_SECONDS), 30);
    EXPECT_TRUE(RumActive);
    EXPECT_TRUE(RumTicking);
    EXPECT_TRUE(CurrentPlayerRecord().BonusFlag);
}

TEST_F(BonusBoardTest, KeysAndStarsAreKeptAtOnce) {
    Cells[40].Gem = 71 + 7;  // violet
    PickUp(40);
    // Keys and stars, unlike chests and icons, are recorded at pick-up. 71 + 7 sets First[8].
    EXPECT_TRUE(ItemStatus[CurrentPlayerSlot()].First[8].Flag);
    EXPECT_EQ(OnlyFloatText()->Text, "Purple Key Revealed");
    EXPECT_EQ(OnlyFloatText()->Red, 192);
    // The key's text is cleared so that the star pick-ups find a free slot.
    SettleFloatTexts();

    StarStatus[CurrentPlayerSlot()].Second[1].Flag = true;
    for (int expected : {2, 3}) {
        Cells[40].Gem = GEM_GOLD_STAR;
        PickUp(40);
        // Place 1 is already full, so the two stars fill places 2 and then 3.
        EXPECT_TRUE(StarStatus[CurrentPlayerSlot()].Second[expected].Flag) << "the lowest empty place fills";
        EXPECT_FALSE(StarStatus[CurrentPlayerSlot()].Second[expected + 1].Flag);
        EXPECT_FALSE(StarStatus[CurrentPlayerSlot()].First[expected].Flag) << "not a blue place";
    }
}

TEST_F(BonusBoardTest, WithEverySlotInFlightAPickUpDoesNothing) {
    // With every float-text slot in use, the pick-up is dropped whole: no life is given, and Lives
    // stays at the fixture's 3.
    for (FloatText& t : FloatTexts) t.Used = true;
    Cells[40].Gem = GEM_LIFE;
    PickUp(40);
    EXPECT_EQ(Lives, 3);
    Cells[40].Gem = 3;
    for (FloatText& t : FloatTexts) t.Used = false;
    PickUp(40);
    EXPECT_EQ(OnlyFloatText(), nullptr) << "a jewel sends nothing";
}

TEST_F(BonusBoardTest, TextsInFlightWhenTheBoardIsLeftStillArrive) {
    Cells[40].Gem = GEM_CHEST;
    PickUp(40);
    Cells[41].Gem = GEM_SHUFFLE;
    PickUp(41);
    // Leaving the level delivers what is still in flight: the chest's 1000 points at gold 0, and
    // the stored shuffle.
    EndBonusLevel();
    EXPECT_EQ(Score, 1000);
    EXPECT_EQ(BonusCounter(STORED_SHUFFLES), 1);
    EXPECT_EQ(OnlyFloatText(), nullptr);
}

TEST_F(BonusBoardTest, FloatTextsRiseThenFlyToTheirTarget) {
    Cells[40].Gem = GEM_CHEST;
    PickUp(40);
    FloatText& t = *OnlyFloatText();
    // At 350 the text still sits at its start point, and its scale is 1.5 × 0.5^0.3 ≈ 1.22.
    AdvanceClock(350);
    UpdateFloatTexts();
    EXPECT_EQ(t.DrawX, t.StartX);
    EXPECT_EQ(t.DrawY, t.StartY);
    EXPECT_NEAR(t.Scale, std::pow(0.5, 0.3) * 1.5, 1e-9);
    AdvanceClock(500);  // 850 ms: half way to its target
    UpdateFloatTexts();
    EXPECT_NEAR(t.Fly, 0.5, 1e-9);
    EXPECT_NEAR(t.DrawX, (t.StartX + t.TargetX) / 2.0, 1e-9);
    EXPECT_EQ(t.TargetX, 50);
    EXPECT_EQ(t.TargetY, 50);
    // The top byte of Colour is the alpha: 0.15 × 192 + 63 = 91.8, which rounds to 92.
    EXPECT_EQ(t.Colour >> 24, uint32_t(std::lround(0.15 * 192 + 63)));
}

// A bonus from 41 to 52 is placed on the selected cell only in cheat mode, and only once per press
// of the right button. Holding the button does nothing more.
TEST_F(BonusBoardTest, CheatBonusActsOncePerPressOnTheSelectedCell) {
    CheatMode = true;
    SelectedCell = 40;
    Cells[40].Gem = 1;
    Input.Buttons[BUTTON_RIGHT] = true;
    CheatBonus();
    int placed = Cells[40].Gem;
    EXPECT_TRUE(placed >= 41 && placed <= 52);
    Cells[40].Gem = 1;
    CheatBonus();
    EXPECT_EQ(Cells[40].Gem, 1) << "held: no second bonus";
    Input.Buttons[BUTTON_RIGHT] = false;
    // Releasing the button arms it again. The press that follows is then refused only because
    // cheat mode is off.
    CheatBonus();
    CheatMode = false;
    Input.Buttons[BUTTON_RIGHT] = true;
    CheatBonus();
    EXPECT_EQ(Cells[40].Gem, 1) << "only in cheat mode";
    Input.Buttons[BUTTON_RIGHT] = false;
}
