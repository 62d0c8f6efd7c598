#pragma once

#include <map>
#include <string>
#include <vector>

/// Tokens, ad unit ids and hosts: a JSON object of sections, whose values are texts or lists of texts.
class ServiceSettings {
public:
    /// Reads `assets/config/services.json`.
    static ServiceSettings Shipped();
    /// A document of any other shape is a `FatalError`.
    explicit ServiceSettings(const std::string& document);

    /// `path` is "section.key". What is missing reads as empty.
    std::string Text(const std::string& path) const;
    std::vector<std::string> Texts(const std::string& path) const;

private:
    std::map<std::string, std::vector<std::string>> _values;
};
