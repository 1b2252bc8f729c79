/*
 * Reads and writes JSON through nlohmann, which Data.h keeps out of sight behind the
 * forward-declared DataValue. For reading, DataDocument owns the parsed tree and a list of faults,
 * and Root hands out a cursor that points into both; Member and Element walk down from it,
 * extending the path that Fault puts before each message. For writing, a default-made DataWriter
 * owns a tree, and Member and Append give writers that point into it. Cursors and child writers
 * own nothing, so the document or first writer must outlive them.
 */
#include "Platform/Core/Data.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "Platform/Core/Assets.h"
#include "Platform/Core/Log.h"

class DataValue : public nlohmann::ordered_json {
public:
    using nlohmann::ordered_json::basic_json;
    DataValue(nlohmann::ordered_json&& j) : nlohmann::ordered_json(std::move(j)) {}
};

namespace {
const nlohmann::ordered_json& J(const DataValue* v) { return *v; }

// Deeper nesting than any of our files has is a damaged or hostile file.
constexpr int kMaxDepth = 64;

std::string Join(const std::string& path, std::string_view name) {
    return path.empty() ? std::string(name) : fmt::format("{}.{}", path, name);
}
}  // namespace

// One pass with a counter and no recursion, so the check itself copes with deep input. With a
// limit of 1, the text [[ counts to 2 and stops there.
bool JsonNestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string and expose its brackets to the count.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// DataCursor --------------------------------------------------------------------------------------------------------

bool DataCursor::IsNull() const { return _value && J(_value).is_null(); }
bool DataCursor::IsObject() const { return _value && J(_value).is_object(); }
bool DataCursor::IsArray() const { return _value && J(_value).is_array(); }

DataCursor DataCursor::Member(std::string_view name) const {
    DataCursor member;
    // Set even when the member is absent, so a fault raised on it still names the full path, such
    // as a.b.
    member._faults = _faults;
    member._path = Join(_path, name);
    if (IsObject()) {
        auto it = J(_value).find(name);
        if (it != J(_value).end()) member._value = static_cast<const DataValue*>(&*it);
    }
    return member;
}

size_t DataCursor::Size() const { return IsArray() || IsObject() ? J(_value).size() : 0; }

DataCursor DataCursor::Element(size_t index) const {
    DataCursor element;
    element._faults = _faults;
    element._path = fmt::format("{}[{}]", _path, index);
    if (IsArray() && index < J(_value).size()) element._value = static_cast<const DataValue*>(&J(_value)[index]);
    return element;
}

std::vector<std::string> DataCursor::Keys() const {
    std::vector<std::string> keys;
    if (IsObject())
        for (auto& [key, value] : J(_value).items()) keys.push_back(key);
    return keys;
}

// Can be const because it changes the document's list, not the cursor. A cursor made on its own
// has no list and drops the message.
void DataCursor::Fault(std::string_view message) const {
    if (_faults) _faults->push_back(fmt::format("{}: {}", _path.empty() ? "(top)" : _path, message));
}

namespace {
// An absent value returns false without a fault; a wrong one adds a fault. The output is written
// only on success, so the caller's default survives.
template <class T>
bool GetNumber(const DataCursor& at, const DataValue* v, T& out, bool integral) {
    if (!v) return false;
    const auto& j = J(v);
    // A whole number may be written as a float: 3.0 passes for an int, 3.5 does not.
    if (integral ? !(j.is_number_integer() || (j.is_number_float() && j.get<double>() == std::floor(j.get<double>())))
                 : !j.is_number()) {
        at.Fault(integral ? "expected a whole number" : "expected a number");
        return false;
    }
    if constexpr (std::is_integral_v<T>) {
        // Checked before the conversion: 3000000000 for an int faults here instead of being cut to
        // 32 bits.
        const double d = j.get<double>();
        if (d < double(std::numeric_limits<T>::min()) || d > double(std::numeric_limits<T>::max())) {
            at.Fault("number out of range");
            return false;
        }
        // Integers are read directly, since a double cannot hold every one above 2^53.
        out = j.is_number_integer() ? j.get<T>() : T(d);
    } else {
        out = j.get<T>();
    }
    return true;
}
}  // namespace

bool DataCursor::Get(bool& out) const {
    if (!_value) return false;
    if (!J(_value).is_boolean()) {
        Fault("expected true or false");
        return false;
    }
    out = J(_value).get<bool>();
    return true;
}
bool DataCursor::Get(int& out) const { return GetNumber(*this, _value, out, true); }
bool DataCursor::Get(int64_t& out) const { return GetNumber(*this, _value, out, true); }
bool DataCursor::Get(float& out) const { return GetNumber(*this, _value, out, false); }
bool DataCursor::Get(double& out) const { return GetNumber(*this, _value, out, false); }

