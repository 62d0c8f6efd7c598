#include "app/game.h"

void StartGame(const Options& options, const std::vector<ListedScene>& scenes) {
    for (const ListedScene& scene : scenes) Scenes::Register(scene.name, scene.build);
    Scenes::Load(options.scene.empty() ? "Main" : options.scene, Scenes::Mode::Single);
}
