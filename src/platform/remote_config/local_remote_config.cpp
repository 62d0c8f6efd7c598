#include "platform/remote_config/local_remote_config.h"

#include <fstream>

#include "engine/app/application.h"
#include "engine/app/assets.h"
#include "engine/base/log.h"
#include "platform/local/later.h"

namespace {

constexpr std::size_t kMaxDocumentBytes = 1 << 20;

std::filesystem::path CachePath() {
    return Application::DataDirectory() / "remote_config_cache.json";
}

/// Written beside the cache and then renamed, so that a killed game keeps the old one whole. Returns why it could
/// not be; empty when it was.
std::string StoreCache(const std::string& document) {
    const std::filesystem::path draft = CachePath().concat(".new");
    std::ofstream file(draft, std::ios::binary);
    file << document;
    file.close();
    std::error_code error;
    if (!file) error = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
    if (file) std::filesystem::rename(draft, CachePath(), error);
    if (!error) return "";
    // A draft cut short by a full disk is of no use, and would hold on to the little room left.
    std::error_code ignored;
    std::filesystem::remove(draft, ignored);
    return (file ? CachePath() : draft).string() + ": " + error.message();
}

std::string WithQuery(std::string url, const AnalyticParameters& attributes) {
    for (const auto& [key, value] : attributes) {
        url += url.find('?') == std::string::npos ? '?' : '&';
        url += Web::Escape(key) + '=' + Web::Escape(ToText(value));
    }
    return url;
}

}  // namespace

std::unique_ptr<RemoteConfigSdk> RemoteConfigSdk::MakeLocal() {
    return std::make_unique<LocalRemoteConfig>();
}

LocalRemoteConfig::LocalRemoteConfig(std::string source)
    : _source(source.empty() ? Assets::Path("config/remote_config.json").string() : std::move(source)) {
    LoadCache();
}

void LocalRemoteConfig::LoadCache() {
    std::error_code error;
    if (!std::filesystem::is_regular_file(CachePath(), error)) return;
    std::ifstream file(CachePath(), std::ios::binary);
    try {
        _config = std::make_shared<RemoteValues>(std::string(std::istreambuf_iterator<char>(file), {}));
        _origin = Origin::Cached;
    } catch (const std::runtime_error& problem) {
        // Kept for a look, out of the way of the next start, which would stumble on it again.
        const std::filesystem::path aside = CachePath().concat(".damaged");
        std::filesystem::rename(CachePath(), aside, error);
        if (error) return Log::Warning("The cached remote configuration is ignored: {}", problem.what());
        Log::Warning("The cached remote configuration is set aside as {}: {}", aside.string(), problem.what());
    }
}

void LocalRemoteConfig::Fetch(const AnalyticParameters& userAttributes, const AnalyticParameters& appAttributes) {
    const auto onAnswer = [this](const Web::Response& response) { OnAnswer(response); };
    if (_source == kNoSource) {
        Later(*this, [this] { Fail(); });
    } else if (Web::IsWebAddress(_source)) {
        const std::string address = _source.substr(0, _source.find('#'));
        Web::Get(*this, {WithQuery(WithQuery(address, userAttributes), appAttributes), kMaxDocumentBytes}, onAnswer);
    } else {
        Web::GetFile(*this, _source, onAnswer, kMaxDocumentBytes);
    }
}

void LocalRemoteConfig::OnAnswer(const Web::Response& response) {
    try {
        if (!response.IsOk()) throw std::runtime_error(response.error);
        _config = std::make_shared<RemoteValues>(response.body);
    } catch (const std::runtime_error& error) {
        Log::Warning("The remote configuration was not fetched: {}", error.what());
        return Fail();
    }
    _origin = Origin::Remote;
    const std::string problem = StoreCache(response.body);
    // Told once, and again only after the cache was written in between.
    if (!problem.empty() && !std::exchange(_cacheFailing, true)) {
        Log::Warning("The remote configuration cannot be cached: {}", problem);
    }
    if (problem.empty()) _cacheFailing = false;
    FetchCompleted.Raise({_origin, RequestStatus::Success});
}

void LocalRemoteConfig::Fail() {
    FetchCompleted.Raise({_origin, RequestStatus::Failed});
}
