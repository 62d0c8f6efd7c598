#pragma once

#include "engine/math/shapes.h"
#include "services/maravex/ads/ad_result.h"
#include "support/game_fixture.h"

/// The main scene with two blank games: letter G has no items, and letter D has both pictures and models of them.
class RewardsFixture : public GameFixture {
protected:
    static constexpr MiniGameTypes kItemGame = MiniGameTypes::JapanesePlane;
    static constexpr int kPrice = 400;

    RewardsFixture();

    /// Taps the active 3D object with this name where a camera shows it.
    void TapObject(const std::string& name, Vector2 offset = Vector2(0));
    void TapObject(const SceneObject& object, Vector2 offset = Vector2(0));
    static void EndAd(const std::string& placement, AdResult result = AdResult::REWARD);
    int EventCount(const std::string& name) const;
    /// Waits for the praise that a win brings, and gives where it lies on the screen.
    Rect ShownPraise();
    /// The windows of the tallest, the usual and the widest shape of screen.
    static constexpr glm::ivec2 kWindows[] = {{540, 1260}, {540, 960}, {540, 720}};
};
