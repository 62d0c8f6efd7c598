/*
 * Helpers shared by the side scenes: one clears the level away and applies a light, one lays out a
 * row of buttons, and one defers work until the scene stands.
 */
#include "content/side_scenes/side_scenes.h"

#include "core/config/game_config.h"
#include "core/managers/game_manager.h"
#include "core/managers/mini_game_system_manager.h"
#include "core/managers/ui_manager.h"

namespace Content::SideScenes {

namespace {

// Wraps a bare light block in the interface that the mini-game system expects, holding its own
// copy of the block.
struct SceneLight final : ILightAndShadowSettingsOverridable {
    explicit SceneLight(LightBlock light) : light(std::move(light)) {}
    const LightBlock& Lighting() const override { return light; }

    LightBlock light;
};

}  // namespace

void ReplaceLevel(const LightBlock& light) {
    GameConfig::SetTutorialHandGames({});
    GameManager::UIManager().ClosePanel(PanelTypes::GamePanel);
    GameManager::MiniGameSystemManager().OnOpenLighttAndShadowSettingsOverridable(SceneLight(light));
}

void AddTray(SceneObject& root, const std::vector<TrayButton>& buttons, int depth) {
    constexpr float kGap = 24;
    SceneObject& tray = Look::AddCanvas(root, "Tray", depth).Object();
    const auto count = static_cast<float>(buttons.size());
    // Up to two buttons stand 500 apart; more share a width of 1020. Three get steps of 340,
    // centres at -340, 0 and 340, and a width of 316 each. The count is a float, so an empty list
    // divides without a trap and adds no buttons.
    const float step = std::min(500.0f, 1020 / count);
    float x = -step * (count - 1) / 2;
    for (const TrayButton& button : buttons) {
        std::string name = button.label;
        std::erase(name, ' ');
        const Layout place = Layout::At(Anchor::kBottom, {x, 430}, {step - kGap, Look::kButtonSize});
        Look::WideButton(tray, name, place, button.label, Palette::kViolet).Clicked.Subscribe(root, button.action);
        x += step;
    }
}

void WhenBuilt(SceneObject& root, Action action) {
    // A delay of zero still puts the action off instead of calling it here, and being unscaled it
    // does not depend on the game's time scale.
    Delay(root, 0, std::move(action)).Unscaled();
}

}  // namespace Content::SideScenes
