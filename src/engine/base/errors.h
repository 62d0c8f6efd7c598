#pragma once

#include <stdexcept>

/// Something the program cannot go on without. It ends the run with this one line and exit status 2.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Logs an exception that escaped from game code.
void LogEscapedException(const std::exception& error);

/// Runs a game callback. A fault in it is logged as an error and does not take the other callbacks down.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        LogEscapedException(error);
    }
}
