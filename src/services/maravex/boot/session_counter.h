#pragma once

#include <string>

#include "engine/events/event.h"

/// Counts the sessions and the days (UTC) on which there was one. A session begins at the start and on coming back
/// after a minute or more.
class SessionCounter {
public:
    static inline Event<> OnSessionCountChanged;

    static int SessionCount();
    static void SetSessionCount(int count);
    /// When a day was last counted, or "None".
    static std::string LastSessionDate();
    static void SetLastSessionDate(std::string date);
    /// The days after the first; gaps between them do not matter.
    static int ConsecutiveDayCount();
    static void SetConsecutiveDayCount(int count);

    static void DayCountCalculation();
    static void StartCounting();
    static void OnPauseStatusChanged(bool paused);
};
