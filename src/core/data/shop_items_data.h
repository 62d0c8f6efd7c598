#pragma once

#include <vector>

namespace ShopMeta {

/// Stored as its digit.
enum class UICardState {
    Locked,
    Unlocked,
    /// Bought with money; the epic upgrade is on offer.
    Rewarded,
    Complete
};

using UICardStates = std::vector<UICardState>;

}  // namespace ShopMeta

/// The saved state of the two card shops. Every setter stores at once.
class ShopItemsData {
public:
    static constexpr const char* HEAVENUICARDSTATESKEY = "__HEAVENUICARDSTATESKEY__";
    static constexpr const char* HELLUICARDSTATESKEY = "__HELLUICARDSTATESKEY__";
    static constexpr const char* HEAVENOPENEDBEFOREKEY = "__HEAVENOPENEDBEFOREKEY__";
    static constexpr const char* HELLOPENEDBEFOREKEY = "__HELLOPENEDBEFOREKEY__";

    /// A character that is no state reads as `Locked`.
    void LoadFromStorage();

    /// In card order; cards beyond the end are locked.
    const ShopMeta::UICardStates& HeavenUICardStates() const { return _heavenUICardStates; }
    const ShopMeta::UICardStates& HellUICardStates() const { return _hellUICardStates; }
    void SetHeavenUICardStates(ShopMeta::UICardStates states);
    void SetHellUICardStates(ShopMeta::UICardStates states);

    bool HeavenOpenedBefore() const;
    bool HellOpenedBefore() const;
    void SetHeavenOpenedBefore(bool opened);
    void SetHellOpenedBefore(bool opened);

private:
    ShopMeta::UICardStates _heavenUICardStates;
    ShopMeta::UICardStates _hellUICardStates;
};
