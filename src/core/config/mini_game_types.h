#pragma once

/// The mini-game kinds, in the order of the game letters A to Q. Their names are stored and sent: never rename one.
enum class MiniGameTypes {
    SpinningSander,
    CleaningSander,
    MainHorizontalControl,
    JapanesePlane,
    PlasmaBall,
    ShredderMachineASMR,
    PopIt,
    SoapCutting,
    Squeezer,
    Slice,
    ZorbelSander,
    FidgetSpinner,
    ASMRExtraction,
    CrushingThings,
    ShredderMachineExtendedEdition,
    ExtendedSpinningSander,
    HotKnife
};
