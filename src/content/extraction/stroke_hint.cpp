/*
 * Keeps the touch hint's stroke on the next lane of seeds and decides when the hint returns.
 * LateUpdate rewrites the stroke in each frame that has a level and a lane, whether or not the
 * hand is showing, while the pointer events stop the hint and start the wait for its return.
 */
#include "content/extraction/stroke_hint.h"

#include "content/common/hint_demo.h"

namespace Content::Extraction {
namespace {

using namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts_Updated;

constexpr float kWaitSeconds = 1.5f;

}  // namespace

void StrokeHint::Start() {
    InputEventHandler::PointerDownStatic.Subscribe(*this, [this](const PointerEventData&) {
        // Drops a return still waiting, so that the hand does not appear during the new press.
        _comeBack.Cancel();
        Object().Require<TouchHint>().Stop();
    });
    InputEventHandler::PointerUpStatic.Subscribe(*this, [this](const PointerEventData&) { ComeBackLater(); });
}

// Null when the bridge has no level below it, so both callers check.
const StrokeHint::Level* StrokeHint::FindLevel() const {
    return bridge->Object().GetInChildren<Level>();
}

std::optional<Lane> StrokeHint::NextLane(const Level& level) {
    return level.ExtracterBehaviour->Object().Require<LaneRest>().NextLane();
}

// The hand's stroke keeps to the next lane, so that a hand coming back shows it.
void StrokeHint::LateUpdate() {
    const Level* level = FindLevel();
    if (!level) return;
    const std::optional<Lane> lane = NextLane(*level);
    if (!lane) return;
    const SceneObject& rest = *level->ExtracterBehaviour->initTransform;
    const Vector3 from = rest.TransformPoint(grip);
    // Only z changes. With farZ 0.9, overshoot 0.1 and the rest at z = -1, the stroke is 2 long
    // and takes 2 seconds at speed 1.
    const Vector3 stroke{0, 0, lane->farZ + overshoot - rest.Position().z};
    auto& phase = Object().Require<EasyTutorialHandler>()._tutorialPhases.front();
    phase.FromObject->SetPosition(from);
    phase.ToObject->SetPosition(from + stroke);
    phase.Time = std::max(leastSeconds, glm::length(stroke) / speed);
    if (auto* demo = Object().Get<HintDemo>()) {
        demo->offset = stroke;
        demo->strokeSeconds = phase.Time;
    }
}

void StrokeHint::ComeBackLater() {
    _comeBack.Cancel();
    _comeBack = Delay(*this, kWaitSeconds, [this] {
        // Asked after the wait, not before, because the level or its last seeds may be gone by
        // then.
        const Level* level = FindLevel();
        if (level && NextLane(*level)) Object().Require<TouchHint>().Play(0);
    });
}

}  // namespace Content::Extraction
