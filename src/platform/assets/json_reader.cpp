/*
 * Reads typed values out of a parsed JSON document and turns every mismatch into an AssetError
 * that carries the file and field path. A reader is a shared document, a pointer to one node in it
 * and the path that led there. Named getters look the key up with Find or Required, wrap the node
 * in a child reader with a longer path, and leave type and range checks to the As methods. Those
 * report through FailFound, which adds a description of the value actually present.
 */
#include "platform/assets/json_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>

#include "platform/assets/asset_error.h"
#include "platform/assets/internal/json_document.h"
#include "platform/assets/resource_name.h"

namespace dh {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr float kFloatMax = std::numeric_limits<float>::max();
// Counted in bytes, not characters, so a cut can land inside a multi-byte character.
constexpr std::size_t kLongestQuotedString = 40;

std::string Quote(const std::string& text) {
    // Replace, not throw, on bytes a cut may have split in two.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The offending value as a designer would recognise it in the file.
std::string Describe(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array of " + std::to_string(value.size()) +
                   (value.size() == 1 ? " element" : " elements");
        case Json::value_t::string: {
            const auto& text = value.get_ref<const std::string&>();
            if (text.size() <= kLongestQuotedString) return Quote(text);
            // The dots go outside the closing quote, which shows that they are not part of the
            // value.
            return Quote(text.substr(0, kLongestQuotedString)) + "...";
        }
        default:
            // Booleans and numbers are left, and their JSON text is already what a reader of the
            // file expects.
            return value.dump();
    }
}

std::string FormatFloat(float value) {
    char buffer[32];
#ifdef __cpp_lib_to_chars
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the string is built from the end pointer it returns.
    return std::string(buffer, result.ptr);
#else
    // Standard libraries without floating-point to_chars (the WebAssembly one): the shortest
    // %g text that reads back as the same float.
    for (int digits = 1; digits < 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        // For 0.1f the first pass prints "0.1", which reads back equal and is returned. Nine
        // digits are enough for any float, so the last attempt needs no check.
        if (std::strtof(buffer, nullptr) == value) return buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    return buffer;
#endif
}

// An upper limit of kIntMax is taken to mean "no limit": (0, kIntMax) gives "an integer >= 0",
// while (1, 5) gives "an integer in 1..5".
std::string IntRangeText(std::int32_t lo, std::int32_t hi) {
    if (hi == kIntMax) return "an integer >= " + std::to_string(lo);
    return "an integer in " + std::to_string(lo) + ".." + std::to_string(hi);
}

std::string FloatRangeText(float lo, float hi) {
    if (hi >= kFloatMax) return "a number >= " + FormatFloat(lo);
    return "a number in " + FormatFloat(lo) + ".." + FormatFloat(hi);
}

// Integral numbers only; 3.0 counts (some tools write integers that way), 3.5 does not.
std::optional<double> IntegralValue(const Json& value) {
    // Unsigned has to be tested first, because is_number_integer is also true for unsigned values,
    // and a large one read as int64 would turn negative. Rounding of huge values in the double
    // does no harm, since callers only accept results within 32 bits.
    if (value.is_number_unsigned()) return static_cast<double>(value.get<std::uint64_t>());
    if (value.is_number_integer()) return static_cast<double>(value.get<std::int64_t>());
    if (value.is_number_float()) {
        double d = value.get<double>();
        if (std::trunc(d) == d) return d;
    }
    return std::nullopt;
}

}  // namespace

// The raw node pointer points into the document, so each reader holds a share of it to keep that
// node alive. An empty path marks the root.
JsonReader::JsonReader(std::shared_ptr<const Document> doc, const Json* node, std::string path)
    : doc_(std::move(doc)), node_(node), path_(std::move(path)) {}

const std::string& JsonReader::File() const {
    return doc_->file;
}

// Joins with a dot except at the root: "waves" under "levels[3]" becomes "levels[3].waves".
std::string JsonReader::FieldPath(std::string_view name) const {
    return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
}

JsonReader JsonReader::Child(std::string_view name, const Json* node) const {
    return JsonReader(doc_, node, FieldPath(name));
}

// Does no type or bounds check; callers must have made sure that the node is an array and that
// index is below its size.
JsonReader JsonReader::Element(std::size_t index) const {
    return JsonReader(doc_, &(*node_)[index], path_ + "[" + std::to_string(index) + "]");
}

// Blames the named field below this node, which need not exist, so it also serves for missing
// keys. FailHere blames this node itself.
void JsonReader::Fail(std::string_view name, std::string_view expected) const {
    throw AssetError(File(), FieldPath(name), std::string(expected));
}

void JsonReader::FailHere(std::string_view expected) const {
    throw AssetError(File(), path_.empty() ? "(root)" : path_, std::string(expected));
}

// Does not return: the As methods go on to use the value right after calling it, with no return of
// their own.
void JsonReader::FailFound(std::string_view what) const {
    FailHere("expected " + std::string(what) + " (found " + Describe(*node_) + ")");
}

// --- Fields ---

const Json* JsonReader::Find(std::string_view name) const {
    // A parent of the wrong type is an error, not a missing field, so Has and the getters with a
    // fallback throw here too. A key whose value is null counts as present.
    if (!node_->is_object()) FailFound("an object");
    auto it = node_->find(name);
    return it == node_->end() ? nullptr : &*it;
}

// The wanted form is passed in so that a missing field gets a message as helpful as a wrong one.
JsonReader JsonReader::Required(std::string_view name, std::string_view what) const {
    const Json* node = Find(name);
    if (node == nullptr) Fail(name, "expected " + std::string(what) + " (missing)");
    return Child(name, node);
}

JsonReader JsonReader::Field(std::string_view name) const {
    return Required(name, "a value");
}

bool JsonReader::Has(std::string_view name) const {
    return Find(name) != nullptr;
}

// The document is an ordered_json, so keys come out in the order they have in the file.
std::vector<std::string> JsonReader::Keys() const {
    if (!node_->is_object()) FailFound("an object");
    std::vector<std::string> keys;
    keys.reserve(node_->size());
    for (const auto& item : node_->items()) keys.push_back(item.key());
    return keys;
}

// Stops at the first key that is not in the list, and puts that key in the error's path.
void JsonReader::OnlyFields(std::initializer_list<std::string_view> allowed) const {
    for (const std::string& key : Keys()) {
        if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
        std::string list;
        for (std::string_view name : allowed) list += (list.empty() ? "" : ", ") + std::string(name);
        Fail(key, "unknown field (expected one of: " + list + ")");
    }
}

std::int32_t JsonReader::Int(std::string_view name) const {
    return Required(name, "an integer").AsInt();
}
float JsonReader::Float(std::string_view name) const {
    return Required(name, "a number").AsFloat();
}
bool JsonReader::Bool(std::string_view name) const {
    return Required(name, "true or false").AsBool();
}
std::string JsonReader::String(std::string_view name) const {
    return Required(name, "a string").AsString();
}
JsonArray JsonReader::Array(std::string_view name) const {
    return Required(name, "an array").AsArray();
}
dh::Vec3 JsonReader::Vec3(std::string_view name) const {
    return Required(name, "[x, y, z]").AsVec3();
}
dh::Color JsonReader::Color(std::string_view name) const {
    return Required(name, "[r, g, b, a]").AsColor();
}

// Checked here so that the error appears when the object is asked for, not at the first lookup
// inside it.
JsonReader JsonReader::Object(std::string_view name) const {
    JsonReader field = Required(name, "an object");
    if (!field.node_->is_object()) field.FailFound("an object");
    return field;
}

// A value that is not a string fails in AsString; a string that breaks the naming rule is reported
// with the rule itself.
std::string JsonReader::ResourceName(std::string_view name) const {
    JsonReader field = Required(name, kResourceNameRule);
    std::string value = field.AsString();
    if (!IsValidResourceName(value)) field.FailFound(kResourceNameRule);
    return value;
}

std::int32_t JsonReader::IntInRange(std::string_view name, std::int32_t lo, std::int32_t hi) const {
    return Required(name, IntRangeText(lo, hi)).AsIntInRange(lo, hi);
}
std::int32_t JsonReader::IntAtLeast(std::string_view name, std::int32_t lo) const {
    // Passing kIntMax keeps the 32-bit check in place and selects the ">=" wording for errors.
    return IntInRange(name, lo, kIntMax);
}
float JsonReader::FloatInRange(std::string_view name, float lo, float hi) const {
    return Required(name, FloatRangeText(lo, hi)).AsFloatInRange(lo, hi);
}
float JsonReader::FloatAtLeast(std::string_view name, float lo) const {
    return FloatInRange(name, lo, kFloatMax);
}

// The fallback covers an absent key alone and is returned unchecked. A value that is present but
// wrong, null included, still throws.
std::int32_t JsonReader::IntOr(std::string_view name, std::int32_t fallback) const {
    const Json* node = Find(name);
    return node ? Child(name, node).AsInt() : fallback;
}
float JsonReader::FloatOr(std::string_view name, float fallback) const {
    const Json* node = Find(name);
    return node ? Child(name, node).AsFloat() : fallback;
}
bool JsonReader::BoolOr(std::string_view name, bool fallback) const {
    const Json* node = Find(name);
    return node ? Child(name, node).AsBool() : fallback;
}
std::string JsonReader::StringOr(std::string_view name, std::string fallback) const {
    const Json* node = Find(name);
    return node ? Child(name, node).AsString() : fallback;
}

// --- This node ---

std::int32_t JsonReader::AsInt() const {
    std::optional<double> value = IntegralValue(*node_);
    if (!value) FailFound("an integer");
    // Compared as doubles before the cast, because converting an out-of-range double to an integer
    // is undefined. Both limits are exact in a double, so 2147483647 passes and 2147483648 fails.
    if (*value < kIntMin || *value > kIntMax) FailFound("an integer in -2147483648..2147483647");
    return static_cast<std::int32_t>(*value);
}

float JsonReader::AsFloat() const {
    if (!node_->is_number()) FailFound("a number");
    double value = node_->get<double>();
    // A value such as 1e39 fits a double but not a float, so it has to be caught before narrowing.
    if (std::fabs(value) > kFloatMax) FailFound("a number within float range");
    return static_cast<float>(value);
}

bool JsonReader::AsBool() const {
    if (!node_->is_boolean()) FailFound("true or false");
    return node_->get<bool>();
}

std::string JsonReader::AsString() const {
    if (!node_->is_string()) FailFound("a string");
    return node_->get<std::string>();
}

JsonArray JsonReader::AsArray() const {
    if (!node_->is_array()) FailFound("an array");
    return JsonArray(*this);
}

dh::Vec3 JsonReader::AsVec3() const {
    if (!node_->is_array() || node_->size() != 3) FailFound("[x, y, z] (an array of 3 numbers)");
    // Braced lists are evaluated left to right, so with several bad elements the first one is
    // reported, for example as "position[0]".
    return {Element(0).AsFloat(), Element(1).AsFloat(), Element(2).AsFloat()};
}

dh::Color JsonReader::AsColor() const {
    if (!node_->is_array() || node_->size() != 4) FailFound("[r, g, b, a] (an array of 4 bytes 0..255)");
    // Each channel is checked under its own path, so 256 in the third place is reported at "[2]".
    // The order of function arguments is not fixed, so with two bad channels either may be named.
    return dh::Color::FromBytes(Element(0).AsIntInRange(0, 255), Element(1).AsIntInRange(0, 255),
                                Element(2).AsIntInRange(0, 255), Element(3).AsIntInRange(0, 255));
}

std::int32_t JsonReader::AsIntInRange(std::int32_t lo, std::int32_t hi) const {
    std::optional<double> value = IntegralValue(*node_);
    // One message serves both a wrong type and a value out of range. The bounds are 32-bit
    // themselves, so whatever passes can be cast.
    if (!value || *value < lo || *value > hi) FailFound(IntRangeText(lo, hi));
    return static_cast<std::int32_t>(*value);
}

float JsonReader::AsFloatInRange(float lo, float hi) const {
    if (!node_->is_number()) FailFound(FloatRangeText(lo, hi));
    double value = node_->get<double>();
    // Tested before narrowing, so with kFloatMax as the upper bound a value like 1e39 is refused
    // rather than cast.
    if (value < lo || value > hi) FailFound(FloatRangeText(lo, hi));
    return static_cast<float>(value);
}

// --- JsonArray ---

std::size_t JsonArray::Size() const {
    return array_.node_->size();
}

JsonReader JsonArray::operator[](std::size_t index) const {
    // A bad index is the calling code's mistake, not bad content, so it raises std::out_of_range
    // instead of AssetError. The check also meets Element's precondition.
    if (index >= Size()) throw std::out_of_range("JsonArray index " + std::to_string(index));
    return array_.Element(index);
}

}  // namespace dh
