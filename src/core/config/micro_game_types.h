#pragma once

/// The reward-game kinds. A level order writes each as its value plus 1.
enum class MicroGameTypes {
    SashimiCharacterRW,
    MysteryBox,
    Spinner,
    SashimiItemWithMoney,
    SashimiCharacterWithMoney,
    SashimiItemRW
};
