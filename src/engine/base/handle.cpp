#include "engine/base/handle.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct SlotTable {
    /// Slot 0 is never given out and never matches, so that a default id reads as dead.
    std::vector<std::uint32_t> generations{1};
    std::vector<std::uint32_t> free;
};

SlotTable& Slots() {
    // Never destroyed: static handles and events may still ask during exit.
    static SlotTable& table = *new SlotTable;
    return table;
}

}  // namespace

bool TrackingId::IsAlive() const {
    return Slots().generations[slot] == generation;
}

Tracked::Tracked() {
    SlotTable& table = Slots();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(1);
    }
    _id = {table.free.back(), table.generations[table.free.back()]};
    table.free.pop_back();
}

Tracked::~Tracked() {
    Retire();
}

void Tracked::Retire() {
    if (!_id.IsAlive()) return;
    ++Slots().generations[_id.slot];
    Slots().free.push_back(_id.slot);
}

void ThrowEmptyHandle(const char* function) {
    throw std::logic_error(std::string("empty handle in ") + function);
}
