#pragma once

#include "core/framework/touch_hint.h"
#include "minigames/extraction/asmr_extracting_minigame_manager.h"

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

/// Leads the tool along the seeds still left: it keeps the tool's rest at the foot of the next lane of them, and has
/// the hand take the tool from there to the lane's far end. Besides showing until the first press, it comes back
/// whenever the player lets go and waits.
class StrokeHint : public Component {
public:
    // Set by the scene.
    Handle<MiniGame::CleanSurface_Minigame::CleanSurface_Scripts_Updated::ASMR_ExtractingBridger> bridge;
    /// Where the hand takes hold of the tool, in the space of its rest.
    Vector3 grip{0};
    /// How far beyond the lane's last seed the stroke goes.
    float overshoot = 0;
    /// The hand's pace, in metres a second, and a least time for a stroke.
    float speed = 1;
    float leastSeconds = 1;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    using Level = MiniGame::CleanSurface_Minigame::CleanSurface_Scripts_Updated::ASMR_ExtractingLevelManager;

    const Level* FindLevel() const;
    std::optional<Lane> NextLane(const Level& level) const;
    void ComeBackLater();

    Tween _comeBack;
};

}  // namespace Content::Extraction
