#include "content/extraction/stroke_hint.h"

#include "content/common/hint_demo.h"

namespace Content::Extraction {
namespace {

using namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts_Updated;

/// Half the width that one stroke of each tool clears for certain: the blade's or bowl's half width and a small
/// seed's radius, less a little for a finger that wanders.
constexpr float kKnifeLaneHalfWidth = 0.05f;
constexpr float kSpoonLaneHalfWidth = 0.1f;
constexpr float kWaitSeconds = 1.5f;

}  // namespace

std::optional<Lane> LaneThrough(const std::vector<Vector3>& seeds, ToolType tool, bool turning, float middleX) {
    if (seeds.empty()) return std::nullopt;
    const float halfWidth = tool == ToolType::Knife ? kKnifeLaneHalfWidth : kSpoonLaneHalfWidth;
    Lane lane{.x = middleX, .farZ = seeds.front().z};
    if (!turning) lane.x = std::ranges::min(seeds, {}, &Vector3::x).x + halfWidth;
    for (const Vector3& seed : seeds) {
        if (turning || std::abs(seed.x - lane.x) <= 2 * halfWidth) lane.farZ = std::max(lane.farZ, seed.z);
    }
    return lane;
}

void StrokeHint::Start() {
    InputEventHandler::PointerDownStatic.Subscribe(*this, [this](const PointerEventData&) {
        _comeBack.Cancel();
        Object().Require<TouchHint>().Stop();
    });
    InputEventHandler::PointerUpStatic.Subscribe(*this, [this](const PointerEventData&) { ComeBackLater(); });
}

const StrokeHint::Level* StrokeHint::FindLevel() const {
    return bridge->Object().GetInChildren<Level>();
}

std::optional<Lane> StrokeHint::NextLane(const Level& level) const {
    const ASMR_ExtractingObjectBehaviour& produce = *level.ObjectBehaviour;
    for (const ObjectPart& part : produce.PartParents) {
        std::vector<Vector3> seeds;
        for (const auto& piece : part.PartPieces) {
            if (!piece->Collected()) seeds.push_back(piece->Object().Position());
        }
        const std::optional<Lane> lane = LaneThrough(seeds, level.ExtracterBehaviour->Type, produce.Animator != nullptr,
                                                     produce.Object().Position().x);
        if (lane) return lane;
    }
    return std::nullopt;
}

// The rest and the hand's stroke keep to the next lane, so that a tool let go of goes home to it, and a hand coming
// back shows it.
void StrokeHint::LateUpdate() {
    const Level* level = FindLevel();
    if (!level) return;
    const std::optional<Lane> lane = NextLane(*level);
    if (!lane) return;
    ASMR_ExtracterBehaviour& tool = *level->ExtracterBehaviour;
    SceneObject& rest = *tool.initTransform;
    rest.SetPosition(Axis::X, Math::Clamp(lane->x, tool.MinX, tool.MaxX));

    const Vector3 from = rest.TransformPoint(grip);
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
        const Level* level = FindLevel();
        if (level && NextLane(*level)) Object().Require<TouchHint>().Play(0);
    });
}

}  // namespace Content::Extraction
