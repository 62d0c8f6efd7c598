#pragma once

#include "core/data/character_data.h"
#include "engine/scene/template.h"
#include "ui/popups/level_complete_steps.h"
#include "ui/screens/base_ui.h"

namespace UI::Popups {

/// A reward bar that fills a step for each level won, two for an advertisement, and offers an item at the top.
/// It is opened with a `bool`: whether the level was won. Whoever opens it stores what its events report.
class LevelCompletePopupUI : public PopupUI {
public:
    static inline Event<> NextLevelClicked;
    static inline Event<> OnLevelCompletePopUpOpen;
    static inline Event<> OnLevelCompletePopUpClose;
    static inline Event<> NoThanksClicked;
    static inline Event<> WatchRewardedButtonClicked;
    static inline Event<> RewardedObjectNotClaimed;
    /// The bar's fill, from 0 to 1, as the popup closes.
    static inline Event<float> RewardFillPercentageChanged;
    /// Nothing once the list of items is used up.
    static inline Event<std::optional<CharacterData::Item>> RewardedObjectClaimed;

    // Set by the scene.
    Template<LevelCompletePopupVariantUI> _defaultPrefab;
    Handle<ItemAcquiredPopupUI> _itemAcquiredPopupUI;

protected:
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any& parameters) override;
    void OnBeforeClose() override { _wiring.reset(); }
    void OnAfterClose() override;

private:
    void Wire(const Tracked& owner);
    void Fill(int steps, bool closeAfterwards);
    void CheckBar();
    void OnDoubleClicked();
    void OnRewardedAdWatched(const std::string& from, AdResult result);

    Handle<LevelCompletePopupVariantUI> _currentPopupObject;
    int _currentAmount = 0;
    int _requiredAmount = 0;
    std::optional<Tracked> _wiring;
};

}  // namespace UI::Popups

using UI::Popups::LevelCompletePopupUI;
