/*
 * Runs particles on the CPU, from their launch to the list of instances that draws them. Each
 * frame a system first emits what its rate and bursts owe, then moves everything it holds and
 * drops what has outlived its lifetime. Particles are kept in world space, or in the emitter's
 * space if they follow it, and launching, moving and drawing must all agree on which. Drawing
 * applies the curves over life without changing the particles.
 */
#include "engine/particles/particle_system.h"

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/live_list.h"
#include "engine/scene/scene_object.h"

namespace {

/// The shares of its speed and spin that a particle keeps when it meets the floor.
constexpr float kBounce = 0.25f;
constexpr float kSlide = 0.6f;

float Draw(RandomRange range) {
    return Random::Looks().Range(range.min, range.max);
}

Vector3 WithinCone(float degrees) {
    const Vector2 disc = Random::Looks().InUnitCircle();
    // The point's distance from the centre sets the tilt: halfway out with 30 degrees gives 15.
    const float angle = glm::radians(degrees) * glm::length(disc);
    return {Math::Normalized(disc) * std::sin(angle), std::cos(angle)};
}

Ray Launch(const EmitterShape& shape) {
    Random& random = Random::Looks();
    switch (shape.kind) {
        case EmitterShape::Kind::Cone:
            return {Vector3(random.InUnitCircle(), 0) * shape.halfSize, WithinCone(shape.degrees)};
        case EmitterShape::Kind::Sphere: {
            const Vector3 outwards = random.OnUnitSphere();
            // The cube root spreads particles evenly through the ball, since half the radius holds
            // only an eighth of the volume. Without it they would crowd the centre.
            return {outwards * shape.halfSize * std::cbrt(random.Value()), outwards};
        }
        case EmitterShape::Kind::Ring: {
            const Vector2 outwards = Math::Normalized(random.InUnitCircle());
            const float lift = glm::radians(shape.degrees);
            return {Vector3(outwards, 0) * shape.halfSize, {outwards * std::cos(lift), std::sin(lift)}};
        }
        case EmitterShape::Kind::Box: break;
    }
    // Reached by `Box` alone, as the other kinds have returned.
    const Vector3 inCube{random.Value(), random.Value(), random.Value()};
    return {(inCube * 2.0f - 1.0f) * shape.halfSize, WithinCone(shape.degrees)};
}

/// A quad that faces the camera, turned by its angle or drawn out along `streak`.
Matrix4 Billboard(Vector3 position, float size, float degrees, Vector3 streak, Quaternion view) {
    // The streak as the camera sees it; the part that runs towards or away from the viewer is
    // dropped.
    const Vector2 seen = glm::conjugate(view) * streak;
    // Turns the quad's y axis along the streak: up gives 0 degrees and right gives -90. Without a
    // visible streak the particle's own angle stands.
    if (seen != Vector2(0)) degrees = glm::degrees(std::atan2(-seen.x, seen.y));
    return Math::Compose(position, view * Math::AngleAxis(degrees, Math::kForward),
                         {size, size + glm::length(seen), size});
}

}  // namespace

void ParticleSystem::Play() {
    if (std::exchange(_emitting, true)) return;
    // Particles from an earlier play stay; only the clock and the owed fraction start afresh.
    _time = 0;
    _owed = 0;
}

void ParticleSystem::Emit(int count) {
    // What does not fit under `maxCount` is dropped, not saved for later, as `EmitDue` has already
    // counted it as emitted.
    for (; count > 0 && std::ssize(_particles) < settings.maxCount; --count) _particles.push_back(NewParticle());
}

// Draws everything random about a particle once, at its birth. `colors` needs at least one entry,
// or `at` throws.
ParticleSystem::Particle ParticleSystem::NewParticle() const {
    Random& random = Random::Looks();
    const Ray launch = Launch(settings.shape);
    Particle particle{.position = launch.origin,
                      .velocity = launch.direction * Draw(settings.speed),
                      .spinAxis = random.OnUnitSphere(),
                      .spin = Draw(settings.spin),
                      .size = Draw(settings.size),
                      .lifetime = Draw(settings.lifetime),
                      .color = settings.colors.at(random.Range(0, static_cast<int>(settings.colors.size())))};
    if (particle.spin != 0) particle.angle = random.Range(0.0f, 360.0f);
    // A free particle takes on the emitter's place and scale here, once, and is left behind when
    // the emitter moves on. One that follows stays local and is transformed anew at each `Submit`.
    if (!settings.followEmitter) {
        particle.position = Object().TransformPoint(particle.position);
        particle.velocity = Object().TransformVector(particle.velocity);
        particle.size *= Object().WorldScale().x;
    }
    return particle;
}

