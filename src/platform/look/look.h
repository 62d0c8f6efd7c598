#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "platform/look/icons.h"
#include "platform/look/palette.h"

/// The pieces that every screen is made of. Each adds a child to `parent` and returns its main component:
///
///     Image& pill = Look::Pill(hud, "Money", Placement::At(Anchor::kTopRight, {-170, -110}, {260, 100}));
///     Text& amount = Look::Label(pill.Object(), "Amount", Placement::Inset(90, 0, 20, 0), "0");
namespace Look {

/// The least side of anything that is pressed, in game pixels.
inline constexpr float kButtonSide = 136;

/// A new object with a `Canvas`.
SceneObject& AddCanvas(SceneObject& parent, std::string name, int depth);

Image& Box(SceneObject& parent, std::string name, const Placement& place, Color color, float cornerRadius = 0);
Image& Icon(SceneObject& parent, std::string name, const Placement& place, std::string sprite, Color tint = {});
Image& Pill(SceneObject& parent, std::string name, const Placement& place, Color color = Palette::kWhite);
/// It stops presses.
Image& Card(SceneObject& parent, std::string name, const Placement& place, Color color = Palette::kWhite);

/// White with an ink outline, for use over the scene or a colour.
Text& Title(SceneObject& parent, std::string name, const Placement& place, std::string text, float size = 84);
/// Ink, for use on white. It wraps.
Text& Label(SceneObject& parent, std::string name, const Placement& place, std::string text, float size = 52);

/// A white disc with a child "Icon".
Button& IconButton(SceneObject& parent, std::string name, const Placement& place, std::string sprite,
                   Color tint = Palette::kInk);
/// A chunky coloured button with a child "Label" and, when it plays an advertisement, a child "Icon".
Button& WideButton(SceneObject& parent, std::string name, const Placement& place, std::string label,
                   Color color = Palette::kGreen, bool playsAd = false);

/// Darkens all beneath it and stops presses.
Image& Dimmer(SceneObject& parent, float alpha = 0.65f);
/// Unseen and as large as the parent: add a `PointerHandler` component to it.
SceneObject& TouchArea(SceneObject& parent, std::string name = "TouchArea");
/// Returns the fill, whose `fillAmount` starts at 0. Its parent is the "Track", and the track's the whole bar.
Image& ProgressBar(SceneObject& parent, std::string name, const Placement& place, Color color = Palette::kOrange);

}  // namespace Look
