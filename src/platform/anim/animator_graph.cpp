/*
 * Turns JSON text into a graph and finds its parts by name. Parse only wraps the text in a reader;
 * FromJson builds the graph from it. The Find methods return positions in the graph's lists, which
 * animators keep in place of names.
 */
#include "platform/anim/animator_graph.h"

#include <cstddef>
#include <utility>

#include "platform/assets/json_reader.h"

namespace dh {
namespace {

// Matches exact bytes and returns the first hit: among "speed" and "jump", "jump" gives 1 and
// "Jump" gives -1.
template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

std::string_view ParameterTypeName(ParameterType type) {
    switch (type) {
        case ParameterType::Int:
            return "int";
        case ParameterType::Float:
            return "float";
        case ParameterType::Bool:
            return "bool";
        case ParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

int AnimatorLayer::FindState(std::string_view stateName) const {
    return IndexByName(states, stateName);
}

AnimatorGraph AnimatorGraph::Parse(std::string_view jsonText, std::string file) {
    return FromJson(JsonReader::Parse(jsonText, std::move(file)));
}

int AnimatorGraph::FindParameter(std::string_view name) const {
    return IndexByName(parameters_, name);
}

int AnimatorGraph::FindLayer(std::string_view name) const {
    return IndexByName(layers_, name);
}

// Callback names are plain strings without a `name` member, so IndexByName does not fit them.
int AnimatorGraph::FindCallback(std::string_view name) const {
    for (std::size_t i = 0; i < callbackNames_.size(); ++i)
        if (callbackNames_[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace dh
