#pragma once

#include "platform/analytics/parameters.h"
#include "platform/views/system_view.h"

/// The dialogs of the local services. Each covers the game until it is answered, and answers once.
namespace Dialogs {

SceneObject& ShowConsent(std::function<void(bool accepted)> onAnswer);
/// Answers with 1 to 5 stars, or 0 for not now.
void ShowReview(std::function<void(int stars)> onAnswer);
/// Names on the left, values on the right.
void ShowList(const std::string& title, const TextMap& rows);

}  // namespace Dialogs
