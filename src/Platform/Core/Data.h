#pragma once

// Checked reading and writing of data files (JSON) for any type with a field table (Fields.h). A reader names the
// file and the field of every fault it finds ("Configs/GameConfig.json: blockSize[2]: expected a number"), keeps
// the default of a faulty or missing field, and goes on; code further in trusts what was loaded.

#include <fmt/core.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Fields.h"
#include "Platform/Core/Math.h"

class DataValue;

/// Whether arrays and objects nest deeper than `limit` anywhere in a JSON text (brackets inside strings aside).
/// Files from outside are checked with it first, since parsing and writing very deep values recurse.
bool JsonNestsDeeperThan(std::string_view text, int limit);

/// A place in a parsed document, with its path for messages.
class DataCursor {
public:
    bool IsPresent() const { return _value != nullptr; }
    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    /// A member of an object (absent members give a cursor that is not present).
    DataCursor Member(std::string_view name) const;
    size_t Size() const;
    DataCursor Element(size_t index) const;
    /// The member names of an object, in file order.
    std::vector<std::string> Keys() const;
    const std::string& Path() const { return _path; }

    // Scalars: false (and an error logged against the path) when the value has another type.
    bool Get(bool& out) const;
    bool Get(int& out) const;
    bool Get(int64_t& out) const;
    bool Get(float& out) const;
    bool Get(double& out) const;
    bool Get(std::string& out) const;

    void Fault(std::string_view message) const;
    std::vector<std::string>& Faults() const { return *_faults; }

private:
    friend class DataDocument;
    friend class DataWriter;
    const DataValue* _value = nullptr;
    std::string _path;
    std::vector<std::string>* _faults = nullptr;
};

/// A parsed file. Parse faults and field faults are collected in `Faults()`, each naming the file.
class DataDocument {
public:
    DataDocument();
    ~DataDocument();
    DataDocument(DataDocument&&) noexcept;
    DataDocument& operator=(DataDocument&&) noexcept;

    /// Parses `text`; `name` is how faults refer to it. A text that is not JSON gives a document whose root is not
    /// present, and one fault.
    static DataDocument Parse(std::string_view text, std::string name);
    /// Reads an asset by relative path (Assets::ReadText); a missing file is a fault.
    static DataDocument LoadAsset(std::string_view relativePath);

    DataCursor Root() const;
    bool IsValid() const;
    const std::vector<std::string>& Faults() const { return _faults; }
    /// Logs every fault as an error; true when there were none.
    bool ReportFaults() const;

private:
    std::unique_ptr<DataValue> _root;
    std::string _name;
    mutable std::vector<std::string> _faults;
};

/// Builds a JSON document.
class DataWriter {
public:
    DataWriter();
    ~DataWriter();
    DataWriter(DataWriter&&) noexcept;
    /// A writer for a member of the object under construction (made an object when needed).
    DataWriter Member(std::string_view name);
    /// A writer for a new last element of the array under construction.
    DataWriter Append();
    void MakeArray();
    void MakeObject();
    void Set(bool value);
    void Set(int value);
    void Set(int64_t value);
    void Set(float value);
    void Set(double value);
    void Set(std::string_view value);
    void SetNull();
    /// The text: indented with `indent` spaces, or compact with -1.
    std::string Dump(int indent = -1) const;

private:
    explicit DataWriter(DataValue* target);
    std::unique_ptr<DataValue> _owned;
    DataValue* _target;
};

// Typed reading -----------------------------------------------------------------------------------------------------

template <class T>
bool ReadData(const DataCursor& at, T& out);

