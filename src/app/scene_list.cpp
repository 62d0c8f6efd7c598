#include "app/scene_list.h"

#include <fmt/core.h>

#include "engine/base/errors.h"

std::vector<ListedScene> StandaloneScenes() {
    std::vector<ListedScene> scenes;
    return scenes;
}

void PrintScenes(const std::vector<ListedScene>& scenes) {
    for (const ListedScene& scene : scenes) fmt::print("{}\n", scene.name);
}

void RequireListed(const std::string& name, const std::vector<ListedScene>& scenes) {
    if (name.empty() || std::ranges::count(scenes, name, &ListedScene::name) > 0) return;
    throw FatalError("--scene: there is no scene \"" + name + "\"; --list-scenes names them");
}
