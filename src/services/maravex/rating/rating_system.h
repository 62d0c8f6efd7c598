#pragma once

#include "engine/scene/component.h"
#include "services/maravex/rating/i_rating_system.h"

namespace Quillbrook::Maravex::Production {

/// Asks for a rating through the store's in-app review.
class RatingSystem final : public IRatingSystem {
public:
    /// A flow ends with `host`; without one, none begins.
    explicit RatingSystem(Handle<Component> host = {}) : _host(host) {}

    void Rate() override;
    void OpenRatePage() override;

private:
    Handle<Component> _host;
};

}  // namespace Quillbrook::Maravex::Production
