/*
 * Derives every result from a 64-bit state that each `Next` advances, so the number and order of
 * draws matter: one extra draw shifts all later results for that seed.
 */
#include "engine/base/random.h"

#include "engine/base/per_run.h"

namespace {

struct Generators {
    Random game;
    Random looks;
};

}  // namespace

Random::Random(std::uint64_t seed) : _state(seed) {}

Random& Random::Game() {
    return PerRun<Generators>().game;
}

Random& Random::Looks() {
    return PerRun<Generators>().looks;
}

std::uint32_t Random::Next() {
    // SplitMix64.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

float Random::Value() {
    return static_cast<float>(Next() >> 8) / (1 << 24);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales a 32-bit draw to the span: for 3 to 8 the span is 5, and a draw of 2^31 gives 2.5,
    // cut to 2, so the result is 5.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

Vector3 Random::OnUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, Math::kTau);
    const float radius = std::sqrt(1 - z * z);
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

Vector3 Random::InUnitSphere() {
    // Volume grows with the cube of the radius: a value of 0.125 gives radius 0.5, which encloses
    // an eighth of the ball.
    const float radius = std::cbrt(Value());
    return OnUnitSphere() * radius;
}

Vector2 Random::InUnitCircle() {
    const float radius = std::sqrt(Value());
    const float angle = Range(0.0f, Math::kTau);
    return radius * Vector2(std::cos(angle), std::sin(angle));
}
