/*
 * Lists the kinds of screen by which panels, popups, overlays and transitions are identified.
 */
#pragma once

enum class PanelTypes { GamePanel };

// The first value is also the default of a popup whose scene sets no type.
enum class PopupTypes {
    LevelEndPopup,
    /// The fail screen with a second chance.
    HeavenRewardedOptionPopup,
    LevelCompletePopup,
    CompanionPopup,
    /// The fail screen with a skip.
    HellRewardedOptionPopup,
    HeavenBonusRewardedPopup,
    HellBonusRewardedPopup
};

enum class OverlayTypes {
    Floating3DRewardedPrimaryMoneyOverlayUI,
    Floating3DRewardedKeyOverlayUI,
    KeySlotsRect3DOverlayUI,
    // While this one is open, the animated item popups are not offered.
    AndroidRateUsOverlayUI,
    MiniGameDescriptionOverlayUI,
    TutorialHandOverlayUI,
    Floating3DRewardedSecondaryMoneyOverlayUI,
    HeavenShopMetaOverlayUI,
    HellShopMetaOverlayUI
};

enum class TransitionParticleTypes {
    BubbleSplashParticles,
    GoldenKeyParticles,
    WaterShowerParticles,
    WaterSplashParticles,
    WaterSpreadParticles,
    WaterVortexParticles,
    CoinParticles,
    // Shown by both level popups after a win.
    HeavenParticles,
    HellParticles,
    AlphaTransition
};
