/*
 * Keeps a world's pictures by name, creating the library on first request and counting changes for
 * whoever caches them.
 */
#include "platform/ui/picture_library.h"

#include <utility>

#include "platform/core/world.h"
#include "platform/ui/icons.h"

namespace dh {

PictureLibrary& PictureLibrary::Of(World& world) {
    if (auto* library = world.GetSystem<PictureLibrary>()) return *library;
    return world.AddSystem<PictureLibrary>();
}

PictureLibrary::PictureLibrary() {
    AddBuiltInIcons(*this);
}

void PictureLibrary::Add(std::string name, Picture picture) {
    pictures_.insert_or_assign(std::move(name), std::move(picture));
    // Counts replacements too, even by an equal picture.
    ++version_;
}

const Picture* PictureLibrary::Find(std::string_view name) const {
    // An empty name finds nothing, even if a picture was added under it.
    if (name.empty()) return nullptr;
    const auto it = pictures_.find(name);
    return it == pictures_.end() ? nullptr : &it->second;
}

}  // namespace dh
