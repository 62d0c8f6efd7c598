/*
 * These tests cover small helpers that share no state with each other: tween wrappers, routines,
 * weighted picks, text parsing, finger-to-world projection and snapped input. Those that depend on
 * time or input step the engine by frames or seconds between calls. Expected errors and warnings
 * are taken from the log and checked along with the results.
 */
#include "core/utilities/coroutine_manager.h"
#include "core/utilities/extensions.h"
#include "core/utilities/input_position_util.h"
#include "core/utilities/serializable_enum.h"
#include "core/utilities/snapped_input_manager.h"
#include "core/utilities/tween_wrapper.h"
#include "engine/input/input.h"
#include "engine/math/shapes.h"
#include "engine/render/camera.h"
#include "support/engine_fixture.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;
using UtilitiesTest = EngineFixture;

TEST_F(UtilitiesTest, AWrapperHoldsItsTweenUntilItCancelsIt) {
    int completions = 0;
    TweenWrapper cancelled = Delay(*this, 1, [&] { ++completions; });
    const TweenWrapper finished = Delay(*this, 0.1f, {});
    cancelled.Cancel(true);
    // The first Cancel(true) completes the tween. The second must find nothing left to complete,
    // and the two seconds after it give a leftover tween time to fire.
    cancelled.Cancel(true);
    RunSeconds(2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(cancelled.HasActiveTween());
    // This tween ended after 0.1 seconds, but the wrapper goes on reporting it until Cancel, so a
    // true here does not mean that it is still running.
    EXPECT_TRUE(finished.HasActiveTween());
}

TEST_F(UtilitiesTest, RoutinesAlwaysCompleteUnlessTheyHaveNoAction) {
    CoroutineManager& host = CoroutineManager::Instance();
    std::vector<float> values;
    int completions = 0;
    const auto note = [&](float value) { values.push_back(value); };
    const Action complete = [&] { ++completions; };
    RunFrames();

    host.StartRoutine(CoroutineManager::RunDelayedCoroutine(9, complete, [] { return true; }));
    host.StartRoutine(CoroutineManager::LerpCoroutine(note, complete, {}, 0));
    host.StartRoutine(CoroutineManager::LerpCoroutine({}, complete, {}, 1));
    // The delay is cut short by its condition and the lerp of no length ends at once, which makes
    // two. The lerp without an action logs an error and does not complete.
    EXPECT_EQ(completions, 2);
    EXPECT_THAT(TakeErrors(), ElementsAre("LerpCoroutine --> lerpAction cannot be null!"));

    host.StartRoutine(CoroutineManager::LerpCoroutine(note, complete, {}, 2.5f / 60));
    RunSeconds(1);
    // The leading 1 comes from the lerp of no length. The other lasts 2.5 frames, so a frame adds
    // 1 / 2.5 = 0.4: it gives 0, 0.4 and 0.8, and what would be 1.2 is held at 1.
    EXPECT_THAT(values, testing::Pointwise(testing::FloatNear(1e-4f), {1.0f, 0.0f, 0.4f, 0.8f, 1.0f}));
    EXPECT_EQ(completions, 3);
}

TEST_F(UtilitiesTest, PicksFollowTheWeightsAndAnEmptyListGivesNothing) {
    std::vector<int> weights{0, 1, 3};
    std::array<int, 4> picks{};
    for (int i = 0; i < 2000; ++i) ++picks[*Extensions::PickRandom(weights, false, [](int item) { return item; })];
    EXPECT_EQ(picks[0], 0);
    // Each item is its own weight, so 3 should take 3 / 4 of 2000 picks. The spread is about 19,
    // which puts the tolerance at roughly four times that.
    EXPECT_NEAR(picks[3], 1500, 80);

    // Asking for more than the list holds gives each element once, without repeats.
    EXPECT_THAT(Extensions::GetRandomElements(weights, 9), testing::UnorderedElementsAre(0, 1, 3));
    weights.clear();
    EXPECT_EQ(Extensions::PickRandom(weights), std::nullopt);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(UtilitiesTest, TextsAreCountedOnAndParsed) {
    // The letters count like spreadsheet columns, with A as 1 and no zero: Z is 26 and AA is 27,
    // so A plus 27 is 28, or AB. B less 5 falls below 1 and gives an empty text.
    const std::tuple<const char*, int, const char*> sums[] = {{"Z", 1, "AA"},   {"AZ", 1, "BA"}, {"A", 27, "AB"},
                                                              {"ZZ", 1, "AAA"}, {"AA", -1, "Z"}, {"B", -5, ""}};
    for (const auto& [text, amount, sum] : sums) EXPECT_EQ(Extensions::UpperCaseAlphabeticAddition(text, amount), sum);

    EXPECT_THAT(Extensions::ParseStringListValuesToInts({"3", "", "4x", "-1", "99999999999"}), ElementsAre(3, -1));
    // Three of the five texts are dropped, but only two warnings are logged.
    EXPECT_THAT(TakeWarnings(), SizeIs(2));

    enum class Size { Small = 2, Large = 7 };
    // The wrapper holds a position among the enum's values, not a value: 1 is the second of them,
    // Large, whose own number is 7.
    EXPECT_EQ(static_cast<Size>(SerializableEnum{1}), Size::Large);
}

TEST_F(UtilitiesTest, AFingerPointsAtAPlaneEvenWhenItsRayRunsAlongIt) {
    const Camera& camera = NewObject("Camera", {1, 3, -5}).Add<Camera>();
    const Vector3 spot(1.5f, 1, 4);
    const Vector2 finger = camera.WorldToScreenPoint(spot);
    EXPECT_THAT(InputPositionUtil::ScreenToWorldPosition(finger, camera, 1), IsNear(spot, 1e-3f));
    EXPECT_THAT(InputPositionUtil::ScreenToWorldPositionZ(finger, camera, 4), IsNear(spot, 1e-3f));
    // The middle of the screen looks straight ahead, so its ray stays near height 3 and does not
    // usefully meet the plane at height 1. The answer falls back to the point below the camera.
    EXPECT_THAT(InputPositionUtil::ScreenToWorldPosition({540, 960}, camera, 1), IsNear(Vector3(1, 1, -5), 0.2f));

    // On a tilted plane, and on one that the ray runs along, two metres to its side.
    const Plane tilted = Plane::Through(spot, {0.3f, 1, -0.6f});
    EXPECT_THAT(InputPositionUtil::ScreenToWorldPosition(finger, camera, tilted), IsNear(spot, 1e-3f));
    const Ray ray = camera.ScreenPointToRay(finger);
    const Vector3 side = Math::Normalized(glm::cross(ray.direction, Math::kUp));
    const Vector3 beside =
        InputPositionUtil::ScreenToWorldPosition(finger, camera, Plane::Through(ray.origin + 2.0f * side, side));
    // The ray never meets this plane, so the expected point is the ray's origin moved straight
    // onto it.
    EXPECT_THAT(beside, IsNear(ray.origin + 2.0f * side, 1e-3f));
}

TEST_F(UtilitiesTest, ASnappedControlKeepsItsFingerToItself) {
    SnappedInputManager& first = NewObject().Add<SnappedInputManager>();
    SnappedInputManager& second = NewObject().Add<SnappedInputManager>();
    std::vector<Vector2> releases;
    first.ObjectReleased.Subscribe(*this, [&](Vector2 position) { releases.push_back(position); });
    Input::Feed::FingerDown(0, {5, 5});
    Input::Feed::FingerDown(1, {6, 6});
    RunFrames();
    first.OnPointerDown({.pointerId = 0});
    first.OnPointerDown({.pointerId = 1});
    second.OnPointerEnter({.pointerId = 0});
    EXPECT_FALSE(second.ThisSnaps);

    Input::Feed::FingerMove(0, {50, 60});
    Input::Feed::FingerUp(0);
    RunFrames();
    EXPECT_THAT(releases, ElementsAre(Vector2(50, 60)));
    // The list is shared by the controls. The second finger is still down, but it was never taken
    // in because the first control already had one.
    EXPECT_THAT(SnappedInputManager::TouchIdList(), SizeIs(0));
}

}  // namespace
