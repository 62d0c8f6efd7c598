#pragma once

#include "content/screens/screen_kit.h"

/// The pieces of a popup that is a card with a heading, a picture and a button or two.
namespace Content::Dialog {

inline constexpr float kOpenSeconds = 0.3f;
inline constexpr float kCloseSeconds = 0.2f;

/// A card 840 wide in the middle of `parent`, under a ribbon.
SceneObject& AddCard(SceneObject& parent, std::string heading, float height);
/// A picture that bobs on a disc of rays, its middle `drop` below the card's top.
Image& AddPicture(SceneObject& card, std::string sprite, Color disc, float drop = 340);
/// Two lines at most, above the buttons.
Text& AddMessage(SceneObject& card, std::string text, float rise = 480);
Button& AddMainButton(SceneObject& card, std::string name, std::string label, std::string icon = {});
Button& AddPlainButton(SceneObject& card, std::string name, std::string label);

AnimationClip Opening(SceneObject& card, float seconds = kOpenSeconds);
AnimationClip Closing(SceneObject& card, Action onClosed);

}  // namespace Content::Dialog
