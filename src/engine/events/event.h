#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/handle.h"

using Action = std::function<void()>;

/// Names one subscription of a lambda, so that it can be removed again.
enum class Subscription : std::uint64_t { None };

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    void Unsubscribe(Subscription subscription);
    /// Removes every handler of `owner`.
    void UnsubscribeAll(const Tracked& owner);
    void Clear() { _entries.clear(); }
    bool HasSubscribers() const;

protected:
    /// The bytes of a pointer to a member function; all zero for a lambda.
    using MethodKey = std::array<char, 2 * sizeof(void*)>;

    struct Entry {
        virtual ~Entry() = default;
        TrackingId owner;
        MethodKey method{};
        Subscription id{};
        bool once = false;
        bool spent = false;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof method <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    Subscription Add(std::shared_ptr<Entry> entry, const Tracked& owner, MethodKey method, bool once);
    void Remove(const Tracked& owner, MethodKey method);
    /// Whether `entry` is to be called now; a one-shot entry answers yes only once.
    static bool Claim(Entry& entry);

    Entries _entries;
};

/// A multicast event. A raise calls the handlers it had at that moment, in subscription order, skipping those whose
/// owner has gone. A handler may subscribe, unsubscribe, raise again or destroy the event.
template <class... Args>
class Event : public EventBase {
public:
    using Handler = std::function<void(Args...)>;

    Subscription Subscribe(const Tracked& owner, Handler handler) {
        return Add(Wrap(std::move(handler)), owner, {}, false);
    }

    /// Subscribes a member function of `owner`. Subscribing it twice calls it twice.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Subscription Subscribe(Owner& owner, Method method) {
        return Add(Bind(owner, method), owner, KeyOf(method), false);
    }

    /// As `Subscribe`, but the handler is removed just before its first call.
    Subscription SubscribeOnce(const Tracked& owner, Handler handler) {
        return Add(Wrap(std::move(handler)), owner, {}, true);
    }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Subscription SubscribeOnce(Owner& owner, Method method) {
        return Add(Bind(owner, method), owner, KeyOf(method), true);
    }

    using EventBase::Unsubscribe;

    /// Removes the latest subscription of this member function of `owner`, if there is one.
    template <class Method>
    void Unsubscribe(const Tracked& owner, Method method) {
        Remove(owner, KeyOf(method));
    }

    void Raise(Args... args) const {
        if (_entries.empty()) return;
        for (const std::shared_ptr<Entry>& entry : Entries(_entries)) {
            if (Claim(*entry)) static_cast<TypedEntry&>(*entry).handler(args...);
        }
    }

private:
    struct TypedEntry : Entry {
        Handler handler;
    };

    static std::shared_ptr<Entry> Wrap(Handler handler) {
        auto entry = std::make_shared<TypedEntry>();
        entry->handler = std::move(handler);
        return entry;
    }

    template <class Owner, class Method>
    static std::shared_ptr<Entry> Bind(Owner& owner, Method method) {
        return Wrap([&owner, method](Args... args) { (owner.*method)(args...); });
    }
};
