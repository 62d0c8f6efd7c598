#include "platform/look/look.h"

namespace Look {
namespace {

constexpr Color kShadow = Palette::kInk.WithAlpha(0.22f);
constexpr Color kTrack = Color::Hex(0xE4E1F2);
constexpr float kCardRadius = 56;
constexpr float kLipHeight = 12;
constexpr float kBarRim = 13;
constexpr float kButtonPadding = 36;
constexpr float kButtonIconSize = 88;
// Shares of the font size.
constexpr float kOutline = 0.1f;
constexpr float kTitleDrop = 0.06f;

Text& AddText(SceneObject& parent, std::string name, const Layout& layout, std::string text, float fontSize) {
    Text& label = AddElement(parent, std::move(name), layout).Add<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    return label;
}

}  // namespace

Canvas& AddCanvas(SceneObject& parent, std::string name, int depth) {
    return parent.AddChild(std::move(name)).Add<Canvas>(depth);
}

Image& Panel(SceneObject& parent, std::string name, const Layout& layout, Color color, float cornerRadius) {
    Image& image = AddElement(parent, std::move(name), layout).Add<Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return image;
}

Image& Pill(SceneObject& parent, std::string name, const Layout& layout, Color color) {
    Image& pill = Panel(parent, std::move(name), layout, color, Image::kRound);
    pill.shadowColor = kShadow;
    pill.shadowBlur = 8;
    return pill;
}

Image& Card(SceneObject& parent, std::string name, const Layout& layout, Color color) {
    Image& card = Panel(parent, std::move(name), layout, color, kCardRadius);
    card.shadowColor = kShadow;
    card.shadowOffset = {0, -16};
    card.shadowBlur = 28;
    card.raycastTarget = true;
    return card;
}

Image& Icon(SceneObject& parent, std::string name, const Layout& layout, std::string sprite, Color tint) {
    Image& icon = Panel(parent, std::move(name), layout, tint);
    icon.sprite = std::move(sprite);
    return icon;
}

Image& Dimmer(SceneObject& parent, std::string name, float alpha) {
    Image& dimmer = Panel(parent, std::move(name), Layout::Fill(), Palette::kInk.WithAlpha(alpha));
    dimmer.raycastTarget = true;
    return dimmer;
}

SceneObject& TouchArea(SceneObject& parent, std::string name) {
    return AddElement(parent, std::move(name)).Add<InputBlocker>().Object();
}

Text& Title(SceneObject& parent, std::string name, const Layout& layout, std::string text, float fontSize) {
    Text& title = AddText(parent, std::move(name), layout, std::move(text), fontSize);
    title.outlineWidth = fontSize * kOutline;
    title.outlineColor = title.shadowColor = Palette::kInk;
    title.shadowOffset = {0, -fontSize * kTitleDrop};
    return title;
}

Text& Label(SceneObject& parent, std::string name, const Layout& layout, std::string text, float fontSize) {
    Text& label = AddText(parent, std::move(name), layout, std::move(text), fontSize);
    label.color = Palette::kInk;
    label.wrap = true;
    return label;
}

Button& IconButton(SceneObject& parent, std::string name, const Layout& layout, std::string sprite, Color tint) {
    SceneObject& button = Pill(parent, std::move(name), layout).Object();
    Icon(button, "Icon", {.anchorMin = Vector2(0.18f), .anchorMax = Vector2(0.82f)}, std::move(sprite), tint);
    return button.Add<Button>();
}

Button& WideButton(SceneObject& parent, std::string name, const Layout& layout, std::string label, Color color,
                   std::string sprite) {
    Image& face = Pill(parent, std::move(name), layout, color.Lighter(0.18f));
    face.bottomColor = color;
    face.cornerRadius = kCardRadius;
    face.lipHeight = kLipHeight;
    face.lipColor = Math::Lerp(color, Palette::kInk, 0.3f);

    SceneObject& button = face.Object();
    float left = kButtonPadding;
    if (!sprite.empty()) {
        Icon(button, "Icon", Layout::At(Anchor::kLeft, {left + kButtonIconSize / 2, 0}, Vector2(kButtonIconSize)),
             std::move(sprite));
        left += kButtonIconSize + kButtonPadding / 2;
    }
    Title(button, "Label", Layout::Inset(left, 10, kButtonPadding, 6), std::move(label), 66);
    return button.Add<Button>();
}

Image& ProgressBar(SceneObject& parent, std::string name, const Layout& layout, Color color) {
    SceneObject& bar = Pill(parent, std::move(name), layout).Object();
    SceneObject& track = Panel(bar, "Track", Layout::Fill(kBarRim), kTrack, Image::kRound).Object();
    Image& fill = Panel(track, "Fill", Layout::Fill(), color, Image::kRound);
    fill.fillAmount = 0;
    return fill;
}

}  // namespace Look
