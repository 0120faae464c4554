// The generated screen pictures, glyph sheets and map table, read back as
// the game reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "diagnostics/binio.h"
#include "graphics/glyph_layout.h"
#include "bonus/map_layout.h"

namespace {

// Every picture and table path in this file is joined to this root, which comes from the
// GEM_GAME_DIR macro.
const std::string kGameDir = GEM_GAME_DIR;

// A decoded image kept as four bytes per texel, row by row, with alpha as the fourth byte; a width
// of 0 marks a load that failed.
struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
};

// Decodes a generated picture into RGBA; width 0 when it is missing or broken.
Picture LoadPicture(const std::string& relative, int* channelsInFile = nullptr) {
  Picture p;
  int n = 0;
  // Asking stbi_load for 4 components makes it return RGBA whatever the file holds, while n
  // receives the channel count stored in the file; the tests compare that count, 4 for PNG and 3
  // for JPEG.
  unsigned char* data = stbi_load((kGameDir + "/" + relative).c_str(), &p.width, &p.height, &n, 4);
  // A fresh Picture is returned so that width and height read 0 even if stbi_load wrote into p
  // before it failed; channelsInFile is left untouched, so callers set it to 0 beforehand.
  if (!data) return Picture{};
  // The pixels are copied out so the stb buffer can be freed at once; the size is computed in
  // size_t so width * height * 4 cannot overflow int.
  p.rgba.assign(data, data + size_t(p.width) * p.height * 4);
  stbi_image_free(data);
  if (channelsInFile) *channelsInFile = n;
  return p;
}

// Row-major lookup of the fourth byte. For example, (x 2, y 1) on a 512-wide picture is byte (512
// + 2) * 4 + 3 = 2059. Nothing is bounds-checked, so callers keep x and y inside the picture.
unsigned char AlphaAt(const Picture& p, int x, int y) { return p.rgba[(size_t(y) * p.width + x) * 4 + 3]; }

}  // namespace

TEST(GlyphLayout, TellingRowsSitExactlyWhereTheTextRoutinesExpectThem) {
  // Each row gives the expected sheet index and the four edges of the source rectangle for one
  // character.
  struct Row { char c; int picture, left, top, right, bottom; };
  const Row rows[] = {
      {'<', 0, 0, 0, 127, 127},     {'>', 0, 127, 0, 255, 127},   {'_', 0, 0, 127, 127, 255},
      {'^', 0, 127, 127, 255, 255}, {'A', 1, 27, 0, 103, 127},    {'B', 1, 153, 0, 233, 127},
      {'C', 1, 26, 127, 106, 255},  {'D', 1, 155, 127, 227, 255}, {'I', 3, 47, 0, 82, 127},
      {'M', 4, 22, 0, 109, 125},    {'W', 6, 16, 127, 116, 255},  {'1', 7, 30, 127, 102, 255},
      {'0', 9, 157, 127, 229, 255},
  };
  for (const Row& r : rows) {
    // The character is passed as its byte value. ASSERT_NE ends the test here, so a missing row is
    // never dereferenced.
    const GlyphLayoutRow* g = FindGlyphLayout((unsigned char)r.c);
    ASSERT_NE(g, nullptr) << r.c;
    EXPECT_EQ(g->picture, r.picture) << r.c;
    EXPECT_EQ(g->source.left, r.left) << r.c;
    EXPECT_EQ(g->source.top, r.top) << r.c;
    EXPECT_EQ(g->source.right, r.right) << r.c;
    EXPECT_EQ(g->source.bottom, r.bottom) << r.c;
  }
}

