/*
 * Builds the consent, star-rating and list dialogs out of shared pieces: a white card on a dimmed
 * canvas, a heading, an emblem and answer buttons. Each dialog is furnished inside the callback
 * given to SystemView::Open, which supplies the root object that AddDialog fills. An answer button
 * first dismisses the view and runs its action only if that succeeded, so a dialog answers at most
 * once. Each dialog also names one of its buttons as the view's WayOut.
 */
#include "platform/views/dialogs.h"

#include "engine/time/tween.h"
#include "platform/look/look.h"

namespace {

constexpr float kCardWidth = 920;
constexpr float kTextWidth = 790;
constexpr float kOpenSeconds = 0.3f;
constexpr Vector2 kHalfButton{390, 150};
constexpr float kButtonRowY = 135;
constexpr int kMostStars = 5;
constexpr Color kUnlitStar{0.62f, 0.66f, 1, 0.3f};

struct Dialog {
    SystemView& view;
    SceneObject& card;
};

/// A white card that pops up over the dimmed game.
Dialog AddDialog(SceneObject& root, float height) {
    SystemView& view = root.Add<SystemView>();
    SceneObject& canvas = Look::AddCanvas(root, "Canvas", SystemView::kDepth).Object();
    Look::Dimmer(canvas);
    SceneObject& card = Look::Card(canvas, "Card", Layout::Centered({kCardWidth, height})).Object();
    // Unscaled, because game time stands still while a SystemView is up and a scaled tween would
    // leave the card at 0.8 of its size.
    Tween::Scale(card.SetLocalScale(0.8f), 1.0f, kOpenSeconds).Ease(Ease::OutBack).Unscaled();
    return {view, card};
}

void AddHeading(SceneObject& card, std::string text, float belowTop) {
    Look::Label(card, "Heading", Layout::At(Anchor::kTop, {0, -belowTop}, {kTextWidth, 110}), std::move(text), 76);
}

/// A picture that sits on the card's upper edge.
void AddEmblem(SceneObject& card, std::string sprite) {
    Look::Icon(card, "Emblem", Layout::At(Anchor::kTop, {0, 10}, {320, 320}), std::move(sprite));
}

/// A button of the bottom row that closes the dialog and then answers. `side` is -1, 0 or 1.
Button& AddAnswer(const Dialog& dialog, std::string name, std::string label, Color color, float side, Action answer) {
    // With `side` 1 the centre is 390 / 2 + 18 = 213 right of the middle, so the button spans 18
    // to 408. Two buttons thus stand 36 apart, with 52 left to the card's edge at 460. Side 0
    // centres a single button.
    const Layout layout = Layout::At(Anchor::kBottom, {side * (kHalfButton.x / 2 + 18), kButtonRowY}, kHalfButton);
    Button& button = Look::WideButton(dialog.card, std::move(name), layout, std::move(label), color);
    // Dismiss is false once the view has gone, so a second click cannot answer again. The action
    // runs after the view has been taken down.
    button.Clicked.Subscribe(dialog.view, [&view = dialog.view, answer = std::move(answer)] {
        if (view.Dismiss()) answer();
    });
    return button;
}

/// Five stars, of which a tap lights that one and those before it.
void AddStars(SceneObject& card, const std::function<void(int)>& onPicked) {
    std::vector<Handle<Image>> stars;
    for (int index = 0; index < kMostStars; ++index) {
        // The centres run from -316 to 316 in steps of 158, which leaves 12 between stars that are
        // 146 wide.
        const Layout layout = Layout::At(Anchor::kBottom, {(index - 2) * 158, 340}, {146, 146});
        stars.push_back(Look::Icon(card, "Star" + std::to_string(index + 1), layout, Icons::kStar, kUnlitStar));
    }
    // A second loop, because each handler copies the whole list of stars and must not copy it half
    // filled.
    for (int picked = 1; picked <= kMostStars; ++picked) {
        stars[picked - 1]->Object().Add<Button>().Clicked.Subscribe(card, [stars, picked, onPicked] {
            // Sets the unlit stars as well, so that a lower choice takes back a higher one: after
            // 5, picking 3 lights indexes 0 to 2 and dims 3 and 4.
            for (int index = 0; index < kMostStars; ++index) {
                stars[index]->color = index < picked ? Color::White() : kUnlitStar;
            }
            SceneObject& star = stars[picked - 1]->Object();
            Tween::Scale(star.SetLocalScale(1.35f), 1.0f, kOpenSeconds).Ease(Ease::OutBack).Unscaled();
            onPicked(picked);
        });
    }
}

}  // namespace

