/*
 * These tests drive haptic and sound requests through their managers and then look at what came
 * out: the traced haptics in order, or the number of audio sources still playing. Both kinds of
 * request compete for something shared, the motor or the voices, so the order of the calls and the
 * time run between them decide each result.
 */
#include "core/managers/sound_manager.h"
#include "core/managers/vibration_manager.h"
#include "engine/audio/audio_source.h"
#include "support/game_fixture.h"

using namespace testing;

namespace {

using HapticsTest = EngineFixture;
using SoundTest = GameFixture;

TEST_F(HapticsTest, OnlyAStrongerHapticGetsThroughWhileOneHoldsTheMotor) {
    // The game clock stands still here, so the hold on the motor has to run out in unscaled time
    // for the last Vibrate to get through.
    Clock::SetTimeScale(0);
    VibrationManager::Vibrate();
    VibrationManager::Vibrate(HapticTypes::LightImpact);
    VibrationManager::Vibrate();
    RunSeconds(0.1);
    VibrationManager::Vibrate(HapticTypes::Failure);
    VibrationManager::TransientVibration(1, 1);
    RunSeconds(0.25);
    VibrationManager::Vibrate();
    EXPECT_THAT(Traced(Trace::Kind::Haptic), ElementsAre("Vibrate", "LightImpact", "Transient", "Vibrate"));
}

TEST_F(HapticsTest, ASeriesGoesRoundItsListAndBlocksAllElse) {
    VibrationManager::TriggerVibration({HapticTypes::Success, HapticTypes::Warning}, 0.5f, false, 5);
    RunSeconds(0.3);
    VibrationManager::TransientVibration(1, 1);
    RunSeconds(1);
    EXPECT_THAT(Traced(Trace::Kind::Haptic), ElementsAre("Success", "Warning", "Success", "Warning"));
}

TEST_F(SoundTest, AFadeOutNeverCutsOffTheSoundThatTookItsVoice) {
    GameConfig::SetUseSound(true);
    StartGame();
    const auto playing = [] { return std::ranges::count_if(Scenes::FindAll<AudioSource>(), &AudioSource::IsPlaying); };
    SoundManager::StopAll(true, 0.5f);
    SoundManager::StopAll(true, 0.3f);
    SoundManager::PlayOneShot(SoundTypes::FidgetSpinner, 1, true, true);
    SoundManager::PlayOneShot(SoundTypes::HidrolikDrag, 1, true, true);
    // One second outlasts both fades, so a fade still tied to a reused source would have silenced
    // it by now.
    RunSeconds(1);
    EXPECT_EQ(playing(), 2);

    SoundManager::StopSound(SoundTypes::HidrolikDrag, true, 0.5f);
    RunSeconds(0.4);
    EXPECT_EQ(playing(), 2);
    RunSeconds(0.2);
    EXPECT_EQ(playing(), 1);
    Press("SoundButton");
    Press("SoundButton");
    EXPECT_EQ(playing(), 0);
}

}  // namespace