TEST(GlyphLayout, LettersDigitsAndPunctuationFollowTheCellOrder) {
  // Upper case four to a picture from picture 1, the digits 1..9, 0 after them.
  const std::string upperThenDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
  for (size_t i = 0; i < upperThenDigits.size(); ++i) {
    const GlyphLayoutRow* g = FindGlyphLayout((unsigned char)upperThenDigits[i]);
    ASSERT_NE(g, nullptr);
    // Within a picture, cell 0 is top-left, 1 top-right, 2 bottom-left and 3 bottom-right. For
    // example, 'G' (i 6) lands on picture 2, cell 2, with top 127 in the left half; '0' (i 35)
    // lands on picture 9, cell 3, matching the row {'0', 9, 157, 127, ...} of the previous test.
    int cell = int(i) % 4;
    EXPECT_EQ(g->picture, 1 + int(i) / 4) << upperThenDigits[i];
    EXPECT_EQ(g->source.top, cell < 2 ? 0 : 127) << upperThenDigits[i];
    // Odd cells are the right column, which is why their left edge is at 128 or more.
    EXPECT_EQ(g->source.left >= 128, cell % 2 == 1) << upperThenDigits[i];
  }
  // Lower case and punctuation share pictures 10 to 19. Only the letters are checked for order; a
  // punctuation mark may sit on any of those pictures.
  const std::string rest = "abcdefghijklmnopqrstuvwxyz!#%&'()+,-./:;?@[\\]";
  // Starting at 9 lets 'a' sit on any picture from 10 upward.
  int lastPicture = 9;
  for (char c : rest) {
    const GlyphLayoutRow* g = FindGlyphLayout((unsigned char)c);
    ASSERT_NE(g, nullptr) << c;
    EXPECT_GE(g->picture, 10) << c;
    EXPECT_LE(g->picture, 19) << c;
    if (c >= 'a' && c <= 'z') {
      EXPECT_GE(g->picture, lastPicture) << c;  // lower case in alphabetical order
      lastPicture = g->picture;
    }
  }
  // Space, '|' and a byte above the ASCII range have no row, and the lookup reports this as
  // nullptr.
  EXPECT_EQ(FindGlyphLayout(' '), nullptr);
  EXPECT_EQ(FindGlyphLayout('|'), nullptr);
  EXPECT_EQ(FindGlyphLayout(200), nullptr);
}

TEST(GlyphLayout, EveryRectangleStaysInItsCellAndNoTwoShareTexels) {
  // insert returns false in .second when a character has already been seen, so each duplicated row
  // is reported.
  std::set<unsigned char> seen;
  for (const GlyphLayoutRow& g : GlyphLayout) {
    EXPECT_TRUE(seen.insert(g.character).second) << "twice: " << g.character;
    const GlyphSourceRect& r = g.source;
    EXPECT_GE(g.picture, 0);
    EXPECT_LT(g.picture, GLYPH_PICTURE_COUNT);
    // A rectangle fills either the top half (bottom 127, or 125 as for 'M') or the bottom half
    // (127 to 255).
    EXPECT_TRUE((r.top == 0 && (r.bottom == 127 || r.bottom == 125)) || (r.top == 127 && r.bottom == 255)) << g.character;
    // The cells split at column 127. A right-column rectangle may reach 255, while a left one may
    // reach no further than 128.
    bool rightColumn = r.left >= 127;
    EXPECT_LE(r.right, rightColumn ? 255 : 128) << g.character;
    EXPECT_GT(r.right - r.left, 16) << g.character;  // the advance is the width less 16
    // The ornaments' full cells of picture 0 meet at the shared column 127; no
    // other two glyphs of a row may share texels.
    if (g.picture == 0) continue;
    for (const GlyphLayoutRow& h : GlyphLayout) {
      // Only glyphs on the same picture and in the same half row can collide. The same glyph is
      // skipped by comparing addresses.
      if (&h == &g || h.picture != g.picture || h.source.top != r.top) continue;
      // The edges are treated as half-open, so a right edge equal to another glyph's left edge
      // still counts as apart.
      bool apart = h.source.right <= r.left || h.source.left >= r.right;
      EXPECT_TRUE(apart) << g.character << " overlaps " << h.character;
    }
  }
}

// Picture 0 of both sets lives under fonts/new, with a "p" added to the name for the small set;
// the other pictures use the set's own folder; an index outside 0 to 19 gives an empty name.
TEST(GlyphLayout, PictureFilesNameTheFoldersOfBothSets) {
  EXPECT_EQ(GlyphPictureFile(GLYPHS_LARGE, 0), "fonts/new/c0m.png");
  EXPECT_EQ(GlyphPictureFile(GLYPHS_SMALL, 0), "fonts/new/c0mp.png");
  EXPECT_EQ(GlyphPictureFile(GLYPHS_LARGE, 1), "fonts/large/c1n.png");
  EXPECT_EQ(GlyphPictureFile(GLYPHS_SMALL, 19), "fonts/small/c19n.png");
  EXPECT_EQ(GlyphPictureFile(GLYPHS_LARGE, 20), "");
  EXPECT_EQ(GlyphPictureFile(GLYPHS_LARGE, -1), "");
}