void ParticleSystem::UpdateAll() {
    for (ParticleSystem* system : LiveList<ParticleSystem>::All()) {
        system->Advance(Clock::DeltaTime(system->settings.timeBase));
    }
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    LiveList<ParticleSystem>::Add(*this);
    if (settings.playOnShow) Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    LiveList<ParticleSystem>::Remove(*this);
    Stop();
    Clear();
}

void ParticleSystem::Advance(float seconds) {
    // A stopped clock changes nothing, and a system that neither emits nor holds particles has
    // nothing to do.
    if (seconds <= 0 || !IsPlaying()) return;
    if (_emitting) EmitDue(seconds);
    Move(seconds);
}

void ParticleSystem::EmitDue(float seconds) {
    // The step covers the time from `from` up to but not including the new `_time`, so that a
    // burst on the boundary between two steps fires once, and one at 0 fires in the first step.
    const float from = std::exchange(_time, _time + seconds);
    // The clock below runs on while emission is off, so bursts that fall due meanwhile are missed.
    if (_emissionEnabled) {
        _owed += settings.rate * seconds;
        int count = static_cast<int>(_owed);
        // Keeps the fraction for later steps: a rate of 32 with steps of 1/64 second owes 0.5 each
        // time and emits one particle every second step.
        _owed -= count;
        for (const ParticleSettings::Burst& burst : settings.bursts) {
            if (burst.time >= from && burst.time < _time) count += burst.count;
        }
        Emit(count);
    }
    if (_time < settings.seconds) return;
    // Starts the next round from exactly 0, so that bursts set for time 0 fire again.
    _time = 0;
    _emitting = settings.loop;
}

void ParticleSystem::Move(float seconds) {
    // An exponential gives the same loss however the time is cut into steps: a drag of 1 leaves
    // about 37% of the speed after one second.
    const float keptSpeed = std::exp(-settings.drag * seconds);
    // The pivot and axis must be in the same space as the particles: the local origin and z axis
    // if they follow, the emitter's world position and forward direction if not.
    const Vector3 pivot = settings.followEmitter ? Vector3() : Object().Position();
    const Quaternion swirl =
        Math::AngleAxis(settings.swirl * seconds, settings.followEmitter ? Math::kForward : Object().Forward());
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.angle += particle.spin * seconds;
        particle.velocity.y -= settings.gravity * seconds;
        particle.velocity *= keptSpeed;
        particle.position += particle.velocity * seconds;
        if (settings.swirl != 0) {
            particle.position = pivot + swirl * (particle.position - pivot);
            particle.velocity = swirl * particle.velocity;
        }
        // Only falling particles land, so that one on its way up from a bounce is not caught
        // again. Landing at 4 down leaves 1 up.
        if (settings.floorY && particle.position.y < *settings.floorY && particle.velocity.y < 0) {
            particle.position.y = *settings.floorY;
            particle.velocity *= Vector3(kSlide, -kBounce, kSlide);
            particle.spin *= kSlide;
        }
    }
    // Whatever survives is younger than its lifetime, which keeps `life` in `Submit` below 1.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Submit(DrawList& list) {
    if (_particles.empty()) return;
    const Matrix4 space = settings.followEmitter ? Object().WorldMatrix() : Matrix4(1);
    // The emitter's scale along x. For free particles the matrix is the identity and this is 1, as
    // `NewParticle` has already scaled their size.
    const float scale = glm::length(Vector3(space[0]));
    const Quaternion view = list.Viewer().Object().Rotation();

    std::vector<DrawInstance> instances;
    instances.reserve(_particles.size());
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const Vector3 position = space * Vector4(particle.position, 1);
        const float size = particle.size * scale * settings.sizeOverLife.Evaluate(life);
        Color color = settings.endColor ? Math::Lerp(particle.color, *settings.endColor, life) : particle.color;
        color.a *= settings.alphaOverLife.Evaluate(life);
        // The 0 leaves out the emitter's position, as a streak is a direction with a length.
        const Vector3 streak = space * Vector4(particle.velocity * settings.stretch, 0);
        instances.push_back(
            {settings.mesh ? Math::Compose(position, Math::AngleAxis(particle.angle, particle.spinAxis), Vector3(size))
                           : Billboard(position, size, particle.angle, streak, view),
             color});
    }
    list.Add(settings.mesh ? settings.mesh : UnitQuad(), {&settings.material, 1}, instances, settings.castShadows);
}
