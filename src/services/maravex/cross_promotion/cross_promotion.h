/*
 * Declares the messages of a cross-promotion service, the interface through which an ad is
 * requested and its store page opened, and a development manager without ads. Outgoing actions
 * share their type and meta; a request adds a placement, and a click adds the same kinds of
 * identifiers that a fill response carries: request, strategy and campaign. Incoming responses
 * share a status and a request id, to which a fill or an error adds its own fields.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "services/maravex/config_records.h"

// A declaration is enough here, as textures are handled only through shared pointers; code that
// uses one needs the full type.
class Texture;

// The shape of advertising another game of the same publisher. Field names are those of the messages.
namespace Quillbrook::Maravex {

struct CrossPromotionActionMeta {
    std::string udid;
    std::string platform;
    std::string advertising_id;
    std::string bundle_id;
    std::int32_t session_id = 0;
    std::string sdk_version;
    std::string os_version;
    std::string device;
    std::string connection_type;
    std::string app_version;
    std::int32_t app_build = 0;
    std::string engine_version;
    std::int64_t client_ts = 0;

    // Replaces the three values given and leaves the rest, so one record can be filled once and
    // updated for each message.
    void SetValues(std::int32_t sessionId, std::string connectionType, std::int64_t clientTs) {
        session_id = sessionId;
        connection_type = std::move(connectionType);
        client_ts = clientTs;
    }
};

struct VersionedId {
    std::string id;
    std::string version;

    // Replaces both parts together, so that a version never stays beside another entry's id.
    void SetData(std::string newId, std::string newVersion) { *this = {std::move(newId), std::move(newVersion)}; }
};

using CrossPromotionActionStrategy = VersionedId;
using CrossPromotionActionCampaign = VersionedId;
using CrossPromotionResponseStrategy = VersionedId;

struct CrossPromotionActionData {
    std::string req_id;
    CrossPromotionActionStrategy strategy;
    CrossPromotionActionCampaign campaign;
};

struct CrossPromotionActionPlacement {
    std::string placement_type;
};

// The part common to outgoing messages. It is a plain value: copying a request or click into this
// type drops the placement or the data.
struct CrossPromotionAction {
    std::string type;
    CrossPromotionActionMeta meta;
};

struct CrossPromotionRequestAction : CrossPromotionAction {
    CrossPromotionActionPlacement placement;
};

struct CrossPromotionClickAction : CrossPromotionAction {
    CrossPromotionActionData data;
};

struct CrossPromotionResponseProject {
    std::string store_url;
    std::string bundle_id;
};

// Has a picture address besides its id and version, and so is a struct of its own, where the
// response's strategy is just a VersionedId.
struct CrossPromotionResponseCampaign {
    std::string id;
    std::string version;
    std::string image_url;
};

struct CrossPromotionResponse {
    std::string status;
    std::string req_id;
};

struct CrossPromotionFillResponse : CrossPromotionResponse {
    CrossPromotionResponseProject project;
    CrossPromotionResponseCampaign campaign;
    CrossPromotionResponseStrategy strategy;
};

struct CrossPromotionErrorResponse : CrossPromotionResponse {
    std::string code;
    std::string message;
};

struct CrossPromotionResult {
    std::shared_ptr<Texture> texture;
    CrossPromotionFillResponse response;
    bool showed = false;
};

class ICrossPromotionManager {
public:
    virtual ~ICrossPromotionManager() = default;

    /// `container` hosts the manager's routines.
    virtual void Initialize(Component& container, const CrossPromotionConfig& config) = 0;
    virtual void RequestAd(int session) = 0;
    virtual bool IsAdLoaded() const = 0;
    virtual bool IsAdShowed() const = 0;
    // The caller shares ownership, so the picture lives as long as it is held. It may be null, as
    // it is in the development manager.
    virtual std::shared_ptr<Texture> GetAdTexture() const = 0;
    virtual void ShowStorePage(int session) = 0;
};

namespace Development {

/// Never has an ad.
class CrossPromotionManager final : public ICrossPromotionManager {
public:
    // Declared in this class and not in the interface, so code that holds only an
    // ICrossPromotionManager cannot subscribe to these two events.
    Event<const std::shared_ptr<Texture>&> OnCrossPromotionLoaded;
    Event<> OnCrossPromotionFailed;

    void Initialize(Component&, const CrossPromotionConfig&) override {}
    void RequestAd(int session) override { Log("RequestAd -> session : " + std::to_string(session)); }
    bool IsAdLoaded() const override { return false; }
    bool IsAdShowed() const override { return false; }
    std::shared_ptr<Texture> GetAdTexture() const override { return nullptr; }
    void ShowStorePage(int session) override { Log("ShowStorePage -> session : " + std::to_string(session)); }
    // Discards the text, though the callers above still build it.
    void Log(const std::string&) {}
};

}  // namespace Development
}  // namespace Quillbrook::Maravex
