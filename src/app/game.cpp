#include "app/game.h"

#include "content/main_scene/main_scene.h"
#include "core/config/game_config.h"

void StartGame(const Options& options, const std::vector<ListedScene>& scenes) {
    for (const ListedScene& scene : scenes) Scenes::Register(scene.name, scene.build);
    Content::RegisterMainScene();
    if (options.level) GameConfig::PinLevel(*options.level);
    Scenes::Load(options.scene.empty() ? Content::kMainScene : options.scene, Scenes::Mode::Single);
}
