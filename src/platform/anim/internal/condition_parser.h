#pragma once
// Transition conditions are written as short expressions over parameters, which designers read
// at a glance: "Attack == 2", "Attack != 0", "MoveSpeed > 0.5", "Move", "!Move", "Hit".

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator_graph.h"

namespace dh {

// Letters, digits and '_' only, so a name can never be mistaken for part of an operator.
bool IsParameterName(std::string_view name);

struct ParsedCondition {
    TransitionCondition condition;
    std::string error;  // empty on success; otherwise what was expected
};

ParsedCondition ParseCondition(std::string_view text, const std::vector<AnimatorParameter>& parameters);

// The text in double quotes, for messages that name what was found.
std::string Quoted(std::string_view s);

}  // namespace dh
