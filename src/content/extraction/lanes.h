#pragma once

#include <optional>
#include <vector>

#include "minigames/extraction/asmr_extracting_object_behaviour.h"

namespace Content::Extraction {

/// Where one stroke of the tool goes: straight away from the player, along x = `x`, as far as `farZ`.
struct Lane {
    float x = 0;
    float farZ = 0;
};

using ToolType = enum MiniGame::CleanSurface_Minigame::CleanSurface_Scripts_Updated::ASMR_ExtracterBehaviour::Type;

/// The lane through the leftmost of these seeds that this tool clears, or, on a part that turns them round to the
/// tool, through its middle at `middleX`. Empty without seeds.
std::optional<Lane> LaneThrough(const std::vector<Vector3>& seeds, ToolType tool, bool turning, float middleX);

/// On the tool: keeps its rest at the foot of the next lane of seeds still in the produce, choosing it again as each
/// seed comes out, so that a tool let go of goes home to where the next stroke starts.
class LaneRest : public Component {
public:
    // Set by the scene.
    Handle<MiniGame::CleanSurface_Minigame::CleanSurface_Scripts_Updated::ASMR_ExtractingObjectBehaviour> produce;
    /// Whether the produce turns its seeds round to the tool.
    bool turning = false;

    /// The next lane of the seeds still left, in the first part that has any, within that part's reach.
    std::optional<Lane> NextLane() const;

protected:
    void Start() override;

private:
    void Choose();
};

}  // namespace Content::Extraction