TEST(GlyphSheets, EveryGlyphHasInkInsideItsRectangleAndNoneOutside) {
  for (int set = 0; set < GLYPH_SET_COUNT; ++set) {
    for (int picture = 0; picture < GLYPH_PICTURE_COUNT; ++picture) {
      // The integer loop index is turned back into the GlyphSet enumeration to name the sheet.
      std::string file = GlyphPictureFile(GlyphSet(set), picture);
      int channels = 0;
      Picture p = LoadPicture(file, &channels);
      // A missing sheet decodes to width 0 and an empty pixel vector, so stopping here keeps
      // AlphaAt from reading outside it.
      ASSERT_EQ(p.width, GLYPH_PICTURE_SIZE) << file;
      ASSERT_EQ(p.height, GLYPH_PICTURE_SIZE) << file;
      EXPECT_EQ(channels, 4) << file;
      // Marks every texel that lies inside some glyph rectangle of this picture, so the stray-ink
      // scan below can skip them.
      std::vector<bool> covered(size_t(p.width) * p.height, false);
      for (const GlyphLayoutRow& g : GlyphLayout) {
        if (g.picture != picture) continue;
        int ink = 0;
        // The loops stop before bottom and right, so the rectangle's last row and last column are
        // neither counted as ink nor marked as covered.
        for (int y = g.source.top; y < g.source.bottom; ++y) {
          for (int x = g.source.left; x < g.source.right; ++x) {
            covered[size_t(y) * p.width + x] = true;
            // Only alpha above 128 counts as ink, and each glyph needs more than 60 such texels.
            if (AlphaAt(p, x, y) > 128) ++ink;
          }
        }
        EXPECT_GT(ink, 60) << file << " glyph " << g.character;
      }
      int stray = 0;
      for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
          if (!covered[size_t(y) * p.width + x] && AlphaAt(p, x, y) > 8) ++stray;
      EXPECT_EQ(stray, 0) << file << ": ink outside every glyph rectangle";
    }
  }
}

TEST(MapTable, ApoDatHoldsTheRoutePointsThenTheSpareBlock) {
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadWholeFile(kGameDir + "/apo.dat", &bytes));
  // The reads below take the point pairs and then 808 spare bytes, so with nothing left over, the
  // point pairs fill the other 808 of the 1616 bytes.
  ASSERT_EQ(bytes.size(), 1616u);
  // Index 0 plus one entry for each level 1 to MAP_LEVEL_COUNT; the loop at 168 checks all of
  // them.
  MapCentre centres[MAP_LEVEL_COUNT + 1];
  MapLevelCentres(centres);
  ByteReader in(bytes);
  int x[MAP_TABLE_POINTS], y[MAP_TABLE_POINTS];
  for (int i = 0; i < MAP_TABLE_POINTS; ++i) {
    // Each stored point is an x then a y, each read as a 32-bit integer.
    x[i] = in.I32();
    y[i] = in.I32();
  }
  for (int i = 0; i <= MAP_LEVEL_COUNT; ++i) {
    int ex, ey;
    // The stored values are the corner that MapPointCorner derives from point i's centre, not the
    // centre itself.
    MapPointCorner(centres, i, &ex, &ey);
    EXPECT_EQ(x[i], ex) << "point " << i;
    EXPECT_EQ(y[i], ey) << "point " << i;
  }
  EXPECT_EQ(x[66], x[0]);  // the marker starts on the ship
  EXPECT_EQ(y[66], y[0]);
  // Every slot after the marker's start point up to the end of the table holds 0, 0.
  for (int i = 67; i < MAP_TABLE_POINTS; ++i) {
    EXPECT_EQ(x[i], 0) << i;
    EXPECT_EQ(y[i], 0) << i;
  }
  // ASSERT stops at the first non-zero spare byte instead of reporting hundreds of them.
  for (int k = 0; k < 808; ++k) ASSERT_EQ(in.U8(), 0) << "spare byte " << k;
  // Together with zero bytes remaining, this shows the reads used exactly the whole file, no more
  // and no less.
  EXPECT_TRUE(in.ok);
  EXPECT_EQ(in.Remaining(), 0u);
}

