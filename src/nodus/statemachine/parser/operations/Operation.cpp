/*
 * Turns an operation value into its name through a table indexed by the enumerator's number.
 */
#include "nodus/statemachine/parser/operations/Operation.h"

#include <array>

namespace Nodus::StateMachine {

std::string_view OperationName(Operation operation) {
    // The position is the key: entry 19 is "Assignment" because Operation::Assignment is 19.
    // Swapping or dropping a name still compiles but gives wrong or empty texts.
    static constexpr std::array<std::string_view, 36> names = {
        "Call",
        "CastToPOne",
        "CastToPZero",
        "CastToMOne",
        "CastToMZero",
        "CastToMPOne",
        "CastToPZeroOne",
        "CastToMOneZero",
        "CastToInt",
        "CastToFloat",
        "CastToAbs",
        "Decrement",
        "Increment",
        "Inversion",
        "Minus",
        "Plus",
        "Terminate",
        "Addition",
        "AdditionAssignment",
        "Assignment",
        "Divide",
        "DivideAssignment",
        "Multiply",
        "MultiplyAssignment",
        "Remainder",
        "RemainderAssignment",
        "Subtraction",
        "SubtractionAssignment",
        "And",
        "Equal",
        "Less",
        "LessOrEqual",
        "More",
        "MoreOrEqual",
        "NotEqual",
        "Or",
    };
    const auto index = static_cast<std::int32_t>(operation);
    // Checked while signed, because a negative value converted to size_t would become a huge
    // position.
    if (index < 0 || index >= static_cast<std::int32_t>(names.size())) return {};
    return names[static_cast<std::size_t>(index)];
}

} // namespace Nodus::StateMachine
