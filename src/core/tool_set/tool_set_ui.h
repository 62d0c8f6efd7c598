#pragma once

#include "core/tool_set/tool_set_handler.h"

class Animator;
class Button;
class Image;
class Text;

/// The tool set's bar of three buttons. A button holds at most one listener.
class ToolSetUi : public Component {
public:
    template <class T>
    using PerItem = std::array<Handle<T>, ToolSetHandler::kItemCount>;

    // Set by the scene.
    Handle<ToolSetHandler> _toolSetHandler;
    Handle<SceneObject> _mainFrame;
    PerItem<Image> _iconImages;
    PerItem<SceneObject> _locks;
    PerItem<SceneObject> _tags;
    PerItem<Image> _selectedFrameRenderers;
    PerItem<Button> _selectionButtons;
    Handle<Text> _coinItemPriceAvailable;
    Handle<Text> _coinItemPriceLocked;
    Handle<SceneObject> _priceTagAvailable;
    Handle<SceneObject> _priceTagLocked;
    /// Triggers "BuyPaid" and "GetRewarded".
    Handle<Animator> _buttonAnimators;
    /// Draws the eye to the rewarded item while it is locked.
    Handle<Animator> _rewardedAnimator;
    Color _regularColor;
    Color _selectedColor;

    void Initialize(const std::vector<std::string>& objectSprites, const std::string& coinItemPrice);
    void SetPriceTagAvailable(bool value);

    void SetSelected(int index);
    void SetUnlocked(int index);
    void SetLocked(int index);
    void UnlockButtonEvent(int index);
    void SelectButtonEvent(int index);

    void BuyAnim();
    void RewardedAnim();
    void OnBeforeClose();
    void ClearAllListeners();

private:
    void Dress(int index, bool locked, Color frame, Action onClick);

    int _lastSelectedIndex = 0;
};
