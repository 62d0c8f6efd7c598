#include "platform/local/service_settings.h"

#include <nlohmann/json.hpp>

#include "engine/app/assets.h"
#include "engine/base/errors.h"
#include "platform/local/json_document.h"

ServiceSettings ServiceSettings::Shipped() {
    return ServiceSettings(Assets::Read("config/services.json"));
}

ServiceSettings::ServiceSettings(const std::string& document) {
    using Texts = std::vector<std::string>;
    using Object = std::map<std::string, nlohmann::json>;
    try {
        for (const auto& [section, entries] : JsonDocument::Read(document).get<Object>()) {
            for (const auto& [key, value] : entries.get<Object>()) {
                _values[section + '.' + key] = value.is_array() ? value.get<Texts>() : Texts{value.get<std::string>()};
            }
        }
    } catch (const nlohmann::json::exception& error) {
        throw FatalError(std::string("services.json is not valid: ") + error.what());
    } catch (const std::runtime_error& error) {
        throw FatalError(std::string("services.json ") + error.what());
    }
}

std::string ServiceSettings::Text(const std::string& path) const {
    const std::vector<std::string> texts = Texts(path);
    return texts.empty() ? "" : texts.front();
}

std::vector<std::string> ServiceSettings::Texts(const std::string& path) const {
    const auto found = _values.find(path);
    return found == _values.end() ? std::vector<std::string>{} : found->second;
}
