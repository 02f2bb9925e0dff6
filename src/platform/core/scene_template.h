#pragma once
// A named way to create a fresh object tree. The builder creates the objects and components and
// wires references inside the new copy; World::Instantiate places the result and runs creation
// steps once the whole tree exists.

#include <functional>
#include <string>

namespace dh {

class SceneObject;
class World;

struct SceneTemplate {
    std::string name;
    std::function<SceneObject&(World&, SceneObject* parent)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace dh
