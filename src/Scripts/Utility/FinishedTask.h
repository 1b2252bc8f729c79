#pragma once

#include <optional>
#include <string>
#include <utility>

/// The outcome of work that has already finished when it is handed back: its value, or why it failed. Calls named
/// "Async" in the save file finish before they return, so a caller that would wait for them reads this at once, and
/// one that fires and forgets may drop it.
template <class T = void>
class FinishedTask {
public:
    static FinishedTask Succeeded(T value) {
        FinishedTask task;
        task._value = std::move(value);
        return task;
    }
    static FinishedTask Faulted(std::string failure) {
        FinishedTask task;
        task._failure = std::move(failure);
        return task;
    }

    /// Whether the work failed; Failure() then says why.
    bool IsFaulted() const { return !_value.has_value(); }
    const std::string& Failure() const { return _failure; }
    /// The value of work that succeeded (only then).
    const T& Result() const { return *_value; }

private:
    std::optional<T> _value;
    std::string _failure;
};

/// Finished work without a value.
template <>
class FinishedTask<void> {
public:
    static FinishedTask Succeeded() { return FinishedTask(); }
    static FinishedTask Faulted(std::string failure) {
        FinishedTask task;
        task._faulted = true;
        task._failure = std::move(failure);
        return task;
    }

    bool IsFaulted() const { return _faulted; }
    const std::string& Failure() const { return _failure; }

private:
    bool _faulted = false;
    std::string _failure;
};
