#pragma once
// Data assets by resource name: "<root>/<name>.json", parsed once. Typed assets (any T with
// `static T FromJson(const JsonReader&)`) are built once and then handed out as the same live
// object on every access, so a change made through one reader is seen by all. A failed load is
// not remembered; asking again tries again (and fails again while the data is still wrong).
//
// Names come from data files, so they are checked (resource_name.h) and never leave the root.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "platform/assets/json_reader.h"

namespace dh {

class AssetLibrary {
  public:
    explicit AssetLibrary(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }
    // Whether the resource's file exists. Throws AssetError for a name that is not allowed.
    bool Exists(std::string_view resourceName) const;
    // The parsed file; the same reader on every call.
    const JsonReader& Json(std::string_view resourceName);

    template <class T>
    T& Get(std::string_view resourceName);

  private:
    struct Slot {
        virtual ~Slot() = default;
    };
    template <class T>
    struct TypedSlot final : Slot {
        explicit TypedSlot(T v) : value(std::move(v)) {}
        T value;
    };
    using Slots = std::map<std::string, std::unique_ptr<Slot>, std::less<>>;

    std::filesystem::path root_;
    std::map<std::string, JsonReader, std::less<>> json_;  // node-based: references stay valid
    std::unordered_map<std::type_index, Slots> typed_;
};

template <class T>
T& AssetLibrary::Get(std::string_view resourceName) {
    Slots& slots = typed_[std::type_index(typeid(T))];
    if (auto it = slots.find(resourceName); it != slots.end()) {
        return static_cast<TypedSlot<T>&>(*it->second).value;
    }
    auto slot = std::make_unique<TypedSlot<T>>(T::FromJson(Json(resourceName)));
    T& value = slot->value;
    slots.emplace(std::string(resourceName), std::move(slot));
    return value;
}

}  // namespace dh
