#pragma once

namespace UI::Panels {

/// How much of a show the in-game panel makes of a change of money.
enum class FeedbackType { None, SmallFeedback, LargeFeedback, SmallAndLargeFeedback };

}  // namespace UI::Panels

using UI::Panels::FeedbackType;
