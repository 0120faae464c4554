// The shop between levels on the null platform: keys that open and close
// locks, stars onto items and back, and the texts the items show.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "board/board.h"
#include "bonus/bonus.h"
#include "bonus/item_status.h"
#include "bonus/shop.h"
#include "diagnostics/app_state.h"
#include "diagnostics/paths.h"
#include "graphics/device.h"
#include "graphics/draw.h"
#include "graphics/null_platform.h"
#include "graphics/screen.h"
#include "screens/players.h"
#include "test_helpers.h"

namespace {

class Shop : public ::testing::Test {
  protected:
    void SetUp() override {
        MakeTempHome();
        d3dpp.BackBufferWidth = 1280;
        d3dpp.BackBufferHeight = 1024;
        SetScreenFactors(1280, 1024);
        Players[1].Name = "Tester";
        Players[0].CurrentPlayer = 1;
        ResetItemStatus();  // every item locked with its own colour
        FrameScale = 1;
        Input.PointerX = Input.PointerY = 5;
    }

    PieceRecord& Items() { return ItemStatus[1]; }
    PieceRecord& Stars() { return StarStatus[1]; }
    LevelRecord& Levels() { return LevelStatus[1]; }

    // A drag with the mouse, one shop frame a step: press on the piece,
    // move onto the item, let go.
    void Drag(double fromX, double fromY, int slot) {
        const ShopPiece& item = Items().Second[slot];
        Input.PointerX = int(fromX);
        Input.PointerY = int(fromY);
        Input.Buttons[BUTTON_LEFT] = true;
        ShopFrame();
        Input.PointerX = int(item.X + 45);
        Input.PointerY = int(item.Y + 45);
        ShopFrame();
        Input.Buttons[BUTTON_LEFT] = false;
        ShopFrame();
        Input.PointerX = Input.PointerY = 5;
        ShopFrame();
    }
    void DragKey(int key, int slot) {
        const ShopPiece& k = Items().First[key];
        Drag(k.HomeX + 43, k.HomeY + 41, slot);
    }
    void DragStar(int colour, int place, int slot) {
        const ShopPiece& s = colour == 0 ? Stars().First[place] : Stars().Second[place];
        Drag(s.HomeX + 37, s.HomeY + 34, slot);
    }
    std::string TextOf(int slot) {
        std::string text;
        uint32_t colour, shadow;
        ShopItemText(slot, &text, &colour, &shadow);
        return text;
    }
};

}  // namespace

TEST_F(Shop, KeysOpenAndCloseLocksAndCanRelockWithTheirColour) {
    Items().First[1].Flag = true;  // the red key
    EXPECT_EQ(TextOf(1), "to unlock bonus|Drag-n-Drop|red key here");
    EXPECT_EQ(TextOf(5), "bonus locked|Find green key|to unlock it");
    DragKey(1, 5);
    EXPECT_TRUE(Items().Second[5].Flag) << "a red key does not open a green lock";
    DragKey(1, 1);
    EXPECT_FALSE(Items().Second[1].Flag) << "the red key opens the red lock";
    EXPECT_TRUE(Items().First[1].Flag) << "keys are never used up";
    EXPECT_EQ(Items().First[1].X, Items().First[1].HomeX) << "and go back home";
    EXPECT_EQ(TextOf(1), "BOMB - explode|and convert to|gold nearby tiles");
    DragKey(1, 1);
    EXPECT_TRUE(Items().Second[1].Flag) << "dropped again, it locks the item";
    // Another key locks an open item with its own colour.
    DragKey(1, 1);
    Items().First[5].Flag = true;
    DragKey(5, 1);
    EXPECT_TRUE(Items().Second[1].Flag);
    EXPECT_EQ(Items().Second[1].Colour, 5);
    EXPECT_EQ(TextOf(1), "to unlock bonus|Drag-n-Drop|green key here");
    Items().First[5].Flag = false;
    EXPECT_EQ(TextOf(1), "bonus locked|Find green key|to unlock it");
}

TEST_F(Shop, StarsGoOnlyOntoOpenItemsAndOnlyUpToThree) {
    for (int j = 1; j <= 4; ++j) Stars().Second[j].Flag = true;
    Stars().First[1].Flag = true;
    DragStar(0, 1, 3);
    EXPECT_EQ(Levels().BlueLevel[3], 0) << "a star on a locked item is refused";
    EXPECT_TRUE(Stars().First[1].Flag) << "and stays in its place";
    Items().Second[1].Flag = false;  // the bomb is open
    for (int j = 1; j <= 4; ++j) DragStar(1, j, 1);
    EXPECT_EQ(Levels().GoldLevel[1], 3) << "a fourth gold star is refused";
    EXPECT_TRUE(Stars().Second[4].Flag);
    EXPECT_NE(ShopStatistics(1).find("Triple Wave|Detonation"), std::string::npos) << ShopStatistics(1);
}

