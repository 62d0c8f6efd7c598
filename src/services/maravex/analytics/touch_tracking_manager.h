#pragma once

#include "engine/events/event.h"
#include "engine/scene/component.h"

/// The objects that one touch has to do with.
struct PointerTargets {
    Handle<SceneObject> underFinger;
    /// The object that took the press.
    Handle<SceneObject> pressed;
};

namespace Quillbrook::Maravex::Scripts {

/// Reports when the latest touch begins or ends, with the number of touches.
class TouchTrackingManager final : public Component {
public:
    static inline Event<int> TouchDownTracked;
    static inline Event<int> TouchUpTracked;

private:
    void Update() override;
};

}  // namespace Quillbrook::Maravex::Scripts