SceneObject& Dialogs::ShowConsent(std::function<void(bool)> onAnswer) {
    return SystemView::Open("ConsentDialog", [&](SceneObject& root) {
        const Dialog dialog = AddDialog(root, 900);
        AddEmblem(dialog.card, "services/privacy.svg");
        AddHeading(dialog.card, "Your privacy", 240);
        Look::Label(dialog.card, "Body", Layout::At(Anchor::kTop, {0, -475}, {kTextWidth, 340}),
                    "May Fiddlebox use analytics and an advertising ID? If you refuse, it keeps only a basic event "
                    "log. You get the whole game either way.",
                    48);
        // Alike in size and colour, so that neither is the easier choice.
        AddAnswer(dialog, "ConsentRefuse", "Refuse", Palette::kBlue, -1, [onAnswer] { onAnswer(false); });
        dialog.view.WayOut =
            AddAnswer(dialog, "ConsentAccept", "Accept", Palette::kBlue, 1, [onAnswer] { onAnswer(true); }).Object();
    });
}

void Dialogs::ShowReview(std::function<void(int)> onAnswer) {
    SystemView::Open("ReviewDialog", [&](SceneObject& root) {
        const Dialog dialog = AddDialog(root, 860);
        AddEmblem(dialog.card, "services/ad_pop_it.svg");
        AddHeading(dialog.card, "Enjoying Fiddlebox?", 245);
        Look::Label(dialog.card, "Body", Layout::At(Anchor::kTop, {0, -355}, {kTextWidth, 80}),
                    "Tap a star to rate it.", 48);

        // Shared by the star handlers, which write it, and the Rate button, which reads it when
        // clicked. It has to outlive this furnishing callback, so a local variable would not do.
        const auto stars = std::make_shared<int>(0);
        dialog.view.WayOut =
            AddAnswer(dialog, "ReviewLater", "Not now", Palette::kViolet, -1, [onAnswer] { onAnswer(0); }).Object();
        Button& rate =
            AddAnswer(dialog, "ReviewRate", "Rate", Palette::kGreen, 1, [onAnswer, stars] { onAnswer(*stars); });
        // Disabled until a star is picked, so that Rate cannot answer 0, which means "not now".
        rate.interactable = false;
        AddStars(dialog.card, [stars, &rate](int picked) {
            *stars = picked;
            rate.interactable = true;
        });
    });
}

void Dialogs::ShowList(const std::string& title, const TextMap& rows) {
    constexpr float kFrameHeight = 440;
    constexpr float kMostRowsHeight = 900;
    const TextMap shown = rows.empty() ? TextMap{{"Nothing yet", ""}} : rows;
    // Up to nine rows get the full 100 each; more rows share 900 between them. Twelve rows are 75
    // high, and the card is then 440 + 900 = 1340.
    const float rowHeight = std::min(100.0f, kMostRowsHeight / shown.size());
    SystemView::Open("ListDialog", [&](SceneObject& root) {
        const Dialog dialog = AddDialog(root, kFrameHeight + rowHeight * shown.size());
        AddHeading(dialog.card, title, 105);
        // The first row lies half a row below the 190 kept for the heading, and the others follow
        // one row height apart: -240, -340 and so on at full height. Each panel fills 86% of its
        // row, which leaves a gap of 14 there.
        float y = -190 - rowHeight / 2;
        for (const auto& [name, value] : shown) {
            const Layout layout = Layout::At(Anchor::kTop, {0, y}, {kTextWidth, rowHeight * 0.86f});
            SceneObject& row = Look::Panel(dialog.card, "Row", layout, Palette::kSteel.Lighter(0.5f), 28).Object();
            Look::Label(row, "Name", Layout::Inset(30, 0, 270, 0), name, 46).alignment = Anchor::kLeft;
            Look::Label(row, "Value", Layout::Inset(530, 0, 30, 0), value, 46).alignment = Anchor::kRight;
            y -= rowHeight;
        }
        dialog.view.WayOut = AddAnswer(dialog, "ListClose", "Close", Palette::kBlue, 0, [] {}).Object();
    });
}
