// The test program's main: every test starts from a fresh game, whatever
// ran before it and in whatever order (CI runs the tests shuffled).
#include <gtest/gtest.h>

#include "graphics/null_platform.h"
#include "platform/audio.h"
#include "shell/game_state.h"
#include "test_helpers.h"

namespace {

class FreshGameForEveryTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        ResetNullPlatform();
        InstallAudioLayer(nullptr);
        ResetGameState();
    }
    void OnTestEnd(const ::testing::TestInfo&) override { RemoveTempHomes(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshGameForEveryTest);
    return RUN_ALL_TESTS();
}
