/*
 * Builds the buttons that lead into and out of the two shops and hands them to one
 * ShopMetaButtonsController. AddButtons makes one canvas for the entries and one for the exits,
 * and Furnish fills a Buttons set on them for each shop. Every button but the tab goes through
 * Animate, which gives it an animator driven by trigger names; the show and hide clips report
 * their progress to ShopButtonAnimatorEvents on the same object.
 */
#include "content/screens/screen_kit.h"
#include "content/shop/shops.h"

namespace Content::Shop {

namespace {

using ShopMeta::ShopMetaButtonsController;

/// Keeps a button out of sight until the trigger `show`, and from the trigger `hide` on.
Animator& Animate(Button& button, const char* show, const char* hide) {
    constexpr float kInSeconds = 0.3f, kOutSeconds = 0.2f;
    SceneObject& object = button.Object().SetLocalScale(0);
    auto& events = object.Add<ShopButtonAnimatorEvents>();
    Animator& animator = AddUnscaledAnimator(object);
    // The first state has no clip, so the button stays at the scale of 0 set above until a trigger
    // arrives.
    animator.AddState("Hidden");
    animator
        .AddState(show, AnimationClip(kInSeconds)
                            .Scale(object, PopIn(0, kInSeconds))
                            .Call(kInSeconds, [&events] { events.ShopButtonAnimationsEnableFinished(); }))
        .OnTrigger(show);
    // The clip has a single key, scale 0, so the shrinking comes from the blend, which lasts as
    // long as the clip. One event fires at the start, the other 0.2 s later.
    animator
        .AddState(hide, AnimationClip(kOutSeconds)
                            .Scale(object, {{0, 0}})
                            .Call(0, [&events] { events.ShopButtonAnimationsDisableStarted(); })
                            .Call(kOutSeconds, [&events] { events.ShopButtonAnimationsDisableFinished(); }))
        .Blend(kOutSeconds)
        .OnTrigger(hide);
    return animator;
}

void Furnish(ShopMetaButtonsController::Buttons& buttons, SceneObject& level, SceneObject& shop,
             const std::string& name, const char* picture, Color color, float y) {
    buttons.ShopButton = Look::IconButton(
        level, name + "ShopButton", Layout::At(Anchor::kTopRight, {-116, y}, {170, 170}), picture, Palette::kWhite);
    SceneObject& entry = buttons.ShopButton->Object();
    const std::string firstTime = "FirstTime" + name;
    // A further state on the same animator, with the trigger FirstTimeHeaven or FirstTimeHell: the
    // entry overshoots to 1.4 at 0.3 s and settles at 1 by 1.2 s.
    Animate(*buttons.ShopButton, "Open", "Close")
        .AddState(firstTime, AnimationClip(1.2f).Scale(entry, {{0, 0}, {0.3f, 1.4f}, {1.2f, 1, Ease::OutElastic}}))
        .OnTrigger(firstTime);

    // The tab is a child of the entry and so grows and shrinks with it, yet it has a Button of its
    // own.
    SceneObject& tab =
        Look::Pill(entry, name + "ShopTab", Layout::At(Anchor::kBottom, {0, -4}, {176, 58}), color).Object();
    Look::Label(tab, "Label", Layout::Inset(12, 0, 12, 0), name, 40).wrap = false;
    buttons.ShopUIButton = tab.Add<Button>();

    buttons.ShortLivedButton = Look::WideButton(level, name + "ShopCall",
                                                Layout::At(Anchor::kTopRight, {-380, y}, {320, 136}), "Visit!", color);
    Animate(*buttons.ShortLivedButton, "Enable", "Disable");

    buttons.BackButton = Look::IconButton(
        shop, name + "BackButton", Layout::At(Anchor::kTopLeft, {104, -108}, Vector2(Look::kButtonSize)), Icons::kBack);
    Animate(*buttons.BackButton, "Enable", "Disable");
}

}  // namespace

ShopMetaButtonsController& AddButtons(SceneObject& parent) {
    auto& controller = parent.AddChild("ShopButtons").Add<ShopMetaButtonsController>();
    SceneObject& level = Look::AddCanvas(controller.Object(), "Entries", Depths::kLevelTools).Object();
    SceneObject& shop = Look::AddCanvas(controller.Object(), "Exits", Depths::kOverlay).Object();
    Furnish(controller._heaven, level, shop, "Heaven", "shop/harp.svg", Palette::kSky, -560);
    Furnish(controller._hell, level, shop, "Hell", "shop/pitchfork.svg", Palette::kOrange, -780);
    return controller;
}

}  // namespace Content::Shop
