/*
 * Writes log lines under a common prefix. Every form ends in one of the two `Log` overloads or in
 * the unlabelled `LogError`, so the layout of a line is decided in those three places.
 */
#pragma once

#include <string>

#include "engine/base/log.h"

/// The services' lines in the log. The labelled error forms write at the plain level.
class MaravexLogger {
public:
    // The leading `::` is needed, since `Log` alone names this method inside the class. The
    // message goes in as an argument, so braces in it are not read as a format.
    static void Log(const std::string& message) { ::Log::Info("Maravex -> {}", message); }
    static void Log(const std::string& label, const std::string& message) {
        ::Log::Info("Maravex - {} -> {}", label, message);
    }
    static void LogError(const std::string& message) { ::Log::Error("Maravex -> {}", message); }
    static void LogError(const std::string& label, const std::string& message) { Log(label, message); }

    /// Tells a label from a format.
    struct Label {
        std::string text;
    };

    template <class... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        Log(fmt::format(format, std::forward<Args>(args)...));
    }
    // `Label{"Ads"}` with the format "{} units" and 3 gives "Maravex - Ads -> 3 units".
    template <class... Args>
    static void LogFormat(const Label& label, fmt::format_string<Args...> format, Args&&... args) {
        Log(label.text, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
        LogError(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogErrorFormat(const Label& label, fmt::format_string<Args...> format, Args&&... args) {
        LogError(label.text, fmt::format(format, std::forward<Args>(args)...));
    }
};
