/*
 * Puts together the sander games from a livery, a manager type and a list of levels. Entry turns
 * these into two builders, one for the manager with its rules and levels and one for the scene
 * with its machine and discs. Levels are templates that make their workpiece only when run, and
 * Opener or Finale decides what happens once it is sanded.
 */
#include "content/sander/sanders.h"

#include "content/common/stage.h"
#include "content/sander/discs.h"
#include "content/sander/machine.h"
#include "content/sander/sander_level.h"
#include "minigames/sander/extended_spinning_sander_minigame_manager.h"
#include "minigames/sander/spinning_sander_minigame_manager.h"
#include "ui/overlays/floating_overlays_handler.h"

namespace Content::Sander {
namespace {

constexpr int kPrize = 70;

using MakeWorkpiece = Workpiece (*)();

/// One sander's colours. It has either one disc, or the one it starts with and two to unlock.
struct Livery {
    Color backdrop;
    Color machine;
    // Must hold one disc or three: with more than one, Entry reads both discs[1] and discs[2]. The
    // first is the one that the sander starts with.
    std::vector<Disc> discs;
};

/// A workpiece that another follows.
Template<LevelDataManager> Opener(MakeWorkpiece make) {
    // The level has to be built before the send-off is added, because that looks up the workpiece
    // by name and subscribes to the level's controller.
    return [make](SceneObject& root) -> LevelDataManager& {
        LevelDataManager& level = BuildLevel(root, make());
        AddSendOff(level);
        return level;
    };
}

/// A workpiece that ends its level.
Template<LevelDataManager> Finale(MakeWorkpiece make) {
    // The ending belongs to the template and not to the workpiece, so one piece can serve both
    // ways: Cheese is a finale in SteeringSander and an opener in TwoObjectSander.
    return [make](SceneObject& root) -> LevelDataManager& {
        LevelDataManager& level = BuildLevel(root, make());
        AddShowOff(level);
        return level;
    };
}

// The type of levels follows the manager's own field, a flat list for one workpiece per level or a
// list of lists for two. Manager cannot be deduced from it, so each caller names it.
template <class Manager>
MiniGameEntry Entry(MiniGameTypes kind, const Livery& livery, const decltype(Manager::_levelData)& levels) {
    // Both builders copy what they capture. The parameters are references, in SpinningSander to
    // temporaries, and the builders live on after this call.
    const auto buildManager = [livery, levels](SceneObject& root) -> MiniGameManager& {
        auto& manager = root.Add<Manager>();
        manager._gameScore = kPrize;
        manager._hasFailScreen = true;
        manager._light.CustomSkyBox = Sweep(livery.backdrop);
        manager._levelData = levels;
        if (livery.discs.size() > 1) OfferDiscs(manager, livery.discs[1], livery.discs[2]);
        return manager;
    };
    const auto buildScene = [livery](SceneObject& root) {
        SpinningSanderBridgingManager& bridge = AddSanderStage(root);
        AddMachine(bridge.Object(), livery.machine);
        SceneObject& spindle = AddSpindle(bridge.Object());
        // The spinners keep the order of livery.discs, so an index means the same disc in both
        // lists. All the discs hang on the one spindle and turn with it.
        for (const Disc disc : livery.discs) {
            // The tool that the piece is held to.
            bridge._spinners.push_back(AddDisc(spindle, disc).Add<KeptClearOfBubbles>().Object());
        }
    };
    return {kind, buildManager, buildScene};
}

}  // namespace

MiniGameEntry SpinningSander() {
    return Entry<SpinningSanderMinigameManager>(MiniGameTypes::SpinningSander,
                                                {Palette::kPeach, Palette::kTeal, {Disc::Ruby}},
                                                {Finale(WoodenLog), Finale(Pencil), Finale(CandyStick)});
}

MiniGameEntry SteeringSander() {
    const Livery livery{Color::Hex(0xA8E6C1), Palette::kYellow, {Disc::Ruby, Disc::Bullseye, Disc::Galaxy}};
    return Entry<SpinningSanderXControlMinigameManager>(MiniGameTypes::MainHorizontalControl, livery,
                                                        {Finale(Pineapple), Finale(Cheese), Finale(SwissRoll)});
}

MiniGameEntry TwoObjectSander() {
    const Livery livery{Color::Hex(0xFFDF8E), Palette::kCoral, {Disc::Sapphire, Disc::Lollipop, Disc::Pizza}};
    // Each inner list is one level, played from the opener to the finale. An opener leaves the
    // stage for the piece after it, so a finale has to come last.
    return Entry<ExtendedSpinningSanderMinigameManager>(MiniGameTypes::ExtendedSpinningSander, livery,
                                                        {{Opener(Carrot), Finale(Candle)},
                                                         {Opener(Phone), Finale(Kiwi)},
                                                         {Opener(Lipstick), Finale(DragonFruit)},
                                                         {Opener(Cucumber), Finale(Battery)},
                                                         {Opener(Eraser), Finale(Lemon)},
                                                         {Opener(Cheese), Finale(Salami)},
                                                         {Opener(Crayon), Finale(Watermelon)},
                                                         {Opener(Chocolate), Finale(SwissRoll)},
                                                         {Opener(Soap), Finale(Avocado)},
                                                         {Opener(Firework), Finale(Pineapple)}});
}

}  // namespace Content::Sander
