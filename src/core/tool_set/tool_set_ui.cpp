/*
 * Dresses the tool buttons as selected, unlocked or locked, and passes taps on to ToolSetHandler.
 * Each of these states goes through Dress, which replaces the button's listener along with its
 * look. The bar stores no item states, just the index it last showed as selected.
 */
#include "core/tool_set/tool_set_ui.h"

#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

void ToolSetUi::Initialize(const std::vector<std::string>& objectSprites, const std::string& coinItemPrice) {
    _coinItemPriceAvailable->text = _coinItemPriceLocked->text = coinItemPrice;
    for (std::size_t index = 0; index < _iconImages.size(); ++index) {
        _iconImages[index]->sprite = objectSprites.at(index);
    }
    _mainFrame->SetActive(true);
}

void ToolSetUi::SetPriceTagAvailable(bool value) {
    _priceTagAvailable->SetActive(value);
    _priceTagLocked->SetActive(!value);
}

void ToolSetUi::SetSelected(int index) {
    // The old button becomes selectable again before the new one is dressed. Going from 0 to 2,
    // button 0 gets a listener and button 2 loses its own; if the index is unchanged, the later
    // Dress call leaves it selected.
    SetUnlocked(std::exchange(_lastSelectedIndex, index));
    Dress(index, false, _selectedColor, {});
}

void ToolSetUi::SetUnlocked(int index) {
    Dress(index, false, _regularColor, [this, index] { SelectButtonEvent(index); });
}

void ToolSetUi::SetLocked(int index) {
    Dress(index, true, _regularColor, [this, index] {
        if (index == ToolSetHandler::kCoinItem) _toolSetHandler->OnCoinButtonPressed();
        if (index == ToolSetHandler::kRewardedItem) _toolSetHandler->OnRewardedButtonPressed();
    });
}

void ToolSetUi::Dress(int index, bool locked, Color frame, Action onClick) {
    // A wrong index throws here, before anything has changed; the arrays below have the same
    // length and go unchecked.
    _locks.at(index)->SetActive(locked);
    _tags[index]->SetActive(locked);
    _selectedFrameRenderers[index]->color = frame;
    if (index == ToolSetHandler::kRewardedItem && !locked) _rewardedAnimator->SetEnabled(false);
    _selectionButtons[index]->Clicked.Clear();
    if (onClick) _selectionButtons[index]->Clicked.Subscribe(*this, std::move(onClick));
}

void ToolSetUi::UnlockButtonEvent(int index) {
    SetUnlocked(index);
    SetSelected(index);
}

void ToolSetUi::SelectButtonEvent(int index) {
    // SelectObject does not touch the buttons, so the frame is moved here.
    SetSelected(index);
    _toolSetHandler->SelectObject(index);
}

void ToolSetUi::BuyAnim() {
    _buttonAnimators->SetTrigger("BuyPaid");
}

void ToolSetUi::RewardedAnim() {
    _buttonAnimators->SetTrigger("GetRewarded");
}

void ToolSetUi::OnBeforeClose() {
    _mainFrame->SetActive(false);
    ClearAllListeners();
}

void ToolSetUi::ClearAllListeners() {
    for (const Handle<Button>& button : _selectionButtons) button->Clicked.Clear();
}
