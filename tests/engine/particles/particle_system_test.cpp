/*
 * Runs emitters for set times and checks how many particles live, where they come to rest and that
 * the game's random numbers stay undisturbed.
 */
#include "engine/particles/particle_system.h"

#include "engine/base/random.h"
#include "support/engine_fixture.h"

namespace {

using ParticleSystemTest = EngineFixture;

TEST_F(ParticleSystemTest, EmitsItsRateAndBurstsForOnePlayWithoutTouchingTheGamesChance) {
    Random untouched = Random::Game();
    const ParticleSystem& system =
        NewObject().Add<ParticleSystem>(ParticleSettings{.rate = 10.2f, .bursts = {{5}, {7, 0.5f}}, .lifetime = 3});
    RunSeconds(2);
    // The rate gives 10 and the bursts 12: emission has ended by now, as two seconds at 10.2 would
    // give 20.
    EXPECT_EQ(system.Particles().size(), 22u);
    RunSeconds(2.1);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(Random::Game().Next(), untouched.Next());
}

TEST_F(ParticleSystemTest, ParticlesLandOnTheFloorAndStayBehindTheirEmitter) {
    SceneObject& emitter = NewObject("Emitter", {0, 2, 0});
    const ParticleSystem& system = emitter.Add<ParticleSystem>(
        ParticleSettings{.bursts = {{500}}, .maxCount = 20, .lifetime = 9, .speed = 0, .gravity = 9, .floorY = 0.5f});
    RunFrames();
    // Moved after the burst, so particles tied to the emitter would not end up below its old
    // place.
    emitter.SetPosition({8, 8, 8});
    RunSeconds(3);
    ASSERT_EQ(system.Particles().size(), 20u);
    EXPECT_THAT(system.Particles()[0].position, IsNear(Vector3(0, 0.5f, 0), 0.01f));
}

}  // namespace
