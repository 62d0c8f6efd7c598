#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"

/// A scene that `--scene` opens.
struct ListedScene {
    std::string name;
    Scenes::Builder build;
};

/// The game's scenes that the level flow does not reach.
std::vector<ListedScene> StandaloneScenes();

/// Prints the names, one a line.
void PrintScenes(const std::vector<ListedScene>& scenes);
/// A `FatalError` unless `name` is empty or names one of `scenes`.
void RequireListed(const std::string& name, const std::vector<ListedScene>& scenes);
