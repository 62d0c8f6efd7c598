/*
 * These tests run an animator with three states on one object and read the result from the
 * object's scale, the current state's name and the clip events. Idle loops, Grow is triggered and
 * falls back to Idle, and Red blends in on a bool.
 */
#include "engine/animation/animator.h"

#include "support/engine_fixture.h"

namespace {

class AnimatorTest : public EngineFixture {
protected:
    AnimatorTest() {
        _animator.AddState("Idle", AnimationClip(1).Loop().Scale(_object, {{0, 1}}).Call(0.5f, [this] { ++_breaths; }));
        AnimationClip grow(1);
        grow.Scale(_object, {{0, 1}, {1, 3, Ease::Linear}}).Call(1, [this] { _onGrown(); });
        _animator.AddState("Grow", grow).OnTrigger("Grow").Then("Idle").SpeedBy("speed");
        _animator.AddState("Red", AnimationClip().Scale(_object, {{0, 5}})).When("Red", true).Blend(1);
    }

    SceneObject& _object = NewObject();
    Animator& _animator = _object.Add<Animator>();
    int _breaths = 0;
    // The clip calls this through the fixture, so a test can replace it after the states are
    // built.
    Action _onGrown = [] {};
};

TEST_F(AnimatorTest, PlaysATriggeredClipAtItsSpeedHoldsWhileDisabledAndGoesOn) {
    RunSeconds(2.2);
    // The event sits at 0.5 in a loop of one second, so 2.2 seconds pass it at 0.5 and 1.5.
    EXPECT_EQ(_breaths, 2);
    _animator.SetFloat("speed", 0.5f);
    _animator.SetTrigger("Grow");
    RunSeconds(1);
    _animator.SetEnabled(false);
    RunSeconds(5);
    _animator.SetEnabled(true);
    // One second at half speed reaches the middle of the clip, halfway from 1 to 3. The five
    // disabled seconds add nothing.
    EXPECT_NEAR(_object.LocalScale().x, 2, 1e-3f);
    RunSeconds(1.1);
    EXPECT_EQ(_animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, BlendsFromThePresentPoseWhenABoolChanges) {
    RunFrames();
    _animator.SetBool("Red", true);
    RunSeconds(0.5);
    // Setting the same value again must not restart the blend.
    _animator.SetBool("Red", true);
    EXPECT_NEAR(_object.LocalScale().x, 3, 1e-3f);
    RunSeconds(0.6);
    EXPECT_EQ(_object.LocalScale().x, 5);
}

TEST_F(AnimatorTest, AClipEventMayHideTheObjectWhichThenStartsOver) {
    int calls = 0;
    _onGrown = [&] {
        ++calls;
        _object.SetActive(false);
    };
    _animator.SetTrigger("Grow");
    RunSeconds(3);
    // A trigger set while the object is hidden is lost, so Grow does not play again.
    _animator.SetTrigger("Grow");
    _object.SetActive(true);
    EXPECT_EQ(_object.LocalScale().x, 1);
    RunSeconds(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(_animator.CurrentState(), "Idle");
}

}  // namespace
