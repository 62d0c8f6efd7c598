/*
 * Planes the surface in six or more lanes from one side to the other. Shave works out lane ends in
 * the tool's local units and turns them into finger positions, all within a single press.
 */
#include "minigames/plane/tool_controller.h"
#include "playtest/bots/bots.h"

namespace {

using namespace MiniGame::JapanesePlane_Minigame::JapanesePlane_Scripts;

/// Pushes the plane up one lane after another, pulling it back between them.
Routine Shave(Bot& bot, ToolController& tool) {
    const MovementController& movement = *tool._movementController;
    const int lanes = bot.random.Range(6, 8);
    // Dividing by _stepSize turns local distance into pixels: with a step of 0.01, one unit is 100
    // pixels of travel.
    const auto fingerAt = [&](float x, float z) { return Vector2(540, 800) + Vector2(x, z) / movement._stepSize; };
    const Vector3 start = movement._targetWithoutLerpTransform->LocalPosition();
    co_await WaitRealSeconds(0.3f);
    co_await bot.finger.Press(fingerAt(start.x, start.z));
    for (int lane = 0; lane < lanes; ++lane) {
        // Dividing by lanes - 1.0f puts the last lane exactly on _xMaxClamp, and the float keeps
        // the fraction.
        const float x = Math::Lerp(movement._xMinClamp, movement._xMaxClamp, lane / (lanes - 1.0f));
        co_await bot.finger.SlideTo(fingerAt(x, movement._yMinClamp), 1500);
        co_await WaitRealSeconds(0.15f);
        co_await bot.finger.SlideTo(fingerAt(x, movement._yMaxClamp), bot.random.Range(700.0f, 900.0f));
        co_await WaitRealSeconds(0.1f);
    }
    co_await bot.finger.Lift();
}

}  // namespace

Situation Planing() {
    return When(Shave, [](ToolController& tool) { return tool.IsInPlay(); });
}
