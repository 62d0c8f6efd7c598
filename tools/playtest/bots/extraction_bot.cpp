#include "engine/render/camera.h"
#include "engine/time/clock.h"
#include "minigames/extraction/asmr_extracting_minigame_manager.h"
#include "playtest/bots/bots.h"
#include "playtest/sight.h"

namespace {

using namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts_Updated;

constexpr float kPixelsPerSecond = 480;

/// The piece nearest to the tool in the first part that has any left; null when all are out.
const SceneObject* NextPiece(const ASMR_ExtractingLevelManager& level) {
    const Vector3 tool = level.ExtracterBehaviour->Object().Position();
    const SceneObject* nearest = nullptr;
    for (const ObjectPart& part : level.ObjectBehaviour->PartParents) {
        for (const auto& piece : part.PartPieces) {
            if (piece->Collected()) continue;
            const float distance = glm::distance(piece->Object().Position(), tool);
            if (!nearest || distance < glm::distance(nearest->Position(), tool)) nearest = &piece->Object();
        }
        if (nearest) break;
    }
    return nearest;
}

/// Takes the tool by its tip and leads it from piece to piece, never quite still.
Routine Extract(Bot& bot, ASMR_ExtractingLevelManager& level) {
    const SceneObject& tool = level.ExtracterBehaviour->Object();
    co_await WaitRealSeconds(1);
    co_await bot.finger.Press(ScreenPointOf(tool));
    for (const SceneObject* piece = NextPiece(level); piece; piece = NextPiece(level)) {
        const Vector3 above(piece->Position().x, tool.Position().y, piece->Position().z);
        const Vector2 goal = Vector2(Camera::Main()->WorldToScreenPoint(above)) + bot.random.InUnitCircle() * 6.0f;
        const float step = kPixelsPerSecond * Clock::UnscaledDeltaTime();
        bot.finger.MoveTo(Math::MoveTowards(Vector3(bot.finger.Position(), 0), Vector3(goal, 0), step));
        co_await WaitFrame();
    }
    co_await bot.finger.Lift();
}

}  // namespace

Situation Extracting() {
    return When(Extract, [](ASMR_ExtractingLevelManager& level) { return NextPiece(level) != nullptr; });
}
