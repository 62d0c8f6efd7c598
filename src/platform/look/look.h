#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "platform/look/icons.h"
#include "platform/look/palette.h"

/// The pieces that all screens are made of. Each adds a named child to `parent` and returns its main component.
namespace Look {

/// The least side of a button, in game pixels.
inline constexpr float kButtonSize = 136;

Canvas& AddCanvas(SceneObject& parent, std::string name, int depth);

/// A flat rounded rectangle.
Image& Panel(SceneObject& parent, std::string name, const Layout& layout, Color color, float cornerRadius = 0);
Image& Pill(SceneObject& parent, std::string name, const Layout& layout, Color color = Palette::kWhite);
/// It stops presses.
Image& Card(SceneObject& parent, std::string name, const Layout& layout, Color color = Palette::kWhite);
Image& Icon(SceneObject& parent, std::string name, const Layout& layout, std::string sprite,
            Color tint = Palette::kWhite);
/// Darkens all that is behind it and stops presses.
Image& Dimmer(SceneObject& parent, std::string name = "Dimmer", float alpha = 0.7f);
/// An unseen area over all of `parent`: add a pointer handler to it.
SceneObject& TouchArea(SceneObject& parent, std::string name = "TouchArea");

/// White with an ink outline, for use over the scene.
Text& Title(SceneObject& parent, std::string name, const Layout& layout, std::string text, float fontSize = 84);
/// Ink, for use on white. It wraps.
Text& Label(SceneObject& parent, std::string name, const Layout& layout, std::string text, float fontSize = 52);

/// A white disc with a child "Icon".
Button& IconButton(SceneObject& parent, std::string name, const Layout& layout, std::string sprite,
                   Color tint = Palette::kInk);
/// A raised button with a child "Label", and a child "Icon" when given one: `Icons::kPlayAd` if it plays an ad.
Button& WideButton(SceneObject& parent, std::string name, const Layout& layout, std::string label,
                   Color color = Palette::kGreen, std::string sprite = {});

/// Returns the child "Fill" of the bar's child "Track": set its `fillAmount`.
Image& ProgressBar(SceneObject& parent, std::string name, const Layout& layout, Color color = Palette::kOrange);

}  // namespace Look
