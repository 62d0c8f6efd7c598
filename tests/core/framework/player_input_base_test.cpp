/*
 * Replays finger gestures and compares the hooks that the input base class calls, in order. Events
 * go in through the `InputEventHandler` of the same object, and `LoggingInput` writes down what
 * comes out.
 */
#include "core/framework/player_input_base.h"

#include <sstream>

#include "support/engine_fixture.h"

namespace {

// Overrides the hooks to log their name and finger. A change logs the finger that takes over, not
// the one in the event.
class LoggingInput : public PlayerInputBase {
public:
    std::string hooks;

private:
    void Note(const char* hook, int finger) { hooks += hook + std::to_string(finger) + " "; }
    void OnMultitouchOtherFingersDragged(const PointerEventData& data) override { Note("other", data.pointerId); }
    void OnObjectDragged(const PointerEventData& data) override { Note("drag", data.pointerId); }
    void OnObjectSelected(const PointerEventData& data) override { Note("select", data.pointerId); }
    void OnObjectReleased(const PointerEventData& data) override { Note("release", data.pointerId); }
    void OnFingerChanged(const PointerEventData&, int newFingerID) override { Note("change", newFingerID); }
    void InitOnActivate() override {}
};

using PlayerInputBaseTest = EngineFixture;

TEST_F(PlayerInputBaseTest, FollowsOneFinger) {
    // A gesture is written as v (down), ~ (drag) or ^ (up), each followed by the finger.
    const struct {
        bool multiTouch;
        const char* gesture;
        // A space follows every entry of the log, the last one too.
        const char* hooks;
    } cases[] = {
        {false, "v0 v1 ~1 ^1 ~0 ^0", "select0 drag0 release0 "},
        {true, "v0 v1 v2 ^0 ~1 ^1 ^2", "select0 change1 drag1 change2 release2 "},
        {true, "v0 v1 ~1 ^1 ^0", "select0 other1 release0 "},
        // The first lift was missed, as when the controller was inactive.
        {true, "v0 v0 ^0", "select0 select0 release0 "},
    };
    // In the second case finger 0 leads and fingers 1 and 2 land unnoticed. Lifting 0 passes the
    // lead to 1, lifting 1 passes it to 2, and only the last lift releases.
    for (const auto& [multiTouch, gesture, hooks] : cases) {
        // A new object for each case, so neither the log nor a held finger carries over.
        LoggingInput& input = NewObject().Add<LoggingInput>();
        input.MultiTouchSupport = multiTouch;
        RunFrames();
        InputEventHandler& handler = input.Object().Require<InputEventHandler>();
        std::istringstream steps(gesture);
        char step;
        // Reading a char skips the spaces, so "v0 v1" yields v, 0, v, 1. The loop ends when the
        // text runs out.
        for (PointerEventData data; steps >> step >> data.pointerId;) {
            if (step == 'v') handler.OnPointerDown(data);
            if (step == '~') handler.OnDrag(data);
            if (step == '^') handler.OnPointerUp(data);
        }
        EXPECT_EQ(input.hooks, hooks) << gesture;
    }
}

}  // namespace
