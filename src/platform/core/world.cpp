#include "platform/core/world.h"

#include <stdexcept>

#include "platform/log/log.h"

namespace dh {

World::World(Services services, uint64_t seed)
    : previousCurrent_(CurrentWorldKey()),
      log_(services.log),
      prefs_(services.prefs),
      assets_(services.assets),
      random_(seed) {
    time_.log_ = &log_;
    MakeCurrent();
}

World::~World() {
    routines_.DestroyAll();
    // Tear down without running further steps; handles stop resolving.
    tearingDown_ = true;
    for (auto& o : objects_)
        if (o->alive_) MarkDestroyed(*o);
    objects_.clear();
    // Hand the thread back to the world that was current before this one, if it still lives.
    if (CurrentWorldKey() == tables_.key) SetCurrentWorldKey(previousCurrent_);
}

World* World::Current() {
    WorldTables* tables = CurrentWorldTables();
    return tables ? &tables->world : nullptr;
}

const WorldTables& TablesOf(const World& world) {
    return world.tables();
}

void World::LogOnce(bool& said, const char* text) {
    if (said) return;
    said = true;
    log_.Error(text);
}

AssetLibrary& World::assets() {
    if (!assets_) throw std::logic_error("this world has no data assets");
    return *assets_;
}

}  // namespace dh
