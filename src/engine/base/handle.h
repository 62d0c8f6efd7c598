#pragma once

#include <concepts>
#include <cstdint>

/// Identifies one `Tracked` for good: the slot may be reused, the generation never is.
struct TrackingId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    /// Whether the thing it names still exists.
    bool IsAlive() const;
    bool operator==(const TrackingId&) const = default;
};

/// Base of everything that can be held by a `Handle` or own a subscription or tween.
class Tracked {
public:
    Tracked();
    ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    TrackingId Id() const { return _id; }

protected:
    /// Empties all handles ahead of the destructors, so that nothing reaches a half-destroyed object.
    void Retire();

private:
    TrackingId _id;
};

[[noreturn]] void ThrowEmptyHandle(const char* function);

/// A reference that reads as empty once its target is destroyed. `T` may be incomplete where it is declared.
/// Using an empty handle throws; the frame loop logs that as an error and carries on with the next callback.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _id(target ? target->Id() : TrackingId{}) {}
    Handle(T& target) : _target(&target), _id(target.Id()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

    /// The target, or null when there is none or it has gone.
    T* Get() const { return _id.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _id.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_id.IsAlive()) ThrowEmptyHandle(__PRETTY_FUNCTION__);
        return *_target;
    }
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    TrackingId _id;
};
