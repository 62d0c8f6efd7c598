/*
 * Checks the plasma globe by touch: when the arc shows, when a star bursts and how the outer ball
 * turns back. Tests on stars first switch off their manager and cancel their tweens, then set them
 * at chosen places, so that a touch at a star's screen point finds it there. The sound trace and
 * HasExploded tell what burst.
 */
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "minigames/plasma_ball/floating_star.h"
#include "minigames/plasma_ball/plasma_line_behaviour.h"
#include "playtest/sight.h"
#include "support/playtest_fixture.h"

using namespace MiniGame::PlasmaBall;
using namespace MiniGame::PlasmaBall::PlasmaBall_Scripts;

using PlasmaBallTest = PlaytestFixture;

TEST_F(PlasmaBallTest, ItIsWonByTouchAlone) {
    ExpectWonByTouchAlone({LevelIDs::Ea});
}

TEST_F(PlasmaBallTest, TheArcShowsOnlyWhileTheFingerIsOnTheGlobe) {
    StartLevel(LevelIDs::Ea);
    RunSeconds(0.1);
    const PlasmaLineBehaviour& arc = *Scenes::Find<PlasmaLineBehaviour>();
    const auto expectArc = [&](bool shown) {
        RunSeconds(0.1);
        EXPECT_EQ(arc.Object().Require<LineRenderer>().IsEnabled(), shown);
        // The particle rate drops from 50 to 20 while the arc is shown.
        EXPECT_EQ(arc._plasmaParticle->Rate(), shown ? 20 : 50);
    };
    Input::Feed::FingerDown(0, {60, 420});
    expectArc(false);
    // The finger slides onto the globe without a new press, and that has to be enough.
    Input::Feed::FingerMove(0, {600, 1100});
    expectArc(true);
    Input::Feed::FingerUp(0);
    expectArc(false);
}

TEST_F(PlasmaBallTest, AStarIsReachedAnywhereOnItsSphereAndCountsOnce) {
    StartLevel(LevelIDs::Ea);
    RunSeconds(0.1);
    Scenes::Find<FloatingStarManager>()->SetEnabled(false);
    const std::vector<FloatingStar*> stars = Scenes::FindAll<FloatingStar>();
    for (FloatingStar* star : stars) {
        Tween::CancelAll(star->Object());
        // Out at x 50 the stars are out of the way until they are placed.
        star->Object().SetPosition(Axis::X, 50);
    }
    const Vector3 places[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (std::size_t i = 0; i < std::size(places); ++i) {
        stars[i]->Object().SetPosition(FloatingStar::kDriftCenter + places[i] * FloatingStar::kDriftRadius);
        // Twelve touches in total must give six sounds, for a burst star does not count again.
        for (int touch = 0; touch < 2; ++touch) {
            Input::Feed::FingerDown(0, ScreenPointOf(stars[i]->Object()));
            RunSeconds(0.1);
            Input::Feed::FingerUp(0);
            RunSeconds(0.1);
        }
        EXPECT_TRUE(stars[i]->HasExploded()) << i;
    }
    EXPECT_EQ(std::ranges::count(Traced(Trace::Kind::Sound), "PlasmaBallCollectStar"), std::ssize(places));
}

TEST_F(PlasmaBallTest, AFastStrokeBurstsTheSameStarsAtAnyFrameRate) {
    // Seven stars in a row across the front of the globe, crossed in a fifth of a second: at 10 frames a second the
    // spot lands only twice on the way.
    std::vector<int> burst;
    for (const double fps : kFrameRates) {
        StartLevel(LevelIDs::Ea);
        RunSeconds(0.1);
        Scenes::Find<FloatingStarManager>()->SetEnabled(false);
        const std::vector<FloatingStar*> stars = Scenes::FindAll<FloatingStar>();
        for (std::size_t i = 0; i < stars.size(); ++i) {
            Tween::CancelAll(stars[i]->Object());
            // The row runs from x -0.9 for the first star through 0 for the fourth to 0.9 for the
            // seventh.
            const float x = -0.9f + 0.3f * static_cast<float>(i);
            stars[i]->Object().SetPosition(i < 7 ? FloatingStar::kDriftCenter + Vector3(x, 0, -0.8f)
                                                 : Vector3(50, 0, 0));
        }
        const Vector2 first = ScreenPointOf(stars[0]->Object()), last = ScreenPointOf(stars[6]->Object());
        // Starting and ending a tenth of the row outside it makes the stroke cross the end stars
        // as well.
        const Vector2 beyond = (last - first) * 0.1f;
        Stroke(first - beyond, last + beyond, 0.2, 1 / fps);
        Input::Feed::FingerUp(0);
        RunSeconds(0.2, 1 / fps);
        burst.push_back(static_cast<int>(std::ranges::count_if(stars, &FloatingStar::HasExploded)));
    }
    EXPECT_THAT(burst, testing::Each(7));
}

TEST_F(PlasmaBallTest, TheOuterBallLeansBackTheShortWay) {
    StartLevel(LevelIDs::Ea);
    PlasmaLineBehaviour& arc = *Scenes::Find<PlasmaLineBehaviour>();
    arc._outerBall = arc.Object().AddChild("OuterBall").SetEulerAngles({-10, -10, 0});
    // With this speed one call covers half of the way back: -10 goes to -5, read as 355. Turning
    // from 350 down to 0 would give 175.
    arc.Speed = 0.5f / Clock::DeltaTime();
    arc.RotateCamera();
    EXPECT_NEAR(arc._outerBall->EulerAngles().x, 355, 0.1);
    EXPECT_NEAR(arc._outerBall->EulerAngles().y, 355, 0.1);
}