TEST(MapTable, LevelPointsFitTheMapViewWithoutTouching) {
  MapCentre c[MAP_LEVEL_COUNT + 1];
  MapLevelCentres(c);
  for (int level = 1; level <= MAP_LEVEL_COUNT; ++level) {
    int x, y;
    MapPointCorner(c, level, &x, &y);
    // Stage points get the larger frame; the corner plus this side length must stay inside the
    // view.
    int size = MapIsStagePoint(level) ? MAP_STAGE_FRAME : MAP_SMALL_FRAME;
    // The map view is (1, 1, 1093, 915) of the 1280 x 1024 screen.
    EXPECT_GE(x, 1) << level;
    EXPECT_GE(y, 1) << level;
    EXPECT_LE(x + size, 1093) << level;
    EXPECT_LE(y + size, 915) << level;
    for (int other = 1; other < level; ++other) {
      // Distance is measured between centres, not corners; any two levels must be more than 44
      // apart.
      double d = std::hypot(c[level].x - c[other].x, c[level].y - c[other].y);
      EXPECT_GT(d, 44) << "levels " << other << " and " << level << " touch";
    }
  }
  // Stage points are level 1, 65 and the first level of every stage.
  for (int level : {1, 9, 18, 27, 36, 45, 54, 65}) EXPECT_TRUE(MapIsStagePoint(level)) << level;
  // The level after level 1 and the last level of a stage are plain points.
  for (int level : {2, 8, 17, 53, 64}) EXPECT_FALSE(MapIsStagePoint(level)) << level;
}

TEST(ScreenPictures, EveryFileExistsAtItsCatalogueSizeAndDecodes) {
  struct File { std::string path; int size; };
  std::vector<File> files = {
      {"red/tipform0.png", 512}, {"red/tipform1.png", 512}, {"red/tipform2.png", 512},
      {"red/tipform3.png", 512}, {"red/tipformA.png", 512},
      {"red/menu/main0-new2.jpg", 1024}, {"red/menu/main1-new2.jpg", 1024},
      {"red/menu/options-new.jpg", 1024}, {"red/menu/pause.jpg", 1024},
      {"red/shop/shop0.jpg", 1024}, {"red/shop/shop1.jpg", 1024}, {"red/shop/shop2.jpg", 1024},
      {"red/bg/fg.png", 1024}, {"red/bg/menupop.png", 512}, {"red/bg/tipbtn.png", 256},
      {"red/shop/map-points2.png", 128}, {"red/tipimages/check.png", 128},
      {"red/tipimages/tip1.png", 256}, {"red/tipimages/tip2.png", 256}, {"red/tipimages/tip3.png", 256},
      {"red/logo/layer0.jpg", 1024}, {"red/logo/layer1.jpg", 1024}, {"red/logo/layer2.jpg", 1024},
      {"red/logo/gamelogo0.jpg", 1024}, {"red/logo/gamelogo1.jpg", 1024},
  };
  // Adds sixteen more files: back1 to back8 at 1024 and tipimages 1 to 8 at 256.
  for (int i = 1; i <= 8; ++i) {
    files.push_back({"red/bg/back" + std::to_string(i) + ".jpg", 1024});
    files.push_back({"red/tipimages/" + std::to_string(i) + ".jpg", 256});
  }
  for (const File& f : files) {
    int channels = 0;
    Picture p = LoadPicture(f.path, &channels);
    EXPECT_EQ(p.width, f.size) << f.path;
    EXPECT_EQ(p.height, f.size) << f.path;
    // Compares the last four characters; every path here is longer than four, so size() - 4 cannot
    // wrap around.
    bool png = f.path.compare(f.path.size() - 4, 4, ".png") == 0;
    // A file that fails to decode has already failed the size checks; its channel count stays 0,
    // so it is not checked a second time.
    if (p.width > 0) {
        // PNG pictures must carry alpha, and JPEG pictures must have exactly three channels.
        EXPECT_EQ(channels, png ? 4 : 3) << f.path;
    }
  }
}

