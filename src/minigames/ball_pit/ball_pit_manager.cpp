/*
 * Counts the spreader's touches on each toy and ends the game at the second toy found. A touch
 * goes from the trigger through OnHit to Hit, whose sixth call raises OnCompleted; CheckGameOver
 * then updates the bar.
 */
#include "minigames/ball_pit/ball_pit_manager.h"

#include "engine/physics/collider.h"
#include "engine/time/tween.h"

namespace MiniGame::BallPool {
namespace {

constexpr int kHitsToFind = 6;
/// Time for the balls to settle, so that they cover the toys.
constexpr float kHiddenSeconds = 1;

}  // namespace

void ToyObject::Start() {
    Object().SetActive(false);
    Delay(*this, kHiddenSeconds, [this] { Object().SetActive(true); });
}

void ToyObject::OnTriggerEnter(Collider& other) {
    if (other.Object().Layer() == kSpreaderLayer) OnHit.Raise();
}

void ToyObject::Hit() {
    // Only the sixth hit gets past this, so a toy completes once.
    if (++_timesHit != kHitsToFind) return;
    OnHit.Unsubscribe(*this, &ToyObject::Hit);
    OnCompleted.Raise();
}

void BallPitCanvasBarBehaviour::CanvasElements::Constructor(int total) {
    _total = total;
    ShowCount();
}

void BallPitCanvasBarBehaviour::CanvasElements::Update(int value) {
    _found += value;
    ShowCount();
    Pulse();
}

void BallPitCanvasBarBehaviour::CanvasElements::ShowCount() const {
    // The total is raised to at least 1 to avoid dividing by zero. One toy of two shows 0.5 and
    // "1/2".
    Show(static_cast<float>(_found) / std::max(_total, 1), fmt::format("{}/{}", _found, _total));
}

void BallPitManager::Start() {
    _toyObject_1->OnCompleted.Subscribe(*this, &BallPitManager::CheckGameOver);
    _toyObject_2->OnCompleted.Subscribe(*this, &BallPitManager::CheckGameOver);
    CanvasBar->Initialize(_totalToys);
}

void BallPitManager::CheckGameOver() {
    // Tested before counting: the first toy sees 0, the second sees 1 and ends the game.
    if (_toyCompleted > 0) OnGameOver.Raise();
    ++_toyCompleted;
    CanvasBar->UpdateBar(1);
}

}  // namespace MiniGame::BallPool
