#pragma once

#include "services/maravex/rating/i_rating_system.h"

namespace Quillbrook::Maravex {

/// The facade of the services.
class Maravex {
public:
    /// Asking it for a rating does nothing until the services have booted.
    static IRatingSystem& RatingSystem();
};

}  // namespace Quillbrook::Maravex

using Quillbrook::Maravex::Maravex;
