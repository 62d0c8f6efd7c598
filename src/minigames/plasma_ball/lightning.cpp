/*
 * Draws a bolt and its forks by rebuilding their points every frame from the two ends of the guide
 * line. `OnCreate` makes one line renderer for the bolt and one for each fork, and `LateUpdate`
 * indexes them by the same `Forks`, so that number must not grow afterwards. Smooth noise that
 * advances with `_phase` makes the shapes writhe.
 */
#include "minigames/plasma_ball/lightning.h"

#include <glm/gtc/noise.hpp>

#include "engine/base/random.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

namespace MiniGame::PlasmaBall {
namespace {

constexpr int kBoltPoints = 18;
constexpr int kForkPoints = 9;
constexpr float kForkWidth = 0.55f;
/// How far the forks' ends scatter round the bolt's, as a share of its length.
constexpr float kForkSpread = 0.5f;
constexpr float kWrithingRate = 3.5f;
/// The flicker from frame to frame, as a share of the wander.
constexpr float kFlicker = 0.13f;

Vector3 Noise(float along, float time) {
    // The shift of 31 reads another stretch of the noise, so that x and y do not move alike.
    return {glm::simplex(Vector2(along, time)), glm::simplex(Vector2(along + 31, time)), 0};
}

std::vector<Vector3> CrookedPath(Vector3 from, Vector3 to, int count, float stray, float time) {
    std::vector<Vector3> path;
    for (int i = 0; i < count; ++i) {
        // `count` must be at least 2, or this divides by zero.
        const float along = static_cast<float>(i) / (count - 1);
        const Vector3 offset = Noise(along * 2.2f, time) + Random::Looks().InUnitSphere() * kFlicker;
        // The sine is 0 at both ends and 1 halfway, which pins the path to `from` and `to` and
        // lets its middle stray furthest.
        path.push_back(Math::Lerp(from, to, along) + offset * stray * std::sin(along * Math::kPi));
    }
    return path;
}

}  // namespace

void Lightning::OnCreate() {
    _phase = Random::Looks().Range(0.0f, 100.0f);
    for (int i = 0; i <= Forks; ++i) {
        auto& strand = Object().AddChild("Strand").Add<LineRenderer>(Guide->material);
        strand.width = i == 0 ? Width : Width * kForkWidth;
        strand.taper = {{0, 1}, {1, i == 0 ? 0.7f : 0.35f}};
        strand.startColor = i == 0 ? RootColor : Math::Lerp(RootColor, TipColor, 0.5f);
        strand.endColor = TipColor;
        _strands.push_back(strand);
    }
}

void Lightning::LateUpdate() {
    // Done before the early return, so that the strands also vanish when the guide is switched
    // off.
    for (const Handle<LineRenderer>& strand : _strands) strand->SetEnabled(Guide->IsEnabled());
    if (!Guide->IsEnabled()) return;
    _phase += Clock::DeltaTime() * kWrithingRate;

    const auto end = [&](int i) {
        return Guide->worldSpace ? Guide->points[i] : Guide->Object().TransformPoint(Guide->points[i]);
    };
    const Vector3 root = end(0), tip = end(1);
    const float length = glm::distance(root, tip);
    const std::vector<Vector3>& bolt = _strands[0]->points =
        CrookedPath(root, tip, kBoltPoints, length * Wander, _phase);
    for (int fork = 1; fork <= Forks; ++fork) {
        const float time = _phase + 17.0f * fork;
        // Forks leave the bolt from its middle part: with 3 forks the integer division gives
        // points 8, 10 and 12 of 18.
        const Vector3 start = bolt[kBoltPoints / 3 + fork * kBoltPoints / (2 * Forks + 2)];
        // Measured from the root, not from the fork's start, so each fork ends as far from the
        // root as the tip is.
        const Vector3 direction = Math::Normalized(tip - root + Noise(0, time * 0.3f) * length * kForkSpread);
        _strands[fork]->points = CrookedPath(start, root + direction * length, kForkPoints, length * Wander / 2, time);
    }
}

}  // namespace MiniGame::PlasmaBall
