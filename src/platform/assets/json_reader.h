#pragma once
// Read-only, typed access to one node of a parsed JSON asset. Every accessor either returns a valid
// value or throws AssetError naming the file and the full field path ("waves[2].enemies[0]"), so
// loaders never see a wrong type or a made-up default. Optional fields take their default
// explicitly at the call site (IntOr, ...); a present field of the wrong type is still an error.
//
// Objects keep their keys in file order (Keys()), which designers expect for lists of states etc.
// A reader keeps its parsed file alive, so readers may be copied and stored freely.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/math/vec.h"

namespace dh {

class JsonArray;

class JsonReader {
  public:
    // Parses a whole file's text. `file` is the name used in errors. Syntax errors, numbers beyond
    // double range (1e400) and keys given twice in one object (JSON would silently keep one of them)
    // throw AssetError; nothing else escapes.
    static JsonReader Parse(std::string_view text, std::string file);

    const std::string& File() const;
    // The field path of this node; empty for the file's root value.
    const std::string& Path() const { return path_; }
    // Escape hatch for shapes the typed accessors do not cover; prefer them, they report errors.
    const nlohmann::ordered_json& Raw() const { return *node_; }

    // --- This node is an object; fields by name. ---
    bool Has(std::string_view name) const;
    // Keys in file order.
    std::vector<std::string> Keys() const;
    // Rejects any key not listed, so a misspelt optional field cannot fall back to its default.
    void OnlyFields(std::initializer_list<std::string_view> allowed) const;

    std::int32_t Int(std::string_view name) const;
    float Float(std::string_view name) const;  // integers accepted
    bool Bool(std::string_view name) const;
    std::string String(std::string_view name) const;
    JsonReader Object(std::string_view name) const;
    JsonArray Array(std::string_view name) const;
    // Qualified: inside the class the bare names mean these member functions.
    dh::Vec3 Vec3(std::string_view name) const;    // [x, y, z]
    dh::Color Color(std::string_view name) const;  // [r, g, b, a], bytes 0..255
    // A string that is a valid resource name (see resource_name.h).
    std::string ResourceName(std::string_view name) const;

    std::int32_t IntInRange(std::string_view name, std::int32_t lo, std::int32_t hi) const;
    std::int32_t IntAtLeast(std::string_view name, std::int32_t lo) const;
    float FloatInRange(std::string_view name, float lo, float hi) const;
    float FloatAtLeast(std::string_view name, float lo) const;

    std::int32_t IntOr(std::string_view name, std::int32_t fallback) const;
    float FloatOr(std::string_view name, float fallback) const;
    bool BoolOr(std::string_view name, bool fallback) const;
    std::string StringOr(std::string_view name, std::string fallback) const;

    // The field itself (it must exist); for elements of arrays of scalars use the As* forms.
    JsonReader Field(std::string_view name) const;

    // Loaders' own checks: "<file>: <path>.<name>: <expected>" / "<file>: <path>: <expected>".
    [[noreturn]] void Fail(std::string_view name, std::string_view expected) const;
    [[noreturn]] void FailHere(std::string_view expected) const;

    // --- This node itself. ---
    std::int32_t AsInt() const;
    float AsFloat() const;
    bool AsBool() const;
    std::string AsString() const;
    JsonArray AsArray() const;
    dh::Vec3 AsVec3() const;
    dh::Color AsColor() const;
    std::int32_t AsIntInRange(std::int32_t lo, std::int32_t hi) const;
    float AsFloatInRange(float lo, float hi) const;

  private:
    friend class JsonArray;
    struct Document;

    JsonReader(std::shared_ptr<const Document> doc, const nlohmann::ordered_json* node, std::string path);

    // The field's node, or null when absent; throws if this node is not an object.
    const nlohmann::ordered_json* Find(std::string_view name) const;
    // The field, or "expected <what> (missing)".
    JsonReader Required(std::string_view name, std::string_view what) const;
    JsonReader Child(std::string_view name, const nlohmann::ordered_json* node) const;
    JsonReader Element(std::size_t index) const;
    std::string FieldPath(std::string_view name) const;
    // "expected <what> (found <this value>)".
    [[noreturn]] void FailFound(std::string_view what) const;

    std::shared_ptr<const Document> doc_;
    const nlohmann::ordered_json* node_;
    std::string path_;
};

// The elements of a JSON array, each a JsonReader whose path ends in "[index]".
class JsonArray {
  public:
    class Iterator {
      public:
        using iterator_category = std::input_iterator_tag;
        using value_type = JsonReader;
        using difference_type = std::ptrdiff_t;

        Iterator(const JsonArray* array, std::size_t index) : array_(array), index_(index) {}
        JsonReader operator*() const { return (*array_)[index_]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++index_;
            return old;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.index_ == b.index_; }

      private:
        const JsonArray* array_;
        std::size_t index_;
    };

    std::size_t Size() const;
    bool Empty() const { return Size() == 0; }
    // Index must be below Size() (std::out_of_range otherwise: a loader bug, not bad data).
    JsonReader operator[](std::size_t index) const;
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, Size()}; }
    // The array node itself, e.g. to Fail at it ("expected 2 to 5 waves").
    const JsonReader& Reader() const { return array_; }

  private:
    friend class JsonReader;
    explicit JsonArray(JsonReader array) : array_(std::move(array)) {}

    JsonReader array_;
};

}  // namespace dh
