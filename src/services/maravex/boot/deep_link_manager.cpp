/*
 * Takes the parameters out of one deep link and keeps them for the run. The first manager
 * constructed either parses the link that opened the application or subscribes for the next one;
 * GetDeepLinkParameter then answers from the shared per-run state, whichever manager did the
 * reading.
 */
#include "services/maravex/boot/deep_link_manager.h"

#include <map>

#include "engine/app/application.h"
#include "engine/base/per_run.h"
#include "services/maravex/utilities/strings.h"

namespace {

// Also the owner of the subscription, which therefore does not hang on the lifetime of a manager.
struct State : Tracked {
    bool inited = false;
    std::map<std::string, std::string> deepLinkParameters;
};

}  // namespace

DeepLinkManager::DeepLinkManager() {
    State& state = PerRun<State>();
    if (std::exchange(state.inited, true)) return;
    if (Application::DeepLink().empty()) {
        Application::DeepLinkActivated.Subscribe(state, &OnDeepLinkActivated);
    } else {
        OnDeepLinkActivated(Application::DeepLink());
    }
}

void DeepLinkManager::OnDeepLinkActivated(const std::string& url) {
    using Quillbrook::Maravex::Strings::Split;
    using Quillbrook::Maravex::Strings::Trim;
    State& state = PerRun<State>();
    // Done before the link is examined, so even a link with another scheme or without parameters
    // ends the wait.
    Application::DeepLinkActivated.UnsubscribeAll(state);
    const std::vector<std::string> sections = Split(url, "?");
    if (!url.starts_with(kSchemePrefix) || sections.size() < 2) return;
    // "{level},{12}" splits at the comma and loses its braces, giving level = 12. A part without a
    // comma or a repeated key ends the reading; the pairs before it are kept, and the first value
    // of a key stands.
    for (const std::string& part : Split(sections[1], "/")) {
        const std::vector<std::string> pair = Split(part, ",");
        if (pair.size() < 2 || !state.deepLinkParameters.emplace(Trim(pair[0], "{}"), Trim(pair[1], "{}")).second)
            return;
    }
}

std::string DeepLinkManager::GetDeepLinkParameter(const std::string& key) {
    const auto& parameters = PerRun<State>().deepLinkParameters;
    const auto found = parameters.find(key);
    return found == parameters.end() ? "" : found->second;
}
