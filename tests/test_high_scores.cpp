// The high-score table and hs.dat.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "diagnostics/binio.h"
#include "screens/high_scores.h"
#include "test_helpers.h"

namespace {

bool Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// Names are held padded with spaces to 40 characters, so "Anna" plus 36 spaces gives "Anna"; an
// all-space name gives npos, and npos + 1 wraps to 0, so the result is empty.
std::string Trimmed(const std::string& name) { return name.substr(0, name.find_last_not_of(' ') + 1); }

// The table's rows 1..10 as "name=score" lines, for one comparison.
std::string Rows() {
    // Row 0 is left out because it is the "CURRENT" candidate row, not a ranked entry.
    std::string rows;
    for (int row = 1; row < HIGH_SCORE_ROWS; ++row)
        rows += Trimmed(HighScores.Names[row]) + "=" + HighScores.Scores[row] + "\n";
    return rows;
}

// The expected fresh table: row 1 is (11 - 1) * 20000 = 200000, falling by 20000 a row to 20000 at
// row 10.
std::string DefaultRows() {
    std::string rows;
    for (int row = 1; row <= 10; ++row) rows += "NONAME=" + std::to_string((11 - row) * 20000) + "\n";
    return rows;
}

// The row that holds name, 0 when the table does not.
int RowOf(const std::string& name) {
    // Starts at row 1 so the candidate row can never match, and returns the first matching row.
    for (int row = 1; row < HIGH_SCORE_ROWS; ++row)
        if (Trimmed(HighScores.Names[row]) == name) return row;
    return 0;
}

// After a reset or an entry, the candidate row is back to "CURRENT" padded to 40 characters with
// the score "0".
void ExpectCandidateRowCleared() {
    EXPECT_EQ(HighScores.Names[0], "CURRENT" + std::string(33, ' '));
    EXPECT_EQ(HighScores.Scores[0], "0");
}

}  // namespace

// Reset must write the ten default rows, the layout must match the byte count and offsets below,
// and a load followed by a save must give the same file again.
TEST(HighScores, ResetWritesTheDefaultTableInTheFileLayout) {
    std::string home = MakeTempHome();  // no "saves" folder yet: the save makes it
    ASSERT_TRUE(ResetHighScores());
    EXPECT_EQ(Rows(), DefaultRows());
    ExpectCandidateRowCleared();

    std::vector<uint8_t> file;
    ASSERT_TRUE(ReadWholeFile(home + "/saves/hs.dat", &file));
    // 11 names of 40 bytes, then 11 scores: "0", 200000..100000, 80000..20000.
    ASSERT_EQ(file.size(), 11 * 40 + (2 + 1) + 6 * (2 + 6) + 4 * (2 + 5));
    EXPECT_EQ(std::string(file.begin(), file.begin() + 40), HighScores.Names[0]);
    EXPECT_EQ(std::string(file.begin() + 40, file.begin() + 80), "NONAME" + std::string(34, ' '));
    // Scores begin right after the eleven 40-byte names, at byte 440.
    ByteReader scores(file.data() + 440, file.size() - 440);
    EXPECT_EQ(scores.String16(), "0");
    EXPECT_EQ(scores.String16(), "200000");

    // Memory is cleared first, so only the load can bring the default rows back.
    ResetHighScoreState();
    ASSERT_TRUE(LoadHighScores());
    EXPECT_EQ(Rows(), DefaultRows());
    ASSERT_TRUE(SaveHighScores());
    std::vector<uint8_t> again;
    ReadWholeFile(home + "/saves/hs.dat", &again);
    EXPECT_EQ(again, file) << "byte for byte";
}

// Each case starts from the default table, enters one score and then reloads the file, so what is
// checked is what EnterHighScore saved. For 40001: it beats row 9's 40000, takes row 9, the old
// 40000 moves down to row 10 and 20000 drops out.
TEST(HighScores, ScoresEnterBelowEqualOnesAndOnlyByBeatingRowNine) {
    struct Case {
        int score;
        int row;           // 0: not in the table
        const char* last;  // row 10 afterwards
    } cases[] = {
        {200000, 2, "40000"},   // an equal score stays below the older one
        {200001, 1, "40000"},
        {30000, 0, "20000"},    // beats only row 10, which is never compared
        {20001, 0, "20000"},
        {40001, 9, "40000"},    // beats row 9: 20000 is pushed out
        {40000, 0, "20000"},
        {0, 0, "20000"},
        {-5, 0, "20000"},
    };
    // A new home per case keeps one entry from carrying over into the next.
    for (const Case& c : cases) {
        MakeTempHome();
        ResetHighScores();
        EnterHighScore("Anna", c.score);
        ResetHighScoreState();
        LoadHighScores();  // what the file holds now
        EXPECT_EQ(RowOf("Anna"), c.row) << c.score;
        if (c.row) {
            EXPECT_EQ(HighScores.Scores[c.row], std::to_string(c.score));
        }
        EXPECT_EQ(HighScores.Scores[10], c.last) << c.score;
        ExpectCandidateRowCleared();
        // Whatever the case, the ten rows must still run from highest to lowest by numeric value.
        for (int row = 2; row < HIGH_SCORE_ROWS; ++row)
            EXPECT_GE(HighScoreValue(HighScores.Scores[row - 1]), HighScoreValue(HighScores.Scores[row]));
    }
}

