/*
 * Registers the main scene and the scene of each mini-game it is given, and builds the main scene
 * when its registered builder runs. One list of entries feeds both sides: the host turns each
 * entry into a prefab keyed by kind, and the level manager gets the levels of just those kinds.
 * The builder lays down light, screens, mini-game host and recording first, then hangs the
 * managers on one object and links them through GameManager's fields.
 */
#include "content/main_scene/main_scene.h"

#include "content/common/sound.h"
#include "content/rewards/rewards.h"
#include "content/screens/offer_screens.h"
#include "content/screens/recording_screens.h"
#include "content/screens/screen_kit.h"
#include "content/screens/screens.h"
#include "core/adaptation/resolution_optimizer.h"
#include "core/managers/game_data_manager.h"
#include "core/managers/game_manager.h"
#include "core/managers/level_manager.h"
#include "core/managers/micro_game_system_manager.h"
#include "core/managers/mini_game_system_manager.h"
#include "core/managers/rate_us_manager.h"
#include "core/managers/rewarded_keys_manager.h"
#include "core/managers/rewarded_object_manager.h"
#include "core/managers/tutorial_manager.h"
#include "core/managers/ui_manager.h"
#include "core/managers/vibration_manager.h"
#include "engine/render/camera.h"

namespace Content {
namespace {

/// An entry for every tag of the games: the first letter gives the kind, the second the mini-game's level.
std::vector<LevelData> LevelEntries(const std::vector<MiniGameEntry>& miniGames) {
    std::vector<LevelData> entries;
    for (const LevelIDs level : EnumValues<LevelIDs>()) {
        const std::string tag = EnumName(level);
        // The tag is read by position: one that starts with "Cb" gives kind 2 and level 1, both
        // counted from 0. MiniGameTypes must therefore keep its values in the order of the
        // letters, and a tag needs at least two characters.
        const auto kind = static_cast<MiniGameTypes>(tag[0] - 'A');
        // Levels of a kind without an entry are left out, because the host would have no prefab
        // for them. The result keeps the order of LevelIDs, whatever the order of the entries.
        if (std::ranges::count(miniGames, kind, &MiniGameEntry::kind) > 0)
            entries.push_back({level, kind, tag[1] - 'a'});
    }
    return entries;
}

void AddDefaultLight(SceneObject& root) {
    RenderSettings& settings = RenderSettings::Current();
    // The settings are shared, so they are reset first; otherwise what an earlier scene had set
    // would last into this one.
    settings = {};
    settings.sky = std::make_shared<Sky>(Sky{Palette::kLilac.Lighter(0.7f), Palette::kLilac});
    settings.sun = root.AddChild("Sun").SetLocalEulerAngles({52, 35, 0}).Add<Light>();
}

MiniGameSystemManager& AddMiniGameHost(SceneObject& root, const std::vector<MiniGameEntry>& miniGames) {
    auto& host = root.AddChild("MiniGames").Add<MiniGameSystemManager>();
    for (const MiniGameEntry& game : miniGames) {
        // The entry is copied into the closure, which is stored and can run after this loop has
        // ended.
        host._miniGamePrefabs.Add(game.kind, [game](SceneObject& object) -> MiniGameManager& {
            MiniGameManager& manager = game.manager(object.SetName(EnumName(game.kind)));
            manager._gameType = game.kind;
            // This has to be the name that RegisterMainScene gives the scene, hence the same
            // EnumName of the kind.
            manager._miniGameSceneName = EnumName(game.kind);
            return manager;
        });
    }
    host._snapshotCamera = root.AddChild("SnapshotCamera").SetActive(false).Add<Camera>();
    SceneObject& between = root.AddChild("TransitionCamera");
    host._transitionCamera = between.Add<Camera>();
    host._transitionCamera->depth = Depths::kTransitionCamera;
    // With no layer in its mask the camera draws no objects of the scene.
    host._transitionCamera->cullingMask = 0;
    // Below that camera, so that it is not drawn while a mini-game covers it.
    SceneObject& background = Look::AddCanvas(between, "Background", Depths::kFrozenBackground).Object();
    host._backgroundImage = AddElement(background, "LastPicture").Add<RawImage>();
    host._backgroundImage->SetEnabled(false);
    return host;
}

MicroGameSystemManager& AddRewardGameHost(SceneObject& root) {
    auto& host = root.AddChild("RewardGames").Add<MicroGameSystemManager>();
    Rewards::AddItemPops(host);
    Rewards::AddWheelOfFortune(host);
    return host;
}

void AddFeedbackText(UIManager& screens) {
    SceneObject& canvas = Look::AddCanvas(screens.Object(), "FeedbackText", Depths::kFeedbackText).Object();
    const Layout place = Layout::At(Anchor::kBottom, {0, 300}, {720, 124});
    SceneObject& toast = Look::Pill(canvas, "Toast", place, Palette::kYellow).Object().SetActive(false);
    screens._feedbackText = Look::Label(toast, "Message", Layout::Inset(40, 10, 40, 10), "", 58);

    AnimationClip show(2);
    // In 2 seconds the pill pops up past its full size and settles by 0.25, holds until 1.8 and
    // shrinks to nothing. The clip also switches it on and off.
    show.Active(toast, {{0, true}, {2, false}}).Scale(toast, {{0, 0}, {0.25f, 1, Ease::OutBack}, {1.8f, 1}, {2, 0}});
    // The animator sits on the canvas and not on the toast, which is inactive until the clip turns
    // it on.
    screens._feedbackAnimator = AddUnscaledAnimator(canvas);
    screens._feedbackAnimator->AddState("Hidden");
    screens._feedbackAnimator->AddState("Show", show).OnTrigger("Show");
}

UIManager& AddScreens(SceneObject& root) {
    SceneObject& object = Look::AddCanvas(root, "Screens", Depths::kPanel).Object();
    auto& screens = object.Add<UIManager>();
    screens._canvas = object.Require<Canvas>();
    screens._defaultTransitions = {TransitionParticleTypes::BubbleSplashParticles,
                                   TransitionParticleTypes::CoinParticles, TransitionParticleTypes::HeavenParticles};
    AddGamePanel(object);
    AddDescription(object);
    AddTutorialHand(object);
    AddLevelEndPopup(object);
    AddFailScreens(object);
    AddRateUs(object);
    AddLevelCompletePopup(object);
    AddTransitions(object);
    AddFeedbackText(screens);
    screens._floating3DItemOverlayUIsHandler = Rewards::AddFloatingItems(object);
    return screens;
}

void BuildMainScene(SceneObject& root, const std::vector<MiniGameEntry>& miniGames) {
    AddDefaultLight(root);
    UIManager& screens = AddScreens(root);
    MiniGameSystemManager& host = AddMiniGameHost(root, miniGames);

    RecordingItemsController& recording = AddRecording(screens.Object());
    root.AddChild("Resolution").Add<ResolutionOptimizer>();

    // Added last, so that all it starts has been created before it.
    SceneObject& managers = root.AddChild("Managers");
    auto& game = managers.Add<GameManager>();
    game._uIManager = screens;
    game._recordingItemsController = recording;
    game._miniGameSystemManager = host;
    game._microGameSystemManager = AddRewardGameHost(root);
    game._rewardedKeysManager = managers.Add<RewardedKeysManager>();
    game._rewardedKeysManager->_heavenchestOpeningMetaMiniGameManager = Rewards::AddChestRoom(root);
    game._soundManager = AddSound(root);
    game._assetsManager = managers.Add<AssetsManager>();
    game._gameDataManager = managers.Add<GameDataManager>();
    game._rewardedObjectManager = managers.Add<RewardedObjectManager>();
    game._tutorialManager = managers.Add<TutorialManager>();
    game._rateUsManager = managers.Add<RateUsManager>();
    game._levelManager = managers.Add<LevelManager>();
    game._levelManager->_levels = LevelEntries(miniGames);
}

}  // namespace

void RegisterMainScene(std::vector<MiniGameEntry> miniGames) {
    // This loop has to stay ahead of the next line, which moves the list into the closure and
    // leaves nothing to walk here. The closure then owns the entries for as long as the scene
    // stays registered.
    for (const MiniGameEntry& game : miniGames) Scenes::Register(EnumName(game.kind), game.scene);
    Scenes::Register(kMainScene, [games = std::move(miniGames)](SceneObject& root) { BuildMainScene(root, games); });
}

}  // namespace Content
