#pragma once

#include <fmt/core.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/scene/template.h"

/// A host's templates, one for each kind.
template <class Kind, class T>
class TemplateShelf {
public:
    /// The first template of a kind counts.
    void Add(Kind kind, Template<T> furnish) { _templates.emplace(kind, std::move(furnish)); }
    bool Has(Kind kind) const { return _templates.contains(kind); }

    T& Instantiate(Kind kind, SceneObject& parent) const {
        if (!Has(kind)) throw std::logic_error(fmt::format("there is no template for {}", EnumName(kind)));
        return ::Instantiate(_templates.at(kind), parent);
    }

    /// A copy to ask questions of. It is kept below an inactive child of `host`, so none of its hooks ever runs.
    T& Sample(Kind kind, SceneObject& host) {
        Handle<T>& sample = _samples[kind];
        if (!sample) sample = Instantiate(kind, host.AddChild("Sample").SetActive(false));
        return *sample;
    }

private:
    std::map<Kind, Template<T>> _templates;
    std::map<Kind, Handle<T>> _samples;
};

/// The entry for a mini-game's level number, going round the list. An empty list is an error.
template <class T>
const T& AtLevel(const std::vector<T>& levels, int levelIndex) {
    const int count = static_cast<int>(levels.size());
    if (count == 0) throw std::logic_error("the mini-game has no levels");
    return levels[(levelIndex % count + count) % count];
}