// The 45-character name has 'Z' at index 39, the last character that is kept. 500000 takes row 1,
// so the nameless 400000 that follows lands in row 2. Each load replaces the table read from the
// file.
TEST(HighScores, NamesAreCutOrPaddedToFortyCharacters) {
    MakeTempHome();
    ResetHighScores();
    std::string longName(45, 'a');
    longName[39] = 'Z';
    EnterHighScore(longName, 500000);
    LoadHighScores();
    EXPECT_EQ(HighScores.Names[1], longName.substr(0, 40));
    EnterHighScore("", 400000);
    LoadHighScores();
    EXPECT_EQ(HighScores.Names[2], std::string(40, ' ')) << "a nameless player's row";
}

// With no file the load fails and leaves every name 40 spaces and every score empty. An empty
// score counts as 0, so a score of 0 does not beat row 9, but 10 does and, beating every row, goes
// to row 1.
TEST(HighScores, MissingFileGivesAnEmptyTableThatCountsAsZero) {
    MakeTempHome();
    EXPECT_FALSE(LoadHighScores());
    for (int row = 0; row < HIGH_SCORE_ROWS; ++row) {
        EXPECT_EQ(HighScores.Names[row], std::string(40, ' '));
        EXPECT_EQ(HighScores.Scores[row], "");
    }
    EnterHighScore("Bob", 0);
    EXPECT_EQ(RowOf("Bob"), 0) << "no better than the empty rows";
    EnterHighScore("Bob", 10);
    EXPECT_EQ(RowOf("Bob"), 1);

    struct Case {
        const char* text;
        int64_t value;
    } values[] = {{"", 0}, {"0", 0}, {"123", 123}, {"-5", -5}, {"9999999999", 9999999999},
                  {"12a", 0}, {"abc", 0}, {"-", 0}, {" 7", 0}, {"12345678901", 0}};
    for (const Case& v : values) EXPECT_EQ(HighScoreValue(v.text), v.value) << v.text;
}

TEST(HighScores, DamagedFileIsSetAsideAndTheTableStaysEmpty) {
    // A good table of two rows: "CURRENT"/"0", "Anna"/"5000", the rest empty.
    auto goodFile = [] {
        ByteWriter w;
        w.FixedString("CURRENT", 40);
        w.FixedString("Anna", 40);
        for (int row = 2; row < HIGH_SCORE_ROWS; ++row) w.FixedString("", 40);
        w.String16("0");
        w.String16("5000");
        for (int row = 2; row < HIGH_SCORE_ROWS; ++row) w.String16("");
        return w.bytes;
    };
    using Damage = std::function<void(std::vector<uint8_t>&)>;
    struct Case {
        const char* what;
        Damage damage;
    } cases[] = {
        {"one byte short", [](std::vector<uint8_t>& b) { b.pop_back(); }},
        {"one byte over", [](std::vector<uint8_t>& b) { b.push_back(0); }},
        {"names only", [](std::vector<uint8_t>& b) { b.resize(440); }},
        {"far too large", [](std::vector<uint8_t>& b) { b.resize(1 << 20, ' '); }},
        {"a score that is no number", [](std::vector<uint8_t>& b) { b[440 + 3 + 2 + 1] = 'x'; }},
        {"a score text of 200 bytes",
         [](std::vector<uint8_t>& b) {
             // Together with the 196 inserted digits the text really is 200 bytes, so the file
             // stays consistent and only the length of the score is wrong.
             b[440 + 3] = 200;
             b.insert(b.begin() + 440 + 3 + 2, 196, '1');
         }},
        {"a name with a control byte", [](std::vector<uint8_t>& b) { b[40 + 4] = 1; }},
        {"a name with a zero byte", [](std::vector<uint8_t>& b) { b[0] = 0; }},
    };
    // The undamaged file must load first, so any later failure comes from the damage alone.
    for (const Case& c : cases) {
        std::string home = MakeTempHome();
        std::vector<uint8_t> bytes = goodFile();
        WriteWholeFile(home + "/saves/hs.dat", bytes);
        ASSERT_TRUE(LoadHighScores()) << "the undamaged file loads";
        ASSERT_EQ(HighScores.Scores[1], "5000");

        c.damage(bytes);
        WriteWholeFile(home + "/saves/hs.dat", bytes);
        // A failed load leaves the table empty instead of partly filled, renames the file to
        // hs.dat.bad and writes a line to run.log in the home folder.
        EXPECT_FALSE(LoadHighScores()) << c.what;
        for (int row = 0; row < HIGH_SCORE_ROWS; ++row)
            EXPECT_TRUE(HighScores.Scores[row].empty() && Trimmed(HighScores.Names[row]).empty()) << c.what;
        EXPECT_FALSE(Exists(home + "/saves/hs.dat")) << c.what;
        EXPECT_TRUE(Exists(home + "/saves/hs.dat.bad")) << c.what;
        EXPECT_NE(ReadTextFile(home + "/run.log").find("-> LoadHighScores * Set aside"), std::string::npos)
            << c.what;
    }
}
