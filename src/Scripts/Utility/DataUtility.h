#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "Kit/Configurations/GameConstants.h"
#include "Platform/Core/Data.h"
#include "Scripts/Utility/FinishedTask.h"

/// The JSON save file behind the player's progress: "Game Local Data.json" in the data folder (or any other name
/// given), one JSON object whose members are save keys. There is no cache: every load and every save reads the file.
///
/// Each member's value is a JSON string holding the value's own compact JSON text (the int 7 is "7", a text is its
/// quoted form, a record its object text with the fields of its table), so values are encoded twice. The file is
/// written indented by two blanks, members in the order they were first added; saving a key again replaces its
/// member in place. A member written by hand as a plain JSON value (the number 7, an object, a text) loads as well.
///
/// Values are anything the data readers and writers take (Data.h): bool, numbers, texts, vectors, enums with names,
/// arrays and types with a field table.
///
/// A load never fails towards its caller: no file, an empty or unreadable file, no such key, or a value that does not
/// fit gives the caller's default, silently, and the file is left alone. A save re-reads the file, sets its member and
/// writes the whole file atomically (Files::WriteAtomic), so a crash leaves the old file or the new one. A file that
/// does not parse is kept aside (Files::KeepAside) and the save starts a new object. Each failed attempt is logged,
/// and after three the save reports failure.
///
/// The "Async" variants finish before they return. Without a data folder (tests, tools) the files live in memory for
/// the run. Main thread only.
class DataUtility {
public:
    static constexpr int kSaveAttempts = 3;

    /// The value under `key` in the save file, or `defaultValue`.
    template <class T>
    static T Load(std::string_view key, T defaultValue) {
        return Load<T>(GameConstants::SAVE_FILE_NAME, key, std::move(defaultValue));
    }
    /// The same in the file named `fileName`.
    template <class T>
    static T Load(std::string_view fileName, std::string_view key, T defaultValue);

    /// Load under another name: hands back the value itself.
    template <class T>
    static T LoadAsync(std::string_view key, T defaultValue) {
        return Load<T>(key, std::move(defaultValue));
    }
    /// Load, except that an unreadable file, a file that is not a JSON object and a value that does not fit fault the
    /// task instead of giving the default; no file, an empty file or no such key give the default.
    template <class T>
    static FinishedTask<T> LoadAsync(std::string_view fileName, std::string_view key, T defaultValue);

    /// Stores `data` under `key` in the save file, in up to three attempts; false when all failed.
    template <class T>
    static bool Save(std::string_view key, const T& data) {
        return Save<T>(GameConstants::SAVE_FILE_NAME, key, data);
    }
    template <class T>
    static bool Save(std::string_view fileName, std::string_view key, const T& data) {
        return SetMember(fileName, key, ValueWriter<T>(data), kSaveAttempts, true, nullptr);
    }

    /// Save, done before it returns; the task is faulted, with the last failure, when every attempt failed.
    template <class T>
    static FinishedTask<> SaveAsync(std::string_view key, const T& data) {
        return SaveAsync<T>(GameConstants::SAVE_FILE_NAME, key, data);
    }
    template <class T>
    static FinishedTask<> SaveAsync(std::string_view fileName, std::string_view key, const T& data) {
        std::string failure;
        if (SetMember(fileName, key, ValueWriter<T>(data), kSaveAttempts, true, &failure))
            return FinishedTask<>::Succeeded();
        return FinishedTask<>::Faulted(std::move(failure));
    }

    /// Save in one attempt whose failure is not logged, for values whose save may simply be skipped.
    template <class T>
    static bool SaveWithReferenceLoopHandling(std::string_view key, const T& data) {
        return SaveWithReferenceLoopHandling<T>(GameConstants::SAVE_FILE_NAME, key, data);
    }
    template <class T>
    static bool SaveWithReferenceLoopHandling(std::string_view fileName, std::string_view key, const T& data) {
        return SetMember(fileName, key, ValueWriter<T>(data), 1, false, nullptr);
    }

    /// What TryLoad found under a key.
    enum class LoadResult {
        Value,       // the member, read into the value
        Missing,     // no file, an empty file or no such key
        Unreadable,  // the file is there but cannot be read, or is not a JSON object
        DoesNotFit,  // the member is there but is not a value of the type asked for
    };
    /// Reads `key` into `out` and says what it found; `out` changes only when the result is Value. For values that
    /// must not be replaced by a default when the file merely could not be read.
    template <class T>
    static LoadResult TryLoad(std::string_view key, T& out) {
        return TryLoad<T>(GameConstants::SAVE_FILE_NAME, key, out);
    }
    template <class T>
    static LoadResult TryLoad(std::string_view fileName, std::string_view key, T& out);

    /// Where a file lives: the data folder, "/", the name and ".json".
    static std::filesystem::path PathOf(std::string_view fileName);

private:
    enum class Lookup { Value, NoValue, Unreadable };
    struct Member {
        Lookup lookup = Lookup::NoValue;
        std::string text;  // the member's JSON text, or why the file could not be read
    };
    static Member FindMember(std::string_view fileName, std::string_view key);
    static bool SetMember(std::string_view fileName, std::string_view key, const std::function<std::string()>& value,
                          int attempts, bool logFailures, std::string* lastFailure);

    template <class T>
    static void CheckValueType() {
        // A pointer would be written through the bool overload; take a std::string for texts.
        static_assert(!std::is_pointer_v<T>, "store texts as std::string");
    }

    template <class T>
    static std::function<std::string()> ValueWriter(const T& data) {
        CheckValueType<T>();
        return [&data] {
            DataWriter writer;
            WriteData(writer, data);
            return writer.Dump();
        };
    }

    template <class T>
    static bool ReadValue(const std::string& text, T& out) {
        CheckValueType<T>();
        const DataDocument document = DataDocument::Parse(text, "save value");
        if constexpr (std::is_same_v<T, std::string>) {
            // A text written by hand without its own quotes is the text itself.
            if (!document.IsValid()) {
                out = text;
                return true;
            }
        }
        T value{};
        if (!ReadData(document.Root(), value)) return false;
        out = std::move(value);
        return true;
    }
};

template <class T>
T DataUtility::Load(std::string_view fileName, std::string_view key, T defaultValue) {
    const Member member = FindMember(fileName, key);
    T value{};
    if (member.lookup == Lookup::Value && ReadValue(member.text, value)) return value;
    return defaultValue;
}

template <class T>
FinishedTask<T> DataUtility::LoadAsync(std::string_view fileName, std::string_view key, T defaultValue) {
    const Member member = FindMember(fileName, key);
    switch (member.lookup) {
        case Lookup::NoValue: return FinishedTask<T>::Succeeded(std::move(defaultValue));
        case Lookup::Unreadable: return FinishedTask<T>::Faulted(member.text);
        case Lookup::Value: break;
    }
    T value{};
    if (!ReadValue(member.text, value))
        return FinishedTask<T>::Faulted("the value of \"" + std::string(key) + "\" does not fit its type");
    return FinishedTask<T>::Succeeded(std::move(value));
}

template <class T>
DataUtility::LoadResult DataUtility::TryLoad(std::string_view fileName, std::string_view key, T& out) {
    const Member member = FindMember(fileName, key);
    switch (member.lookup) {
        case Lookup::NoValue: return LoadResult::Missing;
        case Lookup::Unreadable: return LoadResult::Unreadable;
        case Lookup::Value: break;
    }
    return ReadValue(member.text, out) ? LoadResult::Value : LoadResult::DoesNotFit;
}