TEST_F(Shop, TakeBackNeedsAFreePlaceAndAQuietMark) {
    Items().Second[2].Flag = false;
    for (int j = 1; j <= STAR_PLACES; ++j) Stars().First[j].Flag = true;
    DragStar(0, 1, 2);
    DragStar(0, 2, 2);
    for (int f = 0; f < 40; ++f) ShopFrame();  // the marks land
    ASSERT_EQ(Levels().BlueLevel[2], 2);
    const ShopPiece& gun = Items().Second[2];
    auto rightClick = [&]() {
        Input.PointerX = int(gun.X - 10);
        Input.PointerY = int(gun.Y + 40);
        Input.Buttons[BUTTON_RIGHT] = true;
        ShopFrame();
        Input.Buttons[BUTTON_RIGHT] = false;
        ShopFrame();
    };
    // Two places free: the top mark flies back; a second right click while
    // it flies finds the top mark still moving and does nothing.
    rightClick();
    EXPECT_EQ(MarkAnims[1][2][2][0].Dir, -1) << "the top mark flies back";
    rightClick();
    EXPECT_EQ(MarkAnims[1][1][2][0].Dir, 0) << "nothing more while the top mark is moving";
    for (int f = 0; f < 60; ++f) ShopFrame();
    EXPECT_EQ(Levels().BlueLevel[2], 1);
    int empty = 0;
    for (int j = 1; j <= STAR_PLACES; ++j) empty += !Stars().First[j].Flag;
    EXPECT_EQ(empty, 1) << "the star is back in a place";
    // Every place full: no take-back.
    for (int j = 1; j <= STAR_PLACES; ++j) Stars().First[j].Flag = true;
    rightClick();
    EXPECT_EQ(MarkAnims[1][1][2][0].Dir, 0) << "no free place, no take-back";
    EXPECT_EQ(Levels().BlueLevel[2], 1);
}

// The game saves the item files with a piece still in the hand (leaving the
// shop or closing the window mid-drag); a piece dragged to any corner of the
// window must read back, or the whole file would be set aside.
TEST_F(Shop, APieceSavedMidDragReadsBack) {
    Stars().First[1].Flag = true;
    Items().First[1].Flag = true;
    const int corners[][2] = {{0, 0}, {1279, 0}, {0, 1023}, {1279, 1023}};
    for (const auto& corner : corners) {
        for (int piece = 0; piece < 2; ++piece) {
            const ShopPiece& home = piece == 0 ? Stars().First[1] : Items().First[1];
            Input.PointerX = int(home.HomeX + 37);
            Input.PointerY = int(home.HomeY + 34);
            Input.Buttons[BUTTON_LEFT] = true;
            ShopFrame();
            Input.PointerX = corner[0];
            Input.PointerY = corner[1];
            ShopFrame();
            ASSERT_NE(Stars().Dragged + Items().Dragged, 0) << "the piece is in the hand";
            SaveItemStatus();
            LoadItemStatus();
            EXPECT_FALSE(GameFileExists("Saves/ItemsS.dat.bad")) << corner[0] << "," << corner[1];
            EXPECT_FALSE(GameFileExists("Saves/Items.dat.bad")) << corner[0] << "," << corner[1];
            Input.Buttons[BUTTON_LEFT] = false;
            ShopFrame();
            ShopFrame();
        }
    }
}

TEST_F(Shop, StatisticsTexts) {
    Items().Second[3].Flag = false;  // the clock alone is open
    ComputeBonusChances();
    EXPECT_EQ(ShopStatistics(3), "Chance: 0.33%|plus 30 seconds|per action");
    Levels().GoldLevel[3] = 1;
    EXPECT_EQ(ShopStatistics(3), "Chance: 0.33%|plus 1 minute|per action");
    Levels().GoldLevel[3] = 2;
    EXPECT_EQ(ShopStatistics(3), "Chance: 0.33%|plus 90 seconds|per action");
    Levels().GoldLevel[3] = 3;
    EXPECT_EQ(ShopStatistics(3), "Chance: 0.33%|plus 2 minutes|per action");
    Levels().GoldLevel[4] = 2;
    EXPECT_NE(ShopStatistics(4).find("score increases|by 4000 points"), std::string::npos);
    // A locale with a decimal comma still gives a point.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8")) {
        EXPECT_EQ(ShopStatistics(3).substr(0, 13), "Chance: 0.33%");
        std::setlocale(LC_NUMERIC, "C");
    }
}
