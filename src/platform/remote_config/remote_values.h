#pragma once

#include <map>
#include <string>

#include "platform/analytics/parameters.h"

/// One remote configuration. A missing key reads as the default; so does a value of the wrong type, with a warning.
class RemoteValues {
public:
    /// No configuration: no values and no assignment identifier.
    RemoteValues() = default;
    /// Reads a flat JSON object; throws `std::runtime_error` for anything else, saying what is wrong and where.
    explicit RemoteValues(const std::string& document);

    /// What keeps `document` from being read, as the end of a sentence about it ("is cut off: ..."); empty when
    /// nothing does.
    static std::string Problem(const std::string& document);

    /// Tells one document from another; empty only when there is no configuration.
    const std::string& AssignmentId() const { return _assignmentId; }

    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    bool GetBool(const std::string& key, bool fallback) const;
    int GetInt(const std::string& key, int fallback) const;
    std::int64_t GetLong(const std::string& key, std::int64_t fallback) const;
    float GetFloat(const std::string& key, float fallback) const;

private:
    template <class T>
    T Read(const std::string& key, T fallback) const;

    std::string _assignmentId;
    std::map<std::string, AnalyticValue> _values;
};