TEST(ScreenPictures, FrameAndBalloonsLeaveTheirWindowsClear) {
  // The board shows through the frame: its middle is fully transparent.
  Picture fg = LoadPicture("red/bg/fg.png");
  ASSERT_EQ(fg.width, 1024);
  int opaque = 0;
  // Samples every fourth texel, a 120 x 170 grid. The x range 240 to 720 is 300 to 900 scaled by
  // 1024 / 1280 = 0.8.
  for (int y = 200; y < 880; y += 4)
    for (int x = 240; x < 720; x += 4)  // design x 300..900 on the 1024-wide picture
      if (AlphaAt(fg, x, y) > 0) ++opaque;
  EXPECT_EQ(opaque, 0);
  // Each balloon is opaque in its body and clear in its far corner away from the tail.
  const int bodyTop[4] = {102, 102, 52, 52};
  for (int q = 0; q < 4; ++q) {
    Picture b = LoadPicture("red/tipform" + std::to_string(q) + ".png");
    ASSERT_EQ(b.width, 512);
    EXPECT_GT(AlphaAt(b, 256, bodyTop[q] + 110), 200) << q;
    // Balloons 0 and 1 are probed near the bottom-left corner (2, 508), and 2 and 3 near the
    // top-left (2, 2); both must have zero alpha.
    EXPECT_EQ(AlphaAt(b, 2, q < 2 ? 508 : 2), 0) << q;
  }
}

TEST(ScreenPictures, MainMenuTwinIsBrighterInEveryHotSpot) {
  Picture normal = LoadPicture("red/menu/main0-new2.jpg");
  Picture lit = LoadPicture("red/menu/main1-new2.jpg");
  ASSERT_EQ(normal.width, 1024);
  ASSERT_EQ(lit.width, 1024);
  // Hot-spots in percent of the screen: Play, Options, Exit Game, High Scores, How To Play.
  struct Spot { const char* name; double l, t, r, b; };
  // Percent times 10.24 gives texels on the 1024 picture. For example, Exit Game runs from int(84
  // * 10.24) = 860 to 1024 (excluded) across.
  const Spot spots[] = {{"Play", 0, 10, 30, 75},      {"Options", 35, 30, 50, 60}, {"Exit Game", 84, 62, 100, 80},
                        {"High Scores", 60, 25, 97, 57}, {"How To Play", 80, 0, 100, 15}};
  // The mean of R + G + B, from 0 to 765, over every second texel in each direction of the spot; n
  // counts the samples taken.
  auto brightness = [](const Picture& p, const Spot& s) {
    double sum = 0;
    int n = 0;
    for (int y = int(s.t * 10.24); y < int(s.b * 10.24); y += 2)
      for (int x = int(s.l * 10.24); x < int(s.r * 10.24); x += 2, ++n) {
        const unsigned char* px = &p.rgba[(size_t(y) * p.width + x) * 4];
        sum += px[0] + px[1] + px[2];
      }
    return sum / n;
  };
  // The lit picture must beat the plain one by more than 3 on that 0 to 765 scale.
  for (const Spot& s : spots) EXPECT_GT(brightness(lit, s), brightness(normal, s) + 3) << s.name;
  // The game lays each hot-spot's rectangle of the lit picture over the
  // plain one: along the rectangle's edge both must agree, or a seam shows.
  for (const Spot& s : spots) {
    double worst = 0;
    // Right and bottom are made inclusive by subtracting 1, so a spot reaching 100 percent ends at
    // texel 1023 and stays inside the picture.
    int l = int(s.l * 10.24), t = int(s.t * 10.24), r = int(s.r * 10.24) - 1, b = int(s.b * 10.24) - 1;
    auto diff = [&](int x, int y) {
      const unsigned char* a = &normal.rgba[(size_t(y) * normal.width + x) * 4];
      const unsigned char* c = &lit.rgba[(size_t(y) * lit.width + x) * 4];
      // The mean absolute difference of the three colour channels, from 0 to 255.
      return (std::abs(a[0] - c[0]) + std::abs(a[1] - c[1]) + std::abs(a[2] - c[2])) / 3.0;
    };
    // The top and bottom rows are checked first, then the left and right columns at 287; the
    // largest difference must stay under 8.
    for (int x = l; x <= r; ++x) worst = std::max({worst, diff(x, t), diff(x, b)});
    for (int y = t; y <= b; ++y) worst = std::max({worst, diff(l, y), diff(r, y)});
    EXPECT_LT(worst, 8) << s.name << ": the lit picture differs at the hot-spot's edge";
  }
}
