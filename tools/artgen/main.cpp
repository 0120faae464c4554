// artgen <gameDir>: writes every picture of the game into gameDir.
// artgen --icons <iconDir>: writes the program's desktop icons.
// artgen --map-table <dir>: writes only the map table, as shipped.
#include <cstdio>
#include <chrono>
#include <string>

#include "artgen.h"
#include "canvas.h"
#include "tools/contactsheet/contact_sheet.h"

// Stand-ins for groups whose sources are not in the tree yet; real definitions override them.
__attribute__((weak)) void DrawScreenArt(const std::string&) {}
__attribute__((weak)) void DrawGlyphArt(const std::string&) {}
__attribute__((weak)) void WriteMapTable(const std::string&) {}
__attribute__((weak)) void DrawBoardArt(const std::string&) {}
__attribute__((weak)) void DrawItemArt(const std::string&) {}

// Dispatches on argv[1]. With no argument it prints the usage and returns 2. The `--icons` and
// `--map-table` modes are checked before anything else, so a game directory literally named that
// way can't be used. Every other first argument is taken as the game directory.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: artgen <gameDir> [--contact-sheet <out.png>]\n"
                         "       artgen --icons <iconDir>\n"
                         "       artgen --map-table <dir>\n");
    return 2;
  }
  if (std::string(argv[1]) == "--icons") {
    // A missing directory argument returns the same status 2 as the usage error, but prints
    // nothing.
    if (argc < 3) return 2;
    DrawAppIcons(argv[2]);
    // The count is the size of WrittenImages() after DrawAppIcons has run.
    std::printf("artgen: %zu icons written to %s\n", WrittenImages().size(), argv[2]);
    return 0;
  }
  if (std::string(argv[1]) == "--map-table") {
    if (argc < 3) return 2;
    WriteMapTable(argv[2]);
    return 0;
  }
  std::string gameDir = argv[1];
  // Groups run in this order, and each one is timed on its own. A full run also writes the map
  // table, just as `--map-table` does alone.
  struct { const char* name; void (*draw)(const std::string&); } groups[] = {
      {"board", DrawBoardArt}, {"items", DrawItemArt}, {"screens", DrawScreenArt},
      {"glyphs", DrawGlyphArt}, {"map table", WriteMapTable}};
  for (const auto& g : groups) {
    auto start = std::chrono::steady_clock::now();
    g.draw(gameDir);
    // steady_clock is used so that a change to the wall clock during a run can't distort the
    // reported seconds.
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("artgen: %-9s %6.2f s\n", g.name, seconds);
  }
  std::printf("artgen: %zu pictures written to %s\n", WrittenImages().size(), gameDir.c_str());
  // The sheets are written only when argv[2] is exactly `--contact-sheet` and argv[3] exists;
  // other extra arguments are ignored.
  if (argc >= 4 && std::string(argv[2]) == "--contact-sheet") {
    std::string out = argv[3];
    // Drops the last four characters, taken to be an extension. For example, "out/sheet.png" gives
    // "out/sheet", which yields "out/sheet-grey.png" and "out/sheet-board.png". A name of four
    // characters or fewer is kept whole.
    std::string stem = out.size() > 4 ? out.substr(0, out.size() - 4) : out;
    // The && chain short-circuits, so the first sheet that fails skips the rest. The second call
    // differs from the first only by its flag and its -grey name.
    bool ok = WriteContactSheet(gameDir, WrittenImages(), out, false) &&
              WriteContactSheet(gameDir, WrittenImages(), stem + "-grey.png", true) &&
              WriteBoardMock(gameDir, stem + "-board.png");
    if (!ok) {
      std::fprintf(stderr, "artgen: cannot write the contact sheets next to %s\n", out.c_str());
      return 1;
    }
  }
  return 0;
}
