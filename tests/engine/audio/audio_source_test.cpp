/*
 * These tests check an audio source in two ways: without a device, where the engine's clock
 * decides when a clip has ended, and through a loopback, where the level of the rendered mix is
 * measured.
 */
#include "engine/audio/audio_source.h"

#include "engine/app/application.h"
#include "support/engine_fixture.h"

namespace {

class AudioSourceTest : public EngineFixture {
protected:
    AudioSourceTest() {
        // One second of a constant value, so any settled sample of the mix shows its level.
        _source.clip = std::make_shared<AudioClip>(AudioClip{std::vector(AudioClip::kSampleRate, 0.25f)});
    }

    /// The level of the mix once a change has settled.
    static float Level() { return Audio::RenderLoopback(4096).back(); }

    AudioSource& _source = NewObject().Add<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysOnTheEngineClockWithoutADevice) {
    _source.pitch = 2;
    _source.Play();
    RunSeconds(0.4);
    Audio::SetPaused(true);
    RunSeconds(1);
    EXPECT_TRUE(_source.IsPlaying());
    Audio::SetPaused(false);
    RunSeconds(0.2);
    // At pitch 2 the clip lasts 0.5 seconds. The paused second does not count, so it ends between
    // 0.4 and 0.6.
    EXPECT_FALSE(_source.IsPlaying());

    _source.loop = true;
    _source.Play();
    RunSeconds(2);
    EXPECT_TRUE(_source.IsPlaying());
    _source.Object().SetActive(false);
    EXPECT_FALSE(_source.IsPlaying());
}

TEST_F(AudioSourceTest, TheMixFollowsOneShotsPauseMuteAndStop) {
    ASSERT_TRUE(Audio::OpenLoopback());
    _source.Play();
    const float alone = Level();
    ASSERT_GT(alone, 0.1f);
    _source.PlayOneShot(_source.clip, 0.5f);
    EXPECT_NEAR(Level(), alone * 1.5f, 0.01f);

    Application::SetPaused(true);
    EXPECT_NEAR(Level(), 0, 0.01f);
    Application::SetPaused(false);
    // Both sounds come back at their old level, so the pause has held them and not ended them.
    EXPECT_NEAR(Level(), alone * 1.5f, 0.01f);

    _source.Stop();
    EXPECT_NEAR(Level(), 0, 0.01f);
}

}  // namespace
