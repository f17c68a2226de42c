#pragma once

#include "nodus/base/Param.h"
#include "nodus/statemachine/parser/SmProgramTemplate.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Nodus::StateMachine {

// Compiler of the expression language of machine actions. A text becomes a
// template of flat operator lists whose operands are still names, literals and
// references to earlier results; typing happens when a template is bound.
// Positions in failures count UTF-16 code units from the start of the text.
class Parser {
public:
    // Classes of the pieces of a text, used as a set of flags.
    enum class ElementType : std::int64_t {
        None = 0,
        Const = 0x4002,
        Name = 0x4004,
        Offset = 0x4008,
        Method = 0x4010,
        ConstBool = 0x4202,
        ConstInt = 0x4402,
        ConstFloat = 0x4802,
        Parameter = 0x4E0E,
        Operator = 0x20,
        InBool = 0x40,
        InInt = 0x80,
        InFloat = 0x100,
        OutBool = 0x200,
        OutInt = 0x400,
        OutFloat = 0x800,
        Unary = 0x1000,
        Binary = 0x2000,
        Value = 0x4000,
        Appropriation = 0x8000,
        Comparison = 0x10000,

        UnknownPlus = 0x20DA0,
        UnknownMinus = 0x40DA0,
        Plus = 0x21DA0,
        Minus = 0x41DA0,
        Inversion = 0x81260,
        Increment = 0x1094A0,
        Decrement = 0x2094A0,
        Addition = 0x22DA0,
        Subtraction = 0x42DA0,
        Multiply = 0x402DA0,
        Divide = 0x802DA0,
        Remainder = 0x1002DA0,
        Assignment = 0x200AFE0,
        AdditionAssignment = 0x400ADA0,
        SubtractionAssignment = 0x800ADA0,
        MultiplyAssignment = 0x1000ADA0,
        DivideAssignment = 0x2000ADA0,
        RemainderAssignment = 0x4000ADA0,
        More = 0x800123A0,
        Less = 0x1000123A0,
        MoreOrEqual = 0x2000123A0,
        LessOrEqual = 0x4000123A0,
        Equal = 0x8000123E0,
        NotEqual = 0x10000123E0,
        And = 0x2000012260,
        Or = 0x4000012260,
        LeftParenthesis = 0x8000004020,
        RightParenthesis = 0x10000004020,
        CastToInt = 0x20000001520,
        CastToFloat = 0x400000018A0,
        CastToPOne = 0x80000001920,
        CastToPZero = 0x100000001920,
        CastToMOne = 0x200000001920,
        CastToMZero = 0x400000001920,
        CastToMPOne = 0x800000001920,
        CastToMOneZero = 0x1000000001920,
        Sign = CastToMOneZero,
        CastToPZeroOne = 0x2000000001920,
        CastToAbs = 0x4000000001DA0,
        Call = 0x10000000001020,
    };

    // And: the element has every bit of the filter. Or: every bit of the
    // element lies inside the filter.
    enum class TypeFilter : std::int32_t {
        And = 0,
        Or = 1,
    };

    // One piece of the text while it is compiled: an index range into the
    // whole text and what the piece turned out to be.
    struct Element {
        Element() = default;
        Element(std::int32_t begin, std::int32_t end) : Begin(begin), End(end) {}

        std::int32_t Begin = 0;
        std::int32_t End = 0;
        Parser::ElementType ElementType = Parser::ElementType::None;
        Nodus::Param Param;
        std::string Name;
        std::int32_t Offset = 0;

        std::int32_t Count() const { return End - Begin; }
        std::string ToString() const;
    };

    Parser() = delete;

    // The template of one text (UTF-8), or an exception: SmException for the
    // language's own failures, Exception with the range's failure nested for a
    // part of a conditional form, other Nodus exceptions for a literal that
    // does not fit and an operator that lacks operands.
    static SmProgramTemplate Parsing(std::string_view sources);
    static SmProgramTemplate Parsing(std::u16string_view sources);

    // The marks "?" and ":" of the conditional forms, -1 when absent.
    static void FindCondition(std::u16string_view sources, std::int32_t& beginTrue, std::int32_t& beginEnd);
    static SmProgramTemplate ParsingIf(std::u16string_view sources, std::int32_t beginTrue);
    static SmProgramTemplate ParsingIfElse(std::u16string_view sources, std::int32_t beginTrue,
                                           std::int32_t beginFalse);
    // The range [begin, end) of the text as one operator list.
    static SmOpList Parsing(std::u16string_view sources, std::int32_t begin, std::int32_t end);

    static void SpaceBreak(std::u16string_view sources, std::int32_t begin, std::int32_t end,
                           std::vector<Element>& elements);
    static void ValidationPlusMinus(std::u16string_view sources, const std::vector<Element>& elements);
    static void OperationsBreak(std::u16string_view sources, std::vector<Element>& elements);
    static void ParseValues(std::u16string_view sources, std::vector<Element>& elements);
    static void ParseNames(std::u16string_view sources, std::vector<Element>& elements);
    static void ValidationEmpty(const std::vector<Element>& elements);
    static void ValidationName(const std::vector<Element>& elements);
    static void ValidationParenthesis(std::u16string_view sources, const std::vector<Element>& elements);
    static void MethodsDefinition(std::vector<Element>& elements);
    static void DefinitionPlusMinus(std::vector<Element>& elements);
    static void ValidationOfSkippedOperators(const std::vector<Element>& elements);
    static void ValidationRepetitiveOperators(const std::vector<Element>& elements);
    static void ValidationOperatorBeforeClosingParenthesis(const std::vector<Element>& elements);
    static void ValidationBinaryOperation(const std::vector<Element>& elements);
    static std::vector<Element> ToReversePolishNotation(const std::vector<Element>& elements);
    static SmOpList ToListOperation(const std::vector<Element>& elements);
    static std::unique_ptr<SmIParam> ToSmValue(const Element& element);

    // The element just before index if it matches the filter, else null.
    static const Element* PrevElement(std::size_t index, ElementType filter, TypeFilter typeFilter,
                                      const std::vector<Element>& elements);
    // The first index from index on whose element matches; the count if none does.
    static std::size_t NextNodeJmp(std::size_t index, ElementType filter, TypeFilter typeFilter,
                                   const std::vector<Element>& elements);
    static bool Check(const Element& element, ElementType filter, TypeFilter typeFilter);

    // The spellings in the order they are cut out of a piece: longest first.
    static const std::vector<std::u16string_view>& SupportedOperations();
    // Priority of an operator in the reverse Polish conversion.
    static std::int32_t Priority(ElementType type);
    // The member's name ("Addition"); for a combination without a name, its number.
    static std::string ToString(ElementType type);

    // Developer aid: one line describing the pieces, on the standard output.
    static void DebugPrint(std::u16string_view sources, const std::vector<Element>& elements);
};

} // namespace Nodus::StateMachine
