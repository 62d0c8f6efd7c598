/*
 * Gives the current mini-game a bar of three tools: a plain one, one for coins and one for a
 * reward. AddBar builds the view, and AddToolSet joins it to a handler and connects that handler
 * with the game in both directions. BuildToolSet repeats this whenever the level manager reports a
 * finished front micro-game, so each new game gets a bar of its own.
 */
#include "content/side_scenes/side_scenes.h"
#include "core/config/game_config.h"
#include "core/managers/game_manager.h"
#include "core/managers/level_manager.h"
#include "core/managers/mini_game_system_manager.h"
#include "core/tool_set/tool_set_ui.h"

namespace Content::SideScenes {

namespace {

constexpr float kButtonSide = 200;
// Wider than a button by 32, which is the gap between neighbours.
constexpr float kButtonStep = 232;

SceneObject& AddTag(SceneObject& parent, Color color, const char* icon, const char* text) {
    SceneObject& tag = Look::Pill(parent, "Tag", Layout::At(Anchor::kBottom, {0, 0}, {184, 68}), color).Object();
    Look::Icon(tag, "Icon", Layout::At(Anchor::kLeft, {36, 0}, {54, 54}), icon);
    Look::Label(tag, "Price", Layout::Inset(66, 0, 14, 0), text, 44).wrap = false;
    return tag;
}

// Fills one slot of the bar. The icon, lock, tags, frame and button of a tool go into separate
// lists under the same index, so they must stay in step. Index 1 is in the middle: the tools stand
// at x = -232, 0 and 232.
SceneObject& AddItemButton(ToolSetUi& bar, int index) {
    const Layout place = Layout::Centered(Vector2(kButtonSide), {kButtonStep * static_cast<float>(index - 1), 10});
    Image& frame = Look::Panel(*bar._mainFrame, fmt::format("Tool{}", index), place, bar._regularColor, 44);
    SceneObject& button = frame.Object();
    Look::Panel(button, "Face", Layout::Fill(14), Palette::kSky.Lighter(0.7f), 32);
    bar._iconImages[index] = Look::Icon(button, "Icon", Layout::Fill(22), "");
    SceneObject& lock =
        Look::Pill(button, "Lock", Layout::At(Anchor::kTopRight, {-20, -20}, {68, 68}), Palette::kInk).Object();
    Look::Icon(lock, "Icon", Layout::Fill(14), Icons::kLock);
    bar._locks[index] = lock;
    // An empty holder. AddBar puts tags into those of the two tools that have a price or an offer.
    bar._tags[index] = AddElement(button, "Tags");
    bar._selectedFrameRenderers[index] = frame;
    bar._selectionButtons[index] = button.Add<Button>();
    return button;
}

// Swells to 1.35 and springs back while turning once. It ends at scale 1 after a full turn, so the
// button is left as it was found.
AnimationClip Cheer(SceneObject& button) {
    return AnimationClip(0.9f)
        .Scale(button, {{0, 1}, {0.15f, 1.35f}, {0.9f, 1, Ease::OutElastic}})
        .Rotation(button, Spin(0, -360, 0, 0.5f, Ease::OutCubic));
}

ToolSetUi& AddBar(SceneObject& canvas) {
    auto& bar = canvas.Add<ToolSetUi>();
    bar._regularColor = Palette::kSteel;
    bar._selectedColor = Palette::kGreen.Darker(0.1f);
    bar._mainFrame =
        Look::Card(canvas, "ToolBar", Layout::At(Anchor::kTop, {0, -420}, {740, 280})).Object().SetActive(false);
    AddItemButton(bar, 0);
    SceneObject& paid = AddItemButton(bar, ToolSetHandler::kCoinItem);
    SceneObject& rewarded = AddItemButton(bar, ToolSetHandler::kRewardedItem);

    // Two tags lie in the same place, one for each state of the price. The plain indexes 1 and 2
    // match the buttons above only while kCoinItem is 1 and kRewardedItem is 2.
    bar._priceTagAvailable = AddTag(*bar._tags[1], Palette::kGreen, Icons::kCoin, "");
    bar._priceTagLocked = AddTag(*bar._tags[1], Palette::kSteel, Icons::kCoin, "");
    // Finds the label made by AddTag, the one text inside a tag. A second text there would make
    // this lookup ambiguous.
    bar._coinItemPriceAvailable = bar._priceTagAvailable->GetInChildren<Text>();
    bar._coinItemPriceLocked = bar._priceTagLocked->GetInChildren<Text>();
    SceneObject& free = AddTag(*bar._tags[2], Palette::kYellow, Icons::kPlayAd, "Free");
    bar._rewardedAnimator = AddUnscaledAnimator(free);
    // The last key is at 0.6 s of a clip of 1.2 s, so the tag rests for half of each beat.
    bar._rewardedAnimator->AddState("Beat", AnimationClip(1.2f).Scale(free, {{0, 1}, {0.2f, 1.14f}, {0.6f, 1}}).Loop());

    // One animator on the canvas plays the cheers of both buttons. Each trigger has the name of
    // its state, and "Idle", which moves nothing, is added first.
    bar._buttonAnimators = AddUnscaledAnimator(canvas);
    bar._buttonAnimators->AddState("Idle");
    bar._buttonAnimators->AddState("BuyPaid", Cheer(paid)).OnTrigger("BuyPaid");
    bar._buttonAnimators->AddState("GetRewarded", Cheer(rewarded)).OnTrigger("GetRewarded");
    return bar;
}

/// The mini-game shows its own items, so the set has only their pictures. It ends with the game's copy.
void AddToolSet(MiniGameManager& game) {
    auto& handler = Instantiate(
        [&game](SceneObject& root) -> ToolSetHandler& {
            auto& tools = root.SetName("ToolSet").Add<ToolSetHandler>();
            tools._toolSetUi = AddBar(Look::AddCanvas(root, "Canvas", Depths::kLevelTools).Object());
            // The view and the handler point at each other, so the bar has to exist before this
            // link can be made.
            tools._toolSetUi->_toolSetHandler = tools;
            tools._coinObjectPrice = game.ObjectPrizeForSashimiWithMoney;
            // One row for each tool, in the order of the buttons. The game must supply at least
            // two sprites, as at() throws otherwise.
            tools._rewardedObjects = {{{"skins/plane_plain.svg"},
                                       {game.RewardedObjectSprites().at(0)},
                                       {game.RewardedObjectSprites().at(1)}}};
            return tools;
        },
        game.Object());
    // Connected before Initialize, so that a change announced from then on already reaches the
    // game.
    handler.OnObjectChanged.Subscribe(game, &MiniGameManager::HandleRewardedObject);
    game.EndMicroGameFinished.Subscribe(handler, &ToolSetHandler::OnMiniGameDeActivated);
    handler.Initialize(game);
    handler.CheckItemsStatus();
}

}  // namespace

void BuildToolSet(SceneObject& root) {
    GameConfig::SetToolsetUsingGames({LevelManager::Session()->GameType()});
    // Looks the mini-game up when it runs, not when the scene is built, because the current one is
    // replaced from level to level. There must be one at that moment, as the handle is
    // dereferenced.
    const Action equip = [] { AddToolSet(*MiniGameSystemManager::CurrentMiniGameManager); };
    // Covers the games that follow; the call below takes care of the one already running.
    LevelManager::FrontMicroGameFinished.Subscribe(root, equip);
    WhenBuilt(root, [equip] {
        // The first level never has a tool set.
        LevelManager::Session()->CurrentLevelIndex() == 0 ? GameManager::LevelManager().LoadLevel(1, false) : equip();
    });
}

}  // namespace Content::SideScenes