namespace data_detail {
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T>
struct IsStringMap<std::map<std::string, T>> : std::true_type {};

template <int N>
bool ReadVector(const DataCursor& at, glm::vec<N, float>& out) {
    if (at.IsArray() && at.Size() == N) {
        glm::vec<N, float> v;
        for (int i = 0; i < N; ++i)
            if (!at.Element(i).Get(v[i])) return false;
        out = v;
        return true;
    }
    if (at.IsObject()) {
        static constexpr const char* kAxes[] = {"x", "y", "z", "w"};
        glm::vec<N, float> v = out;
        for (int i = 0; i < N; ++i)
            if (auto m = at.Member(kAxes[i]); m.IsPresent() && !m.Get(v[i])) return false;
        out = v;
        return true;
    }
    at.Fault(fmt::format("expected {} numbers", N));
    return false;
}
}  // namespace data_detail

/// Reads one value: scalars, vectors of 2-4 floats (an array or an object of x, y, z, w), enums by name, arrays,
/// optionals, maps with text keys and types with a field table. Missing members of a table keep their defaults.
template <class T>
bool ReadData(const DataCursor& at, T& out) {
    using namespace data_detail;
    if (!at.IsPresent()) return false;
    if constexpr (std::is_same_v<T, Vec2>) {
        return ReadVector<2>(at, out);
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return ReadVector<3>(at, out);
    } else if constexpr (std::is_same_v<T, Vec4>) {
        return ReadVector<4>(at, out);
    } else if constexpr (NamedEnum<T>) {
        std::string name;
        if (!at.Get(name)) return false;
        const auto parsed = EnumParse<T>(name);
        if (!parsed) {
            at.Fault(fmt::format("\"{}\" is not one of its names", name));
            return false;
        }
        out = *parsed;
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!at.IsArray()) {
            at.Fault("expected an array");
            return false;
        }
        T items(at.Size());
        bool ok = true;
        for (size_t i = 0; i < items.size(); ++i) ok = ReadData(at.Element(i), items[i]) && ok;
        out = std::move(items);
        return ok;
    } else if constexpr (IsOptional<T>::value) {
        if (at.IsNull()) {
            out.reset();
            return true;
        }
        typename T::value_type value{};
        if (!ReadData(at, value)) return false;
        out = std::move(value);
        return true;
    } else if constexpr (IsStringMap<T>::value) {
        if (!at.IsObject()) {
            at.Fault("expected an object");
            return false;
        }
        bool ok = true;
        for (const auto& key : at.Keys()) ok = ReadData(at.Member(key), out[key]) && ok;
        return ok;
    } else if constexpr (HasNamedFields<T>) {
        if (!at.IsObject()) {
            at.Fault("expected an object");
            return false;
        }
        bool ok = true;
        ForEachField(out, [&](std::string_view name, auto& field) {
            if (auto member = at.Member(name); member.IsPresent()) ok = ReadData(member, field) && ok;
        });
        return ok;
    } else {
        return at.Get(out);
    }
}

/// Writes one value in the form ReadData reads.
template <class T>
void WriteData(DataWriter& to, const T& value);
template <class T>
void WriteData(DataWriter&& to, const T& value) {
    WriteData(to, value);
}

template <class T>
void WriteData(DataWriter& to, const T& value) {
    using namespace data_detail;
    if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>) {
        to.MakeArray();
        for (int i = 0; i < T::length(); ++i) to.Append().Set(value[i]);
    } else if constexpr (NamedEnum<T>) {
        to.Set(EnumName(value));
    } else if constexpr (IsVector<T>::value) {
        to.MakeArray();
        for (const auto& item : value) WriteData(to.Append(), item);
    } else if constexpr (IsOptional<T>::value) {
        if (value)
            WriteData(to, *value);
        else
            to.SetNull();
    } else if constexpr (IsStringMap<T>::value) {
        to.MakeObject();
        for (const auto& [key, item] : value) WriteData(to.Member(key), item);
    } else if constexpr (HasNamedFields<T>) {
        to.MakeObject();
        ForEachField(const_cast<T&>(value),
                     [&](std::string_view name, const auto& field) { WriteData(to.Member(name), field); });
    } else {
        to.Set(value);
    }
}
