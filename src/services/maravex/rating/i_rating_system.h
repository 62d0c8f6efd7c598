#pragma once

namespace Quillbrook::Maravex {

class IRatingSystem {
public:
    virtual ~IRatingSystem() = default;

    /// Asks for a rating. The review service decides whether the player sees anything.
    virtual void Rate() = 0;
    virtual void OpenRatePage() = 0;
};

}  // namespace Quillbrook::Maravex
