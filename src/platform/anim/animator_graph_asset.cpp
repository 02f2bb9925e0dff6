/*
 * Moves a parsed graph into shared const storage for the asset library, and hands out that pointer
 * instead of copying the graph.
 */
#include "platform/anim/animator_graph_asset.h"

#include "platform/assets/asset_library.h"

namespace dh {

AnimatorGraphAsset AnimatorGraphAsset::FromJson(const JsonReader& reader) {
    return {std::make_shared<const AnimatorGraph>(AnimatorGraph::FromJson(reader))};
}

std::shared_ptr<const AnimatorGraph> LoadAnimatorGraph(AssetLibrary& assets, std::string_view name) {
    return assets.Get<AnimatorGraphAsset>(name).graph;
}

}  // namespace dh
