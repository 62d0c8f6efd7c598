#pragma once

/// Turns the growing revenue estimate, in dollars, into a ladder of events, one for each step that it passes.
class FirebaseUserAnalytics {
public:
    /// The last step sent; kept across starts.
    static double LastSentEstLTV();

    static void SendEstLTVUpdatedEvents(double estLTV);
    /// Floors an estimate to the ladder.
    static double ProcessDouble(double value);
    /// The height of the step that follows `value`.
    static double IncreaseAmount(double value);
    static void SendAnalyticEstLTVEventAndUpdateLastSent(double value);
};
