#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/level_ids.h"
#include "engine/scene/scene.h"

/// A scene that `--scene` opens.
struct ListedScene {
    std::string name;
    Scenes::Builder build;
    /// For a scene that needs advertisements, money or screens: the whole game starts with this as its only level,
    /// and the scene is added once that is playable.
    std::optional<LevelIDs> overLevel;
};

/// The game's scenes that the level flow does not reach.
std::vector<ListedScene> StandaloneScenes();

/// Prints the names, one a line.
void PrintScenes(const std::vector<ListedScene>& scenes);
/// A `FatalError` unless `name` is empty or names one of `scenes`.
void RequireListed(const std::string& name, const std::vector<ListedScene>& scenes);
