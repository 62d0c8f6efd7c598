/*
 * Lays out a scratch card of nine cells, each a picture under a foil. The same cells are handed to
 * the dealer, which holds the items, and their covers to the pad, which takes the strokes. The
 * "New Card" button resets the manager, restores the foils and replays the dealing animation. At
 * the end the running level gives way to the card.
 */
#include "content/rewards/reward_kit.h"
#include "content/side_scenes/scratch_pad.h"
#include "content/side_scenes/side_scenes.h"
#include "meta/scratch_card/scratch_card.h"

namespace Content::SideScenes {

namespace {

using namespace Scratcher_Meta;

constexpr int kSide = 3;
constexpr float kCellStep = 250;
/// Enough for the foil's sheen at the size of a cell.
constexpr int kFoilTexels = 160;

/// The picture lies under a whole foil, inside a white rim.
Scratcher_CellBehaviour& AddCell(SceneObject& card, int index) {
    // Turns an index into a column and a row around the middle cell, with row 0 on top. Index 5 is
    // column 2 of row 1, so it lands at (250, -10). Cells of 230 at steps of 250 leave gaps of 20.
    const Vector2 place = Vector2(index % kSide - 1, 1 - index / kSide) * kCellStep + Vector2(0, -10);
    SceneObject& object = Look::Panel(card, "Cell", Layout::Centered({230, 230}, place), Palette::kWhite, 36).Object();
    auto& cell = object.Add<Scratcher_CellBehaviour>();
    cell._rewardImage = Look::Icon(object, "Picture", Layout::Fill(40), Icons::kStar);
    cell._dirtyFace = AddElement(object, "Cover", Layout::Fill(12));
    // Must be there before the cover is initialized, as ScratchCover::Initialize requires it on
    // the same object.
    cell._dirtyFace->Add<RawImage>();
    cell._dirtyFace->Add<ScratchCover>().Initialize("screens/scratch_foil.svg", kFoilTexels);
    return cell;
}

}  // namespace

void BuildScratchCard(SceneObject& root) {
    const Rewards::Showroom showroom =
        Rewards::AddShowroom(root.AddChild("ScratchCard"), {}, Palette::kPeach.Lighter(0.4f), Palette::kOrange);
    SceneObject& card =
        Look::Card(showroom.canvas.Object(), "Card", Layout::Centered({860, 1020}, {0, 70}), Palette::kTeal).Object();
    Rewards::AddBanner(card, "Lucky Scratch", Anchor::kTop).SetLocalScale(1.4f);
    Look::Title(card, "Rule", Layout::At(Anchor::kBottom, {0, 72}, {760, 90}), "Scratch! Three of a kind wins!", 50);

    auto& manager = card.Add<Scratcher_Manager>();
    manager._light = showroom.light;
    auto& dealer = card.Add<Scratcher_GamePlay>();
    manager._gamePlay = dealer;
    dealer._scriptableItems = {{"Coin", Icons::kCoin},
                               {"Gem", Icons::kGem},
                               {"Key", Icons::kKey},
                               {"Star", Icons::kStar},
                               {"Gift", "screens/gift.svg"}};

    // The card itself takes the presses, so that a stroke can run on from one cell to the next.
    auto& pad = card.Add<ScratchPad>();
    // The cells pop in 0.05 s apart. The last one starts at 0.4 s, which leaves it 0.5 s before
    // the clip ends.
    AnimationClip dealing(0.9f);
    for (int index = 0; index < kSide * kSide; ++index) {
        // Each pass adds one cell to the dealer and that cell's own cover to the pad, so both
        // lists have the same order.
        const auto& cell = dealer._scratchableCells.emplace_back(AddCell(card, index));
        pad._covers.emplace_back(cell->_dirtyFace->Require<ScratchCover>());
        dealing.Scale(cell->Object(), PopIn(0.05f * static_cast<float>(index)));
    }
    Animator& animator = AddUnscaledAnimator(card);
    animator.AddState("Deal", dealing.Call(0, Rewards::Plays(SoundTypes::Slice)));

    Look::WideButton(card, "NewCard", Layout::At(Anchor::kBottom, {0, -140}, {560, 160}), "New Card")
        .Clicked.Subscribe(root, [&manager, &pad, &animator] {
            // The captured references name components of the card, not locals, so they still hold
            // when the button is clicked. The three calls run within one click, so no frame shows
            // a card that is only partly reset.
            manager.Initialize();
            pad.Restore();
            animator.Play("Deal");
        });
    ReplaceLevel(manager.Lighting());
}

}  // namespace Content::SideScenes