bool DataCursor::Get(std::string& out) const {
    if (!_value) return false;
    if (!J(_value).is_string()) {
        Fault("expected a text");
        return false;
    }
    out = J(_value).get<std::string>();
    return true;
}

// DataDocument ------------------------------------------------------------------------------------------------------

DataDocument::DataDocument() = default;
// Defaulted here, not in the header, because unique_ptr can destroy a DataValue only where the
// type is complete.
DataDocument::~DataDocument() = default;
DataDocument::DataDocument(DataDocument&&) noexcept = default;
DataDocument& DataDocument::operator=(DataDocument&&) noexcept = default;

DataDocument DataDocument::Parse(std::string_view text, std::string name) {
    DataDocument document;
    document._name = std::move(name);
    if (JsonNestsDeeperThan(text, kMaxDepth)) {
        document._faults.push_back(fmt::format("nested deeper than {} levels", kMaxDepth));
        return document;
    }
    try {
        document._root = std::make_unique<DataValue>(nlohmann::ordered_json::parse(text));
    } catch (const nlohmann::json::exception& e) {
        document._faults.push_back(fmt::format("not valid JSON ({})", e.what()));
    }
    return document;
}

DataDocument DataDocument::LoadAsset(std::string_view relativePath) {
    auto text = Assets::ReadText(relativePath);
    if (!text) {
        DataDocument missing;
        missing._name = std::string(relativePath);
        missing._faults.push_back("the file is missing or unreadable");
        return missing;
    }
    return Parse(*text, std::string(relativePath));
}

// The cursor keeps the address of this document's fault list, so take it after any move of the
// document.
DataCursor DataDocument::Root() const {
    DataCursor root;
    root._value = _root.get();
    root._faults = &_faults;
    return root;
}

bool DataDocument::IsValid() const { return _root != nullptr; }

bool DataDocument::ReportFaults() const {
    for (const auto& fault : _faults) Log::Error("{}: {}", _name, fault);
    return _faults.empty();
}

// DataWriter --------------------------------------------------------------------------------------------------------

DataWriter::DataWriter() : _owned(std::make_unique<DataValue>()), _target(_owned.get()) {}
DataWriter::DataWriter(DataValue* target) : _target(target) {}
DataWriter::~DataWriter() = default;
// The tree lives on the heap, so _target and child writers still point at it after a move.
DataWriter::DataWriter(DataWriter&&) noexcept = default;

// Ordered objects keep their members in a vector, so adding a new one can move the others. Finish
// with one member's writer before asking for the next.
DataWriter DataWriter::Member(std::string_view name) {
    if (!_target->is_object()) *_target = nlohmann::ordered_json::object();
    return DataWriter(static_cast<DataValue*>(&(*_target)[std::string(name)]));
}

DataWriter DataWriter::Append() {
    if (!_target->is_array()) *_target = nlohmann::ordered_json::array();
    // Can reallocate the array in the same way, so writers for earlier elements must not be used
    // afterwards.
    _target->push_back(nullptr);
    return DataWriter(static_cast<DataValue*>(&_target->back()));
}

// Lets an empty list be written as [] and not as null; an array already there keeps its elements.
void DataWriter::MakeArray() {
    if (!_target->is_array()) *_target = nlohmann::ordered_json::array();
}
void DataWriter::MakeObject() {
    if (!_target->is_object()) *_target = nlohmann::ordered_json::object();
}
void DataWriter::Set(bool value) { *_target = value; }
void DataWriter::Set(int value) { *_target = value; }
void DataWriter::Set(int64_t value) { *_target = value; }
// The shortest text that reads back as the same float, so 1.98f is stored as 1.98 and not 1.9800000190734863.
void DataWriter::Set(float value) {
    // Stays 0 for infinity and NaN, which JSON cannot express.
    double shortest = 0;
    if (std::isfinite(value)) {
        const std::string text = fmt::format("{}", value);
        std::from_chars(text.data(), text.data() + text.size(), shortest);  // independent of the C locale
    }
    *_target = shortest;
}
void DataWriter::Set(double value) { *_target = value; }
void DataWriter::Set(std::string_view value) { *_target = std::string(value); }
void DataWriter::SetNull() { *_target = nullptr; }

std::string DataWriter::Dump(int indent) const { return _target->dump(indent); }
