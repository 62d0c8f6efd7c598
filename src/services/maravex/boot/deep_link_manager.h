#pragma once

#include <string>

/// Keeps the parameters of the first link of the run, such as `fiddlebox://open?{campaign},{summer}/{level},{12}`.
class DeepLinkManager {
public:
    static constexpr std::string_view kSchemePrefix = "fiddlebox://";

    /// The first one of a run reads the link that opened the application, or waits for one.
    DeepLinkManager();

    static void OnDeepLinkActivated(const std::string& url);
    /// Empty when there is no such parameter.
    static std::string GetDeepLinkParameter(const std::string& key);
};
