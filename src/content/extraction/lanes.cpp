#include "content/extraction/lanes.h"

#include "engine/scene/scene_object.h"

namespace Content::Extraction {
namespace {

using namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts_Updated;

/// Half the width that one stroke of each tool clears for certain: the blade's or bowl's half width and a small
/// seed's radius, less a little for a finger that wanders.
constexpr float kKnifeLaneHalfWidth = 0.05f;
constexpr float kSpoonLaneHalfWidth = 0.1f;

/// The positions of the part's seeds still in it.
std::vector<Vector3> SeedsLeft(const ObjectPart& part) {
    std::vector<Vector3> seeds;
    for (const auto& piece : part.PartPieces) {
        if (!piece->Collected()) seeds.push_back(piece->Object().Position());
    }
    return seeds;
}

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

std::optional<Lane> LaneRest::NextLane() const {
    for (const ObjectPart& part : produce->PartParents) {
        std::optional<Lane> lane =
            LaneThrough(SeedsLeft(part), produce->ExtracterBehaviour->Type, turning, produce->Object().Position().x);
        if (!lane) continue;
        lane->x = Math::Clamp(lane->x, part.MinX, part.MaxX);
        return lane;
    }
    return std::nullopt;
}

void LaneRest::Start() {
    for (ASMR_ExtractingPieceBehaviour* piece : produce->Object().GetAllInChildren<ASMR_ExtractingPieceBehaviour>(true))
        piece->OnExtracted.Subscribe(*this, &LaneRest::Choose);
}

void LaneRest::Choose() {
    if (const std::optional<Lane> lane = NextLane())
        produce->ExtracterBehaviour->initTransform->SetPosition(Axis::X, lane->x);
}

}  // namespace Content::Extraction
