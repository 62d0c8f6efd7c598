/*
 * Keeps the list of handlers behind an event. `Raise` walks a copy of the list and asks `Claim`
 * before each call, so entries can be added or removed here meanwhile.
 */
#include "engine/events/event.h"

#include <algorithm>

void EventBase::Unsubscribe(Subscription subscription) {
    std::erase_if(_entries, [&](const auto& entry) { return entry->id == subscription; });
}

void EventBase::UnsubscribeAll(const Tracked& owner) {
    std::erase_if(_entries, [&](const auto& entry) { return entry->owner == owner.Id(); });
}

bool EventBase::HasSubscribers() const {
    return std::ranges::any_of(_entries, [](const auto& entry) { return !entry->spent && entry->owner.IsAlive(); });
}

Subscription EventBase::Add(std::shared_ptr<Entry> entry, const Tracked& owner, MethodKey method, bool once) {
    static std::uint64_t lastId = 0;
    // Spent and orphaned entries stay in the list, passed over, until the next subscription sweeps
    // them out.
    std::erase_if(_entries, [](const auto& old) { return old->spent || !old->owner.IsAlive(); });
    entry->owner = owner.Id();
    entry->method = method;
    // Counted from 1 across all events, so an id never equals `None`.
    entry->id = Subscription{++lastId};
    entry->once = once;
    return _entries.emplace_back(std::move(entry))->id;
}

void EventBase::Remove(const Tracked& owner, MethodKey method) {
    const auto latest = std::find_if(_entries.rbegin(), _entries.rend(), [&](const auto& entry) {
        return !entry->spent && entry->owner == owner.Id() && entry->method == method;
    });
    if (latest != _entries.rend()) _entries.erase(std::next(latest).base());
}

bool EventBase::Claim(Entry& entry) {
    if (entry.spent || !entry.owner.IsAlive()) return false;
    // Marked before the call, so a one-shot handler that raises the event again is not called
    // twice.
    entry.spent = entry.once;
    return true;
}
