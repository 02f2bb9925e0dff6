#pragma once
// Marks an arena object of the battle scene and carries its navigation data. When the arena
// starts (only the active one does: the level manager deactivates the others at creation), it
// hands its walkable area to the world's navigation, so the enemies' agents walk this arena.

#include <string>
#include <utility>

#include "platform/core/component.h"
#include "platform/nav/nav_area.h"

namespace dh {

class Arena : public Component {
  public:
    Arena(std::string layoutName, NavArea walkable)
        : layout_(std::move(layoutName)), walkable_(std::move(walkable)) {}

    void Start() override;

    // The layout resource it was built from, e.g. "arenas/courtyard".
    const std::string& layout() const { return layout_; }
    const NavArea& walkableArea() const { return walkable_; }

  private:
    std::string layout_;
    NavArea walkable_;
};

}  // namespace dh
