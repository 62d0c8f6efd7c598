#pragma once

#include <optional>

#include "engine/base/per_run.h"
#include "platform/analytics/parameters.h"
#include "services/maravex/utilities/completion_event.h"

// Managers of services that the game does not use. They are the same in production and in development, and each
// flavour has its own state.
namespace Quillbrook::Maravex {

template <class Flavour>
class BasicNotificationManager {
public:
    static CompletionEvent& Initialized() { return PerRun<State>().initialized; }
    static bool IsInitialized() { return Initialized().HasHappened(); }
    static void Initialize() { Initialized().Raise(); }

private:
    struct State {
        CompletionEvent initialized{CompletionEvent::LateHandlers::Kept};
    };
};

template <class Flavour>
class BasicAuthManager {
public:
    /// Nobody ever signs in.
    static inline Event<const std::string&> AuthenticationResulted;
    static std::optional<std::string> User() { return std::nullopt; }

    static bool IsInited() { return PerRun<State>().inited; }
    static void Initialize() { PerRun<State>().inited = true; }

private:
    struct State {
        bool inited = false;
    };
};

class FirestoreManager {
public:
    /// Takes null for a document that could not be had.
    using Receiver = std::function<void(const AnalyticParameters*)>;

    static void Initialize() {}
    /// Never answers.
    static void GetDocumentFromFireStore(const std::string& /*collection*/, const std::string& /*document*/,
                                         const std::string& /*documentIdentifier*/,
                                         const Receiver& /*onValuesReceived*/, bool /*forceServer*/) {}
};

class FCMManager {
public:
    static void Initialize() {}
};

namespace Production {
using NotificationManager = BasicNotificationManager<struct Flavour>;
using FirebaseAuthManager = BasicAuthManager<struct Flavour>;
using Quillbrook::Maravex::FCMManager;
using Quillbrook::Maravex::FirestoreManager;
}  // namespace Production

namespace Development {
using NotificationManager = BasicNotificationManager<struct Flavour>;
using FirebaseAuthManager = BasicAuthManager<struct Flavour>;
using Quillbrook::Maravex::FCMManager;
using Quillbrook::Maravex::FirestoreManager;
}  // namespace Development

}  // namespace Quillbrook::Maravex
