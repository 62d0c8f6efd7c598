#pragma once

#include "engine/scene/scene_object.h"
#include "platform/local/service_settings.h"

inline constexpr const char* kBootSceneName = "Boot";

/// The first scene: it starts the services and then loads the scene "Main".
void BuildBootScene(SceneObject& root);
void BuildBootSceneWith(SceneObject& root, const ServiceSettings& settings);
