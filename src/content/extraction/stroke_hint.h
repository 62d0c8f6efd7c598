#pragma once

#include "content/extraction/lanes.h"
#include "core/framework/touch_hint.h"
#include "minigames/extraction/asmr_extracting_minigame_manager.h"

namespace Content::Extraction {

/// Leads the tool along the seeds still left: the hand takes the tool from its rest, at the foot of the next lane of
/// them (`LaneRest`), to the lane's far end. Besides showing until the first press, it comes back whenever the player
/// lets go and waits.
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
    static std::optional<Lane> NextLane(const Level& level);
    void ComeBackLater();

    Tween _comeBack;
};

}  // namespace Content::Extraction
