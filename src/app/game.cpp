#include "app/game.h"

#include "content/boot/boot_scene.h"
#include "content/main_scene/main_scene.h"
#include "core/config/game_config.h"
#include "core/config/services_bindings.h"
#include "platform/remote_config/local_remote_config.h"

void StartGame(const Options& options, const std::vector<ListedScene>& scenes) {
    for (const ListedScene& scene : scenes) Scenes::Register(scene.name, scene.build);
    Scenes::Register(kBootSceneName, &BuildBootScene);
    Content::RegisterMainScene();
    RemoteConfigSdk::Install<LocalRemoteConfig>(options.config);
    BindGameToServices();
    if (options.level) GameConfig::PinLevel(*options.level);
    Scenes::Load(options.scene.empty() ? kBootSceneName : options.scene, Scenes::Mode::Single);
}
