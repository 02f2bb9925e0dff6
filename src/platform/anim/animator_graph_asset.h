#pragma once
// Graphs as data assets: the asset library holds each graph once, behind a shared pointer, so
// animators keep theirs alive however long the library lives.

#include <memory>
#include <string_view>

#include "platform/anim/animator_graph.h"

namespace dh {

class AssetLibrary;

struct AnimatorGraphAsset {
    std::shared_ptr<const AnimatorGraph> graph;
    static AnimatorGraphAsset FromJson(const JsonReader& reader);
};

// The graph of "<root>/<name>.json" ("anim/fighter"), loaded on first use.
std::shared_ptr<const AnimatorGraph> LoadAnimatorGraph(AssetLibrary& assets, std::string_view name);

}  // namespace dh
