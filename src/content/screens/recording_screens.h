#pragma once

#include "core/recording/recording_items_controller.h"

namespace Content {

/// Adds the studio button to the in-game panel, which `screens` already holds, and the rest of the flow beside it.
RecordingItemsController& AddRecording(SceneObject& screens);

}  // namespace Content
