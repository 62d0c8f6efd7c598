/*
 * Holds the fixed list of scenes that can be opened by name, prints it and checks a name against
 * it. The names are what a user types after --scene and also what the scenes are registered under,
 * so they must be unique: a lookup stops at the first match.
 */
#include "app/scene_list.h"

#include <fmt/core.h>

#include "content/cleaning/cleaning_scenes.h"
#include "content/prototypes/prototypes.h"
#include "content/side_scenes/side_scenes.h"
#include "engine/base/errors.h"

std::vector<ListedScene> StandaloneScenes() {
    std::vector<ListedScene> scenes;
    // Entries of two parts leave `overLevel` empty, which makes `StartGame` open them without the
    // rest of the game.
    scenes.push_back({"zen-garden", Content::ZenGarden::BuildScene});
    scenes.push_back({"ball-pit", Content::BallPit::BuildScene});
    scenes.push_back({"soap-slicer", Content::SoapSlicer::BuildScene});
    scenes.push_back({"surface-cleaning", Content::Cleaning::BuildScrubbingScene});
    scenes.push_back({"surface-cleaning-rubber", Content::Cleaning::BuildRubberScene});

    using namespace Content::SideScenes;
    // From here on the third part names the level that is pinned while the whole game runs beneath
    // the scene.
    scenes.push_back({"heaven-shop", BuildHeavenShop, LevelIDs::Ga});
    scenes.push_back({"hell-shop", BuildHellShop, LevelIDs::Ga});
    scenes.push_back({"saga-map", BuildSagaMap, LevelIDs::Ga});
    scenes.push_back({"scratch-card", BuildScratchCard, LevelIDs::Ga});
    scenes.push_back({"tool-set", BuildToolSet, LevelIDs::Da});
    scenes.push_back({"rate-us", BuildRateUs, LevelIDs::Ga});
    scenes.push_back({"level-complete", BuildLevelComplete, LevelIDs::Ga});
    scenes.push_back({"item-popups", BuildItemPopups, LevelIDs::Da});
    scenes.push_back({"debug-aids", BuildDebugAids, LevelIDs::Ga});
    return scenes;
}

void PrintScenes(const std::vector<ListedScene>& scenes) {
    for (const ListedScene& scene : scenes) fmt::print("{}\n", scene.name);
}

void RequireListed(const std::string& name, const std::vector<ListedScene>& scenes) {
    // An empty name means that no scene was asked for. Otherwise the match is exact, so "Ball-Pit"
    // is refused.
    if (name.empty() || std::ranges::count(scenes, name, &ListedScene::name) > 0) return;
    throw FatalError("--scene: there is no scene \"" + name + "\"; --list-scenes names them");
}
