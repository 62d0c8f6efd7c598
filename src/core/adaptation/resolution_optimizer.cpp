/*
 * Turns the measured frame rate into a render scale that takes effect when a level session starts.
 * Update gathers frames into samples of just over a second, AddSample folds them into the average
 * ratio, and ResolutionSet applies the lowest average met so far. Both ratios live in
 * PerRun<Ratios>, which the static getters read.
 */
#include "core/adaptation/resolution_optimizer.h"

#include "core/managers/level_manager.h"
#include "engine/app/screen.h"
#include "engine/base/per_run.h"
#include "engine/time/tween.h"
#include "ui/overlays/floating_overlays_handler.h"
#include "ui/screens/base_ui.h"

namespace {

constexpr float kSampleSeconds = 1;
constexpr float kFirstLevelSeconds = 1.5f;
constexpr float kOverlayUpdateSeconds = 0.1f;

struct Ratios {
    float average = 0;
    float set = 1;
};

}  // namespace

float ResolutionOptimizer::AverageRatio() {
    return PerRun<Ratios>().average;
}

float ResolutionOptimizer::CurrentSetRatio() {
    return PerRun<Ratios>().set;
}

void ResolutionOptimizer::OnCreate() {
    SetEnabled(false);
    LevelManager::LevelSessionStarted.Subscribe(*this, &ResolutionOptimizer::OnLevelSessionStarted);
    LevelManager::LevelSessionCompleted.Subscribe(*this, [this](LevelCompletion) { SetEnabled(false); });
}

void ResolutionOptimizer::OnLevelSessionStarted() {
    if (std::exchange(_isFirstLevel, false)) {
        Delay(*this, kFirstLevelSeconds, [this] { ResolutionSet(); });
    } else {
        ResolutionSet();
    }
    SetEnabled(true);
}

void ResolutionOptimizer::Update() {
    const float delta = Clock::UnscaledDeltaTime();
    // A delta of zero would make the division below infinite and spoil the whole sample.
    if (delta <= 0) return;
    _timePassed += delta;
    _totalRate += 1 / delta;
    ++_count;
    if (_timePassed <= kSampleSeconds) return;

    AddSample(_totalRate / static_cast<float>(_count));
    _timePassed = _totalRate = 0;
    _count = 0;
}

void ResolutionOptimizer::AddSample(float frameRate) {
    // The set ratio relates the sample to native resolution: 45 frames per second at ratio 0.8
    // with a target of 60 gives 0.6.
    const float sample = std::max(frameRate * CurrentSetRatio() / static_cast<float>(_targetFrameRate), _minRatio);
    float& average = PerRun<Ratios>().average;
    // Running mean. ResolutionSet zeroes the count, so the next sample replaces the old average
    // entirely.
    average += (sample - average) / static_cast<float>(++_avg_ratioItemCount);
}

void ResolutionOptimizer::ResolutionSet() {
    if (AverageRatio() == 0) return;
    _minSetRatio = std::min(_minSetRatio, AverageRatio());
    PerRun<Ratios>().set = _minSetRatio;
    const float nativeWidth = std::max(Screen::Viewport().Size().x, 1.0f);
    // Rounds to a whole pixel width: 0.7 of 1242 is 869.4, so the scale becomes 869 / 1242.
    Screen::SetRenderScale(std::round(std::min(_minSetRatio, 1.0f) * nativeWidth) / nativeWidth);
    _avg_ratioItemCount = 0;
    Delay(*this, kOverlayUpdateSeconds, [] {
        Floating3DItemOverlayUIsHandler::UpdateBorders();
        OverlayUI::UpdateOverlays();
    });
}
