/*
 * Knocks grains off when the running tool touches them and finishes the level by their count. Each
 * grain reports to UpdateProgress, which completes at the last grain or after a delay once more
 * than 95 percent are off.
 */
#include "minigames/cleaning/rub_the_fence_level_data.h"

#include "core/managers/sound_manager.h"
#include "core/managers/vibration_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "minigames/cleaning/rub_the_fence_mini_game_manager.h"

using MiniGame::CleanSurface_Minigame::CleanSurface_Scripts::RubTheFenceMiniGameManager;

namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts {

void RubTheFenceGrain::OnTriggerEnter(Collider& other) {
    auto* tool = other.Object().Get<RubTheFencePlayer>();
    // A piece keeps its trigger while it flies off, so the collected test keeps it from being
    // counted twice.
    if (!tool || Collected() || !tool->IsRunning()) return;
    tool->PlayParticle();
    VibrationManager::Vibrate(HapticTypes::LightImpact);
    SoundManager::PlayOneShot(SoundTypes::PopSoap);
    KnockOff();
    Popped.Raise();
    RubTheFenceMiniGameManager::Instance->CurrentLevel->UpdateProgress();
}

}  // namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts

namespace CleanSurfaceMinigame {
namespace {

constexpr int kNearlyDonePercent = 95;
constexpr float kNearlyDoneSeconds = 2.5f;

}  // namespace

void RubTheFenceLevelData::Initialize() {
    grainCount = static_cast<int>(Grains.size());
    // Grains need their bodies before a tool can knock them off.
    for (const auto& grain : Grains) grain->Initialize();
    currentCollectedGrain = 0;
    isLevelReallyCompleted = false;
    _nearlyDoneDelay.Cancel();
}

void RubTheFenceLevelData::UpdateProgress() {
    ++currentCollectedGrain;
    if (isLevelReallyCompleted) return;
    if (currentCollectedGrain == grainCount) {
        _nearlyDoneDelay.Cancel();
        ReportCompletion();
    } else if (currentCollectedGrain * 100 > grainCount * kNearlyDonePercent && !_nearlyDoneDelay.IsRunning()) {
        _nearlyDoneDelay = Delay(*this, kNearlyDoneSeconds, [this] { ReportCompletion(); });
    }
}

void RubTheFenceLevelData::ReportCompletion() {
    // Set first, so that grains knocked off later can't report the level again.
    isLevelReallyCompleted = true;
    RubTheFenceMiniGameManager::Instance->CompleteLevel();
}

void RubTheFenceLevelData::CompleteLevel() {
    for (const auto& grain : Grains) grain->Object().SetActive(false);
    _levelAnimator->SetTrigger("LevelCompleted");
}

}  // namespace CleanSurfaceMinigame
