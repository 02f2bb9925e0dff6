/*
 * Turns one line of condition text into a parameter index, a test and, for comparisons, an
 * operand, checked against the declared parameters. ParseCondition works left to right: an
 * optional '!', a name, then either nothing or an operator and a number. The parameter's type
 * settles which of these forms are accepted. Bad input is not thrown but returned as text in the
 * result's error, so callers must look at that before using the condition.
 */
#include "platform/anim/internal/condition_parser.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/float_chars.h"

namespace dh {
namespace {

// Plain ASCII ranges, so the answer does not depend on the locale and bytes of multi-byte
// characters are refused.
bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

ParsedCondition Fail(std::string text) {
    ParsedCondition result;
    result.error = std::move(text);
    return result;
}

// What a condition on this parameter looks like, for error messages.
std::string FormsFor(const AnimatorParameter& p) {
    const std::string& n = p.name;
    switch (p.type) {
        case ParameterType::Bool:
            return Quoted(n) + " or " + Quoted("!" + n);
        case ParameterType::Trigger:
            return Quoted(n);
        case ParameterType::Int:
            return Quoted(n + " == 1") + ", " + Quoted(n + " != 1") + ", " + Quoted(n + " > 1") + " or " +
                   Quoted(n + " < 1");
        case ParameterType::Float:
            return Quoted(n + " > 0.5") + " or " + Quoted(n + " < 0.5");
    }
    return {};
}

std::string Expected(const AnimatorParameter& p, std::string_view text) {
    return "expected " + FormsFor(p) + " for " + std::string(ParameterTypeName(p.type)) + " parameter " +
           Quoted(p.name) + " (found " + Quoted(text) + ")";
}

}  // namespace

bool IsParameterName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!IsNameChar(c)) return false;
    return true;
}

ParsedCondition ParseCondition(std::string_view original, const std::vector<AnimatorParameter>& parameters) {
    std::string_view text = Trim(original);
    // One '!' is taken, and blanks may follow it: "! Move" reads like "!Move". In "!!Move" the
    // second '!' stays, the name comes out empty and parsing fails.
    bool negated = !text.empty() && text.front() == '!';
    if (negated) text = Trim(text.substr(1));

    std::size_t nameEnd = 0;
    while (nameEnd < text.size() && IsNameChar(text[nameEnd])) ++nameEnd;
    std::string_view name = text.substr(0, nameEnd);
    if (name.empty())
        return Fail(
            "expected a condition on a parameter, like \"Attack == 2\", \"Move\", \"!Move\" or \"Hit\" "
            "(found " +
            Quoted(original) + ")");

    // The scan does not stop at a match, so if a name is declared twice the later index wins.
    int index = -1;
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) index = static_cast<int>(i);
    if (index < 0)
        return Fail("expected a declared parameter (found unknown parameter " + Quoted(name) + ")");
    const AnimatorParameter& p = parameters[static_cast<std::size_t>(index)];

    ParsedCondition result;
    result.condition.parameter = static_cast<std::uint16_t>(index);
    std::string_view rest = Trim(text.substr(nameEnd));

    // A bare name is a whole condition for a Bool or a Trigger. A Trigger has no negated form, so
    // "!Hit" ends in the error, as does a bare Int or Float.
    if (rest.empty()) {
        if (p.type == ParameterType::Bool) {
            result.condition.test = negated ? ConditionTest::IsFalse : ConditionTest::IsTrue;
            return result;
        }
        if (p.type == ParameterType::Trigger && !negated) {
            result.condition.test = ConditionTest::TriggerSet;
            return result;
        }
        return Fail(Expected(p, original));
    }
    if (negated || p.type == ParameterType::Bool || p.type == ParameterType::Trigger)
        return Fail(Expected(p, original));

    // ">=" and "<=" are turned away below, rather than being read as '>' or '<' with an operand of
    // "= 2".
    ConditionTest test;
    std::size_t opLength = 1;
    if (rest.starts_with("==")) {
        test = ConditionTest::Equals;
        opLength = 2;
    } else if (rest.starts_with("!=")) {
        test = ConditionTest::NotEquals;
        opLength = 2;
    } else if (rest.starts_with(">") && !rest.starts_with(">=")) {
        test = ConditionTest::Greater;
    } else if (rest.starts_with("<") && !rest.starts_with("<=")) {
        test = ConditionTest::Less;
    } else {
        return Fail(Expected(p, original));
    }
    if (p.type == ParameterType::Float && (test == ConditionTest::Equals || test == ConditionTest::NotEquals))
        return Fail(Expected(p, original));

    // std::from_chars skips no leading blanks, so the operand has to be trimmed first.
    std::string_view operand = Trim(rest.substr(opLength));
    const char* first = operand.data();
    const char* last = operand.data() + operand.size();
    std::from_chars_result parsed{};
    if (p.type == ParameterType::Int)
        parsed = std::from_chars(first, last, result.condition.intOperand);
    else
        parsed = FloatFromChars(first, last, result.condition.floatOperand);
    // The number must use up the whole operand: for an Int, "2.5" stops at the '.' with ptr short
    // of last, so it is refused instead of being read as 2.
    if (operand.empty() || parsed.ec != std::errc() || parsed.ptr != last) return Fail(Expected(p, original));

    // Equality on a Float was refused above, so a test that is not Greater can only be Less here.
    if (p.type == ParameterType::Float)
        test = test == ConditionTest::Greater ? ConditionTest::FloatGreater : ConditionTest::FloatLess;
    result.condition.test = test;
    return result;
}

std::string Quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

}  // namespace dh
