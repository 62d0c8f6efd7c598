/*
 * Keeps a per-run map from names to types, in which `Enter` makes a missing entry and `Find` does
 * not. The map never moves its entries, so references to them stay valid while more are entered.
 */
#include "engine/base/registry.h"

#include "engine/base/per_run.h"

namespace Registry {
namespace {

struct Entries {
    std::map<std::string, Type> types;
};

}  // namespace

Type& Type::AddProperty(std::string name) {
    _properties.insert(std::move(name));
    return *this;
}

bool Type::SubscribeOnce(const std::string& eventName, const Tracked& owner, Action handler) const {
    const auto found = _events.find(eventName);
    if (found == _events.end()) return false;
    found->second(owner, std::move(handler));
    return true;
}

Type& Enter(const std::string& name) {
    return PerRun<Entries>().types[name];
}

const Type* Find(const std::string& name) {
    const auto& types = PerRun<Entries>().types;
    const auto found = types.find(name);
    return found == types.end() ? nullptr : &found->second;
}

}  // namespace Registry
