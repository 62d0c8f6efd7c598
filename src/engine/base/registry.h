#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/events/event.h"

/// Look-up by name, for a layer that must find types and events of a later one without including it.
/// The game enters, before the boot scene loads:
///
///     Registry::Enter("Managers.MiniGameSystemManager").AddEvent("MiniGameStarted", <that static event>);
///     Registry::Enter("Managers.LevelManager").AddEvent("LevelSessionStarted", <that static event>);
///     Registry::Enter("Managers.LevelManager+SessionData");
namespace Registry {

/// What is known of one type. Entries last for the run.
class Type {
public:
    /// `event` must outlive the run, as a static one does.
    template <class... Args>
    Type& AddEvent(const std::string& name, Event<Args...>& event) {
        _events[name] = [&event](const Tracked& owner, Action handler) {
            event.SubscribeOnce(owner, [handler = std::move(handler)](Args...) { handler(); });
        };
        return *this;
    }
    Type& AddProperty(std::string name);

    bool HasProperty(const std::string& name) const { return _properties.contains(name); }
    /// Has `handler` called at the event's next raise, without its arguments. False when there is no such event.
    bool SubscribeOnce(const std::string& eventName, const Tracked& owner, Action handler) const;

private:
    std::map<std::string, std::function<void(const Tracked&, Action)>> _events;
    std::set<std::string> _properties;
};

/// The entry of this name, made if need be.
Type& Enter(const std::string& name);
/// Null when nothing was entered under this name.
const Type* Find(const std::string& name);

}  // namespace Registry
