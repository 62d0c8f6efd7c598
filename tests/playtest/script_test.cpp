/*
 * Reads a touch script, writes it back unchanged and plays it, to check that a move over no
 * distance still takes its time.
 */
#include <sstream>

#include "engine/input/input.h"
#include "support/playtest_fixture.h"

namespace {

using ScriptTest = PlaytestFixture;

TEST_F(ScriptTest, AMoveToWhereTheFingerAlreadyIsHoldsItThereForItsTime) {
    StartScene("workbench");
    const std::string text = "down 0 500 500\nmove 0 500 500 0.5\nup 0\n";
    std::istringstream lines(text);
    const std::vector<ScriptStep> steps = ParseScript(lines);
    EXPECT_EQ(WriteScript(steps), text);
    _playtest->Script().Add(steps);
    // At 0.45 s the half-second move still holds the finger; by 0.6 s it has lifted.
    RunSeconds(0.45);
    EXPECT_THAT(Input::Touches(), testing::SizeIs(1));
    RunSeconds(0.15);
    EXPECT_THAT(Input::Touches(), testing::IsEmpty());
}

}  // namespace
