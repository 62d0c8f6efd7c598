/*
 * Gathers the pairs that touch in a step and compares them with those of the step before to choose
 * between enter, stay and exit. Collisions and trigger tests both append to the current list, in
 * whatever order they come. Delivery must follow them: it sorts the list, calls the hooks, and
 * keeps the list for the next comparison.
 */
#include "engine/physics/contacts.h"

#include "engine/base/errors.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/live_list.h"
#include "engine/scene/scene_object.h"

Contacts::Pair Contacts::MakePair(ColliderProxy& first, ColliderProxy& second) {
    // The collider enabled earlier comes first, so both argument orders give the same pair.
    // Serials 5 and 3 give the key 3 << 32 | 5.
    if (first.serial > second.serial) return MakePair(second, first);
    const auto side = [](ColliderProxy& proxy) {
        return Side{proxy.owner, &proxy, proxy.body, proxy.serial, proxy.revision};
    };
    return {std::uint64_t{first.serial} << 32 | second.serial, side(first), side(second)};
}

// A binary search, so the pairs must already be sorted by key.
const Contacts::Pair* Contacts::Find(const std::vector<Pair>& pairs, std::uint64_t key) {
    const auto found = std::ranges::lower_bound(pairs, key, {}, &Pair::key);
    return found != pairs.end() && found->key == key ? &*found : nullptr;
}

bool Contacts::Holds(const std::vector<Pair>& pairs, const Pair& pair) {
    const Pair* found = Find(pairs, pair.key);
    // If a collider switches between trigger and solid during a touch, the old contact exits and a
    // new one enters.
    return found && found->touching && found->isTrigger == pair.isTrigger;
}

void Contacts::AddCollision(ColliderProxy& first, ColliderProxy& second, Vector3 point, Vector3 normal) {
    Pair& pair = _current.emplace_back(MakePair(first, second));
    // The pair may have swapped the two, and the normal has to turn with them.
    const float sign = pair.first.proxy == &first ? 1 : -1;
    pair.isTrigger = false;
    pair.point = point;
    pair.normal = normal * sign;
}

void Contacts::TestTrigger(ColliderProxy& first, ColliderProxy& second) {
    Pair& pair = _current.emplace_back(MakePair(first, second));
    const Pair* old = Find(_previous, pair.key);
    // Equal revisions mean that neither shape nor pose has changed, so the last answer still
    // holds, whether it was a touch or a miss.
    const bool unchanged = old && old->isTrigger && old->first.revision == pair.first.revision &&
                           old->second.revision == pair.second.revision;
    pair.touching = unchanged ? old->touching
                              : ShapesOverlap(first.shape->Bullet(), first.pose, second.shape->Bullet(), second.pose);
}

void Contacts::FindTriggers() {
    _sweep = LiveList<ColliderProxy>::All();
    // NaN has no place in an order, so such bounds must go before the sort.
    std::erase_if(_sweep, [](const ColliderProxy* proxy) { return !proxy->shape || std::isnan(proxy->bounds.min.x); });
    if (std::ranges::none_of(_sweep, [](const ColliderProxy* proxy) { return proxy->owner.IsTrigger; })) return;
    std::ranges::sort(_sweep, {}, [](const ColliderProxy* proxy) { return proxy->bounds.min.x; });
    for (std::size_t i = 0; i < _sweep.size(); ++i) {
        ColliderProxy& first = *_sweep[i];
        // The list is sorted by left edge, so the first one beyond this right edge ends the
        // search. If this one spans 0 to 2, a neighbour starting at 1.5 is examined, and one at
        // 2.1 stops the loop.
        for (std::size_t j = i + 1; j < _sweep.size() && _sweep[j]->bounds.min.x <= first.bounds.max.x; ++j) {
            ColliderProxy& second = *_sweep[j];
            // The same body on both sides, or none on either, reports nothing.
            if (first.body == second.body || !(first.owner.IsTrigger || second.owner.IsTrigger)) continue;
            if (first.BoundsTouch(second.bounds) && first.MayTouch(second)) TestTrigger(first, second);
        }
    }
}

void Contacts::Notify(SceneObject& object, const Collision& collision, bool isTrigger, Phase phase) {
    static constexpr std::array kTriggerHooks{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                              &Component::OnTriggerExit};
    static constexpr std::array kCollisionHooks{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                                &Component::OnCollisionExit};
    // By index: a callback may add components, and none is removed before the end of the frame.
    const std::size_t count = object.Components().size();
    for (std::size_t i = 0; i < count && object.IsActiveInHierarchy(); ++i) {
        Component& component = *object.Components()[i];
        Guarded([&] {
            if (isTrigger) {
                (component.*kTriggerHooks[static_cast<int>(phase)])(collision.other);
            } else {
                (component.*kCollisionHooks[static_cast<int>(phase)])(collision);
            }
        });
    }
}

void Contacts::Notify(const Pair& pair, Phase phase) {
    // Once begun, a contact reaches both sides, even if the first switches a collider off.
    if (!pair.first.IsCurrent() || !pair.second.IsCurrent()) return;
    const auto tell = [&](const Side& side, const Side& other, float sign) {
        const Collision collision{*other.collider, pair.point, pair.normal * sign};
        SceneObject& object = side.collider->Object();
        Notify(object, collision, pair.isTrigger, phase);
        // The body's object hears of it too, but not twice when the collider sits on that same
        // object.
        if (side.body && &side.body->Object() != &object) Notify(side.body->Object(), collision, pair.isTrigger, phase);
    };
    tell(pair.first, pair.second, 1);
    tell(pair.second, pair.first, -1);
}

void Contacts::Deliver() {
    std::ranges::sort(_current, {}, &Pair::key);
    // Two colliders can be reported more than once in a step; one entry per key remains, so each
    // hook is called once. This works only on a sorted list.
    _current.erase(std::ranges::unique(_current, {}, &Pair::key).begin(), _current.end());
    // Exits go out before any enter or stay.
    for (const Pair& pair : _previous) {
        if (pair.touching && !Holds(_current, pair)) Notify(pair, Phase::Exit);
    }
    for (const Pair& pair : _current) {
        if (pair.touching) Notify(pair, Holds(_previous, pair) ? Phase::Stay : Phase::Enter);
    }
    // Misses are handed on as well, for the trigger test to reuse.
    std::swap(_previous, _current);
    _current.clear();
}
