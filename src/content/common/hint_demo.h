#pragma once

#include "engine/scene/scene_object.h"
#include "engine/time/tween.h"

namespace Content {

/// Slides the look of a tool along with the tutorial hand, so that a stranger sees the tool move off with a drag made
/// anywhere, and not jump to the finger. Only the look moves; the tool itself stays where its rules keep it.
class HintDemo : public Component {
public:
    // Set by the scene.
    Handle<SceneObject> look;
    /// How far the hand's stroke takes the tool, in world space.
    Vector3 offset{0};
    /// The hand's timing: a wait before each stroke, the stroke, and a hold after it.
    float waitSeconds = 0;
    float strokeSeconds = 1;
    float holdSeconds = 0;
    /// Whether each stroke goes back the way the last one came, or the hand starts over from the same place.
    bool pingPong = false;

    void Play();
    /// Puts the look back at once, as the player takes over.
    void Stop();

private:
    void Stroke(bool out);

    Vector3 _home{0};
    bool _playing = false;
    Tween _step;
};

}  // namespace Content
