/*
 * Keeps a material's colours and textures in two lists of name and value pairs, searched from the
 * front by exact name. Setters overwrite a match in place or append, so a name occurs at most once
 * per list and entries stay in the order they were first set.
 */
#include "platform/render/material.h"

namespace dh {
namespace {

template <class V>
auto FindEntry(std::vector<std::pair<std::string, V>>& list, std::string_view property) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->first == property) return it;
    return list.end();
}

template <class V>
auto FindEntry(const std::vector<std::pair<std::string, V>>& list, std::string_view property) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->first == property) return it;
    return list.end();
}

}  // namespace

void Material::SetColor(std::string_view property, Color value) {
    if (auto it = FindEntry(colors_, property); it != colors_.end())
        it->second = value;
    else
        colors_.emplace_back(std::string(property), value);
}

std::optional<Color> Material::FindColor(std::string_view property) const {
    if (auto it = FindEntry(colors_, property); it != colors_.end()) return it->second;
    return std::nullopt;
}

void Material::SetTexture(std::string_view property, std::string_view texture) {
    // An empty texture name is stored rather than removed: the entry stays in textures(), while
    // GetTexture gives "" just as for a property never set.
    if (auto it = FindEntry(textures_, property); it != textures_.end())
        it->second.assign(texture);
    else
        textures_.emplace_back(std::string(property), std::string(texture));
}

const std::string& Material::GetTexture(std::string_view property) const {
    // Static, so the reference returned for a missing property stays valid after the call.
    static const std::string kNone;
    if (auto it = FindEntry(textures_, property); it != textures_.end()) return it->second;
    return kNone;
}

}  // namespace dh
