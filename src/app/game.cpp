/*
 * Registers the scene builders by name, installs the remote configuration and binds the services,
 * and only then asks for the first scene. A listed scene without `overLevel` is loaded in place of
 * the boot scene. One with it still boots the whole game, pinned to that level, and is added on
 * top at the first `FrontMicroGameFinished`.
 */
#include "app/game.h"

#include "content/boot/boot_scene.h"
#include "content/main_scene/main_scene.h"
#include "core/config/game_config.h"
#include "core/config/services_bindings.h"
#include "core/managers/level_manager.h"
#include "engine/base/per_run.h"
#include "platform/remote_config/local_remote_config.h"

namespace {

void AddOverFirstLevel(const ListedScene& scene) {
    GameConfig::PinLevel(*scene.overLevel);
    // The lambda keeps its own copy of the name, so it does not depend on how long the caller's
    // list lives.
    LevelManager::FrontMicroGameFinished.SubscribeOnce(
        WholeRun(), [name = scene.name] { Scenes::Load(name, Scenes::Mode::Additive); });
}

}  // namespace

void StartGame(const Options& options, const std::vector<ListedScene>& scenes) {
    for (const ListedScene& scene : scenes) Scenes::Register(scene.name, scene.build);
    Scenes::Register(kBootSceneName, &BuildBootScene);
    Content::RegisterMainScene();
    RemoteConfigSdk::Install<LocalRemoteConfig>(options.config);
    BindGameToServices();
    if (options.level) GameConfig::PinLevel(*options.level);
    const auto scene = std::ranges::find(scenes, options.scene, &ListedScene::name);
    // A name that is not in the list, such as the empty default, leaves `scene` at the end, and
    // the boot scene is loaded.
    const bool alone = scene != scenes.end() && !scene->overLevel;
    if (scene != scenes.end() && scene->overLevel) AddOverFirstLevel(*scene);
    Scenes::Load(alone ? scene->name : kBootSceneName, Scenes::Mode::Single);
}
