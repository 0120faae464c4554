// The item status: every player's collection that survives between games.
//
// Ten shop items (each locked or unlocked, each with a blue and a gold
// upgrade level 0..3), ten coloured keys (found or not), six places for blue
// stars and six for gold stars, and where all these pieces stand on the shop
// screen. Three files under "/Saves/" hold them for all eleven player slots;
// "/apo.dat" holds the points of the stage map. The record in use is always
// that of the current player (CurrentPlayerSlot(), 0 while none is chosen).
#pragma once

#include <cstdint>

#include "screens/players.h"

enum {
    ITEM_RECORDS = MAX_PLAYERS + 1,  // one record per player slot 0..10
    SHOP_SLOTS = 10,                 // shop items 1..10, and keys 1..10
    SHOP_PIECES = 11,                // entries 0..10 of a row; entry 0 is unused
    STAR_PLACES = 6,                 // places 1..6 of each star colour
    MAX_ITEM_LEVEL = 3,              // blue and gold levels run 0..3
    LEVEL_MARKS = 4,                 // marks m = 0..3 of a slot; m = 0 is unused
    GOLD_STAR_DRAGGED = 10,          // StarStatus.Dragged of gold place j is 10 + j
    MAP_POINTS = 101,                // points 0..100 of the map table
    MAP_EXTRA_BYTES = 808,           // the block after the points, kept as read
    DESIGN_WIDTH = 1280,             // the design screen every position is measured on
    DESIGN_HEIGHT = 1024,
};

// Colour numbers of keys and locks.
enum ItemColour {
    COLOUR_NONE = 0,  // a piece never set up
    COLOUR_RED = 1,
    COLOUR_ORANGE,
    COLOUR_YELLOW,
    COLOUR_LETTUCE,
    COLOUR_GREEN,
    COLOUR_CYAN,
    COLOUR_BLUE,
    COLOUR_VIOLET,
    COLOUR_MAGENTA,
    COLOUR_TAN,
    COLOUR_COUNT  // 11: colours 1..10
};

// Sizes of the records and files on disk.
enum {
    SHOP_PIECE_BYTES = 102,
    PIECE_RECORD_BYTES = 2 * SHOP_PIECES * SHOP_PIECE_BYTES + 4,               // 2248
    LEVEL_RECORD_BYTES = 2 * SHOP_PIECES * 2 + 2 * LEVEL_MARKS * SHOP_PIECES * 16 + 8,  // 1460
    PIECE_FILE_BYTES = ITEM_RECORDS * PIECE_RECORD_BYTES,                      // 24728
    LEVEL_FILE_BYTES = ITEM_RECORDS * LEVEL_RECORD_BYTES,                      // 16060
    MAP_FILE_BYTES = MAP_POINTS * 8 + MAP_EXTRA_BYTES,                         // 1616
};

// A position in design pixels of the 1280 x 1024 screen.
struct DesignPoint {
    double X = 0;
    double Y = 0;
};

// One movable piece of the shop screen: a key, an item or a star place.
struct ShopPiece {
    bool Flag = false;   // key: found; item: locked; star place: holds a star
    int32_t Colour = 0;  // key and item: colour number 1..10; stars: unused
    double HomeX = 0;    // top-left corner of the piece at rest
    double HomeY = 0;
    double X = 0;        // top-left corner where it stands now
    double Y = 0;
};

// One player's keys and items (ItemStatus) or star places (StarStatus).
struct PieceRecord {
    ShopPiece First[SHOP_PIECES];   // keys 1..10, or blue-star places 1..6
    ShopPiece Second[SHOP_PIECES];  // items of shop slots 1..10, or gold-star places 1..6
    int32_t Dragged = 0;            // the key (1..10) or star (j, 10 + j) being dragged, 0 none
};

// One player's upgrade levels and where the shop draws their marks.
struct LevelRecord {
    int16_t BlueLevel[SHOP_PIECES] = {};  // 0..3 per shop slot; entry 0 unused
    int16_t GoldLevel[SHOP_PIECES] = {};
    DesignPoint BlueMarks[LEVEL_MARKS][SHOP_PIECES];  // (m, s): blue mark m of slot s
    DesignPoint GoldMarks[LEVEL_MARKS][SHOP_PIECES];
};

// A point of the map table, design pixels.
struct MapPoint {
    int32_t X = 0;
    int32_t Y = 0;
};

extern PieceRecord ItemStatus[ITEM_RECORDS];
extern PieceRecord StarStatus[ITEM_RECORDS];
extern LevelRecord LevelStatus[ITEM_RECORDS];
// The shop's working copy of LevelStatus for its mark animations; record p
// is copied from LevelStatus whenever the status is loaded or reset.
extern LevelRecord LevelShown[ITEM_RECORDS];
// The bonus kind (Gem value) of shop slots 1..10; entry 0 is unused.
extern const int32_t ShopSlotKind[SHOP_PIECES];
// Point L is the map point of level L (1..65), point 0 where the marker of
// level 1 comes from; 66, 99 and 100 are the map screen's working storage.
extern MapPoint MapPoints[MAP_POINTS];
extern uint8_t MapExtra[MAP_EXTRA_BYTES];

// Home positions (top-left corners, design pixels) of the shop's pieces.
// Items stand in two rows of five, the keys in two rows of five below them
// at the right, the stars in two zig-zag rows of six at the left; each item
// carries its blue marks at its left edge and its gold marks at its right.
DesignPoint ItemHome(int slot);              // slot 1..10
DesignPoint KeyHome(int key);                // key 1..10
DesignPoint BlueStarHome(int place);         // place 1..6
DesignPoint GoldStarHome(int place);         // place 1..6
DesignPoint BlueMarkHome(int mark, int slot);  // mark 1..3, slot 1..10
DesignPoint GoldMarkHome(int mark, int slot);

// Reads "/Saves/Items.dat", "/Saves/ItemsS.dat" and "/Saves/ItemsB.dat"; a
// missing file leaves its records as they are, an unusable one is set aside.
void LoadItemStatus();
// Writes the three item files and the map table, then rebuilds the bonus chances.
void SaveItemStatus();
// Reads "/apo.dat" into MapPoints and MapExtra; a missing or unusable table
// gives the points of the game's own layout (and a run.log line).
void LoadMapPoints();
// The map points of the game's own layout of the route.
void UseBuiltInMapPoints();
// A fresh collection for the current player, written at once.
void ResetItemStatus();
// Clears the current player's stored bonuses, rum flag and tip flags.
void ResetBonusProgress();

// The byte forms of the records (PIECE_RECORD_BYTES and LEVEL_RECORD_BYTES).
// A reader returns false with the reason when the bytes run out or a
// Boolean is neither 0 nor -1; it does not judge the values' ranges.
void WritePieceRecord(struct ByteWriter& w, const PieceRecord& rec);
bool ReadPieceRecord(struct ByteReader& r, PieceRecord* out, const char** why);
void WriteLevelRecord(struct ByteWriter& w, const LevelRecord& rec);
bool ReadLevelRecord(struct ByteReader& r, LevelRecord* out, const char** why);

// Every record, the map table and its loaded flag back to zero, as at start-up.
void ResetItemStatusState();
