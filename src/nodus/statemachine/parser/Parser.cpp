/*
 * Compiles expression text into a SmProgramTemplate with one operation list, or with two or three
 * when the text has the form condition ? a or condition ? a : b. The whole-text overloads of
 * Parsing split at '?' and ':', and the ranged overload compiles each part. That one cuts its
 * range into Elements, gives them types, checks the sequence, reorders it to reverse Polish
 * notation and builds operations that refer to earlier results by index. The steps share one
 * vector of Elements and rely on types set by the steps before them, so their order matters. A
 * SmException can carry one or two positions, which the ranged overload turns into message text.
 */
#include "nodus/statemachine/parser/Parser.h"

#include "nodus/base/ConversionParam.h"
#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionBytes.h"
#include "nodus/conversion/ConversionNumbers.h"
#include "nodus/statemachine/SmException.h"
#include "nodus/statemachine/parser/operations/binary/BinaryOperations.h"
#include "nodus/statemachine/parser/operations/compare/CompareOperations.h"
#include "nodus/statemachine/parser/operations/unary/UnaryOperations.h"

#include <algorithm>
#include <array>
#include <exception>
#include <iostream>
#include <limits>
#include <optional>
#include <utility>

namespace Nodus::StateMachine {

namespace {

using ElementType = Parser::ElementType;
using Element = Parser::Element;
using TypeFilter = Parser::TypeFilter;

constexpr std::int64_t Bits(ElementType type) {
    return static_cast<std::int64_t>(type);
}

// True only when every bit of the mask is set; sharing just some of them is not enough.
bool Has(const Element& element, ElementType bits) {
    return (Bits(element.ElementType) & Bits(bits)) == Bits(bits);
}

// Takes the bytes from ToByteArray in pairs, low byte first: 0x41 0x00 becomes u'A'. ToUtf8 undoes
// this, so both must keep the same byte order.
std::u16string ToUtf16(std::string_view text) {
    const std::vector<std::uint8_t> bytes = Conversion::ToByteArray(text);
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    }
    return units;
}

std::string ToUtf8(std::u16string_view units) {
    std::vector<std::uint8_t> bytes(units.size() * 2);
    for (std::size_t i = 0; i < units.size(); ++i) {
        bytes[2 * i] = static_cast<std::uint8_t>(units[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<std::uint8_t>(units[i] >> 8);
    }
    return Conversion::ToString(std::span<const std::uint8_t>(bytes));
}

// [begin, end) of the text, clipped to it.
std::u16string_view Range(std::u16string_view sources, std::int32_t begin, std::int32_t end) {
    const auto size = static_cast<std::int64_t>(sources.size());
    const std::int64_t from = std::clamp<std::int64_t>(begin, 0, size);
    // The end is clamped from the clipped begin upwards, so the length can't go negative: for a
    // size of 5, the range 3 to 9 gives 3 to 5, and 4 to 2 gives an empty view at 4.
    const std::int64_t to = std::clamp<std::int64_t>(end, from, size);
    return sources.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
}

std::u16string_view Text(std::u16string_view sources, const Element& element) {
    return Range(sources, element.Begin, element.End);
}

// The white space of the language's "missing or blank" test.
bool IsWhiteSpace(char16_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

bool IsNullOrWhiteSpace(std::u16string_view text) {
    for (const char16_t c : text) {
        if (!IsWhiteSpace(c)) return false;
    }
    return true;
}

// The only character SpaceBreak splits at. A tab counts as white space for the blank test but
// stays inside its element.
constexpr char16_t Blank = u' ';

// One row of the operator table: the exact text and the type an element gets for it. Plus and
// minus start as UnknownPlus and UnknownMinus, because the text alone does not tell a sign from a
// binary operator.
struct Spelling {
    std::u16string_view Text;
    ElementType Type;
};

// Every spelling but "(sign)", which is cut out of texts and then has no operator.
constexpr std::array<Spelling, 34> Operators = {{
    {u"+", ElementType::UnknownPlus},
    {u"-", ElementType::UnknownMinus},
    {u"!", ElementType::Inversion},
    {u"++", ElementType::Increment},
    {u"--", ElementType::Decrement},
    {u"*", ElementType::Multiply},
    {u"/", ElementType::Divide},
    {u"%", ElementType::Remainder},
    {u"=", ElementType::Assignment},
    {u"+=", ElementType::AdditionAssignment},
    {u"-=", ElementType::SubtractionAssignment},
    {u"*=", ElementType::MultiplyAssignment},
    {u"/=", ElementType::DivideAssignment},
    {u"%=", ElementType::RemainderAssignment},
    {u">", ElementType::More},
    {u"<", ElementType::Less},
    {u">=", ElementType::MoreOrEqual},
    {u"<=", ElementType::LessOrEqual},
    {u"==", ElementType::Equal},
    {u"!=", ElementType::NotEqual},
    {u"&&", ElementType::And},
    {u"||", ElementType::Or},
    {u"(", ElementType::LeftParenthesis},
    {u")", ElementType::RightParenthesis},
    {u"(int)", ElementType::CastToInt},
    {u"(float)", ElementType::CastToFloat},
    {u"(pone)", ElementType::CastToPOne},
    {u"(pzero)", ElementType::CastToPZero},
    {u"(mone)", ElementType::CastToMOne},
    {u"(mzero)", ElementType::CastToMZero},
    {u"(mpone)", ElementType::CastToMPOne},
    {u"(monezero)", ElementType::CastToMOneZero},
    {u"(pzeroone)", ElementType::CastToPZeroOne},
    {u"(abs)", ElementType::CastToAbs},
}};

// Only exact spellings match. Apart from "(sign)", each entry of SupportedOperations needs a row
// in the table, or a text containing it ends in this exception.
ElementType OperatorOf(std::u16string_view spelling) {
    for (const Spelling& s : Operators) {
        if (s.Text == spelling) return s.Type;
    }
    throw KeyNotFoundException("no operator is spelt " + ToUtf8(spelling));
}

std::string DecimalText(std::int64_t value) {
    return Conversion::ToString(value);
}

std::int32_t Length(std::u16string_view sources) {
    if (sources.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() - 1)) {
        throw ArgumentOutOfRangeException("expression text is too long");
    }
    return static_cast<std::int32_t>(sources.size());
}

bool IsOperand(const Element& element) {
    return element.ElementType != ElementType::None && !Has(element, ElementType::Operator);
}

// Takes over the operand and hands it to the operation. A sign must be resolved to Plus or Minus
// before it gets here, as UnknownPlus and UnknownMinus fall to the default. A new unary operator
// needs a case here, besides its entries in the operator table, SupportedOperations, Priority and
// ToString.
std::unique_ptr<BaseOp> MakeUnary(ElementType type, std::unique_ptr<SmIParam> val) {
    switch (type) {
    case ElementType::Plus:
        return std::make_unique<StateMachine::Plus>(std::move(val));
    case ElementType::Minus:
        return std::make_unique<StateMachine::Minus>(std::move(val));
    case ElementType::Inversion:
        return std::make_unique<StateMachine::Inversion>(std::move(val));
    case ElementType::Increment:
        return std::make_unique<StateMachine::Increment>(std::move(val));
    case ElementType::Decrement:
        return std::make_unique<StateMachine::Decrement>(std::move(val));
    case ElementType::CastToInt:
        return std::make_unique<StateMachine::CastToInt>(std::move(val));
    case ElementType::CastToFloat:
        return std::make_unique<StateMachine::CastToFloat>(std::move(val));
    case ElementType::CastToPOne:
        return std::make_unique<StateMachine::CastToPOne>(std::move(val));
    case ElementType::CastToPZero:
        return std::make_unique<StateMachine::CastToPZero>(std::move(val));
    case ElementType::CastToMOne:
        return std::make_unique<StateMachine::CastToMOne>(std::move(val));
    case ElementType::CastToMZero:
        return std::make_unique<StateMachine::CastToMZero>(std::move(val));
    case ElementType::CastToMPOne:
        return std::make_unique<StateMachine::CastToMPOne>(std::move(val));
    case ElementType::CastToMOneZero:
        return std::make_unique<StateMachine::CastToMOneZero>(std::move(val));
    case ElementType::CastToPZeroOne:
        return std::make_unique<StateMachine::CastToPZeroOne>(std::move(val));
    case ElementType::CastToAbs:
        return std::make_unique<StateMachine::CastToAbs>(std::move(val));
    case ElementType::Call:
        return std::make_unique<StateMachine::Call>(std::move(val));
    default:
        throw SmException("critical error");
    }
}

// Takes over both operands; l is the one that stood on the left in the text, which matters for
// operations such as Subtraction and Assignment.
std::unique_ptr<BaseOp> MakeBinary(ElementType type, std::unique_ptr<SmIParam> l,
                                   std::unique_ptr<SmIParam> r) {
    switch (type) {
    case ElementType::Addition:
        return std::make_unique<StateMachine::Addition>(std::move(l), std::move(r));
    case ElementType::Subtraction:
        return std::make_unique<StateMachine::Subtraction>(std::move(l), std::move(r));
    case ElementType::Multiply:
        return std::make_unique<StateMachine::Multiply>(std::move(l), std::move(r));
    case ElementType::Divide:
        return std::make_unique<StateMachine::Divide>(std::move(l), std::move(r));
    case ElementType::Remainder:
        return std::make_unique<StateMachine::Remainder>(std::move(l), std::move(r));
    case ElementType::Assignment:
        return std::make_unique<StateMachine::Assignment>(std::move(l), std::move(r));
    case ElementType::AdditionAssignment:
        return std::make_unique<StateMachine::AdditionAssignment>(std::move(l), std::move(r));
    case ElementType::SubtractionAssignment:
        return std::make_unique<StateMachine::SubtractionAssignment>(std::move(l), std::move(r));
    case ElementType::MultiplyAssignment:
        return std::make_unique<StateMachine::MultiplyAssignment>(std::move(l), std::move(r));
    case ElementType::DivideAssignment:
        return std::make_unique<StateMachine::DivideAssignment>(std::move(l), std::move(r));
    case ElementType::RemainderAssignment:
        return std::make_unique<StateMachine::RemainderAssignment>(std::move(l), std::move(r));
    case ElementType::More:
        return std::make_unique<StateMachine::More>(std::move(l), std::move(r));
    case ElementType::Less:
        return std::make_unique<StateMachine::Less>(std::move(l), std::move(r));
    case ElementType::MoreOrEqual:
        return std::make_unique<StateMachine::MoreOrEqual>(std::move(l), std::move(r));
    case ElementType::LessOrEqual:
        return std::make_unique<StateMachine::LessOrEqual>(std::move(l), std::move(r));
    case ElementType::Equal:
        return std::make_unique<StateMachine::Equal>(std::move(l), std::move(r));
    case ElementType::NotEqual:
        return std::make_unique<StateMachine::NotEqual>(std::move(l), std::move(r));
    case ElementType::And:
        return std::make_unique<StateMachine::And>(std::move(l), std::move(r));
    case ElementType::Or:
        return std::make_unique<StateMachine::Or>(std::move(l), std::move(r));
    default:
        throw SmException("critical error");
    }
}

// The stack is empty when an operator lacks an operand that the checks let through: "* a" pops a
// as the right operand and then fails on the left one.
Element PopOperand(std::vector<Element>& stack, const Element& op) {
    if (stack.empty())
        throw InvalidOperationException("operator without operand: " + Parser::ToString(op.ElementType));
    Element top = std::move(stack.back());
    stack.pop_back();
    return top;
}

// Rethrows a failure under a message that names the failed part. The first exception stays nested
// inside, so the reason and its position are reached with std::rethrow_if_nested and not from the
// outer message.
template <class Compile> SmOpList CompilePart(Compile&& compile, const char* message) {
    try {
        return compile();
    } catch (const Exception&) {
        std::throw_with_nested(Exception(message));
    }
}

} // namespace

std::string Parser::Element::ToString() const {
    switch (ElementType) {
    case Parser::ElementType::ConstBool:
    case Parser::ElementType::ConstInt:
    case Parser::ElementType::ConstFloat:
        return Param.ToString();
    case Parser::ElementType::Name:
    case Parser::ElementType::Method:
        return Name;
    case Parser::ElementType::Offset:
        return DecimalText(Offset);
    default:
        break;
    }
    if (Has(*this, Parser::ElementType::Operator)) return Parser::ToString(ElementType);
    return "begin: " + DecimalText(Begin) + " end: " + DecimalText(End) + " count: " + DecimalText(Count());
}

// The temporary UTF-16 string lives until the call returns, so the view stays valid throughout.
// Error positions therefore count UTF-16 units and not the bytes of the argument.
SmProgramTemplate Parser::Parsing(std::string_view sources) {
    return Parsing(std::u16string_view(ToUtf16(sources)));
}

// Chooses the program form from the two marks, where -1 stands for a missing one. "a ? b : c"
// yields 2 and 6 and goes to ParsingIfElse; "a ? b" yields 2 and -1 and goes to ParsingIf.
SmProgramTemplate Parser::Parsing(std::u16string_view sources) {
    if (IsNullOrWhiteSpace(sources)) throw SmException("empty expression");
    const std::int32_t length = Length(sources);
    std::int32_t beginTrue = -1;
    std::int32_t beginEnd = -1;
    FindCondition(sources, beginTrue, beginEnd);
    if (beginTrue == -1) {
        SmProgramTemplate result;
        // A plain expression fills TrueOp only and is not wrapped by CompilePart, so its exception
        // reaches the caller directly.
        result.TrueOp = Parsing(sources, 0, length);
        result.ProgramType = SmProgramType::Expression;
        return result;
    }
    if (beginEnd == -1) return ParsingIf(sources, beginTrue);
    return ParsingIfElse(sources, beginTrue, beginEnd);
}

// Looks at characters only, so a second '?' or ':' is refused even inside parentheses, and
// conditions can't be nested. On a normal return with beginEnd set, beginTrue is set and smaller,
// which ParsingIfElse relies on for its ranges.
void Parser::FindCondition(std::u16string_view sources, std::int32_t& beginTrue, std::int32_t& beginEnd) {
    beginTrue = -1;
    beginEnd = -1;
    const std::int32_t length = Length(sources);
    for (std::int32_t i = 0; i < length; ++i) {
        const char16_t c = sources[static_cast<std::size_t>(i)];
        if (c == u'?') {
            if (beginTrue != -1) throw SmException("more than one '?' per line", i);
            beginTrue = i;
        } else if (c == u':') {
            if (beginEnd != -1) throw SmException("more than one ':' per line", i);
            beginEnd = i;
        }
    }
    if (beginEnd == -1) return;
    if (beginTrue == -1) throw SmException("skipped operator '?'");
    if (beginEnd < beginTrue) throw SmException("broken sequence '?' and ':'");
}

// Passes the whole text with a range instead of a cut-out piece, so positions in errors stay
// relative to the full text. For "a ? b" the condition is [0, 2) and the expression [3, 5).
SmProgramTemplate Parser::ParsingIf(std::u16string_view sources, std::int32_t beginTrue) {
    const std::int32_t length = Length(sources);
    SmProgramTemplate result;
    result.ConditionOp = CompilePart([&] { return Parsing(sources, 0, beginTrue); },
                                     "error in condition (condition)?(expression)");
    // The + 1 steps over the '?'. With nothing behind it the range is empty, and ValidationEmpty
    // reports that.
    result.TrueOp = CompilePart([&] { return Parsing(sources, beginTrue + 1, length); },
                                "error in expression (condition)?(expression)");
    result.ProgramType = SmProgramType::If;
    return result;
}

// For "a ? b : c" the parts are [0, 2), [3, 6) and [7, 9). They are compiled in this order, so the
// first faulty part is the one reported.
SmProgramTemplate Parser::ParsingIfElse(std::u16string_view sources, std::int32_t beginTrue,
                                        std::int32_t beginFalse) {
    const std::int32_t length = Length(sources);
    SmProgramTemplate result;
    result.ConditionOp = CompilePart([&] { return Parsing(sources, 0, beginTrue); },
                                     "error in condition (condition)?(expression1):(expression2)");
    result.TrueOp = CompilePart([&] { return Parsing(sources, beginTrue + 1, beginFalse); },
                                "error in expression1 (condition)?(expression):(expression2)");
    result.FalseOp = CompilePart([&] { return Parsing(sources, beginFalse + 1, length); },
                                 "error in expression2 (condition)?(expression):(expression2)");
    result.ProgramType = SmProgramType::IfElse;
    return result;
}

SmOpList Parser::Parsing(std::u16string_view sources, std::int32_t begin, std::int32_t end) {
    try {
        std::vector<Element> elements;
        // OperationsBreak must run before values and names are read, or "a+b" would reach them as
        // one piece. ValidationName then reports what neither step claimed. MethodsDefinition has
        // to come before ValidationOperatorBeforeClosingParenthesis, which would otherwise meet
        // the "(" of "f()" directly before its ")". DefinitionPlusMinus has to come before the
        // tests for Binary and before Priority, which has no entry for an unresolved sign.
        SpaceBreak(sources, begin, end, elements);
        ValidationPlusMinus(sources, elements);
        OperationsBreak(sources, elements);
        ParseValues(sources, elements);
        ParseNames(sources, elements);
        ValidationEmpty(elements);
        ValidationName(elements);
        ValidationParenthesis(sources, elements);
        MethodsDefinition(elements);
        DefinitionPlusMinus(elements);
        ValidationOfSkippedOperators(elements);
        ValidationRepetitiveOperators(elements);
        ValidationOperatorBeforeClosingParenthesis(elements);
        ValidationBinaryOperation(elements);
        return ToListOperation(ToReversePolishNotation(elements));
    } catch (const SmException& e) {
        // One position is appended as a number, and two positions quote the text between them: "a
        // b" gives "skipped operator between: a b". Without positions the exception passes on
        // unchanged.
        switch (e.Pointers()) {
        case 1:
            throw SmException(std::string(e.what()) + ", position: " + DecimalText(e.Begin()));
        case 2:
            throw SmException(std::string(e.what()) + ": " + ToUtf8(Range(sources, e.Begin(), e.End())));
        default:
            throw;
        }
    }
}

// Collects the runs between blanks as untyped elements: "a + b" gives [0, 1), [2, 3) and [4, 5),
// while "a+b" stays one element [0, 3) for OperationsBreak to cut.
void Parser::SpaceBreak(std::u16string_view sources, std::int32_t begin, std::int32_t end,
                        std::vector<Element>& elements) {
    if (begin == end || begin == -1 || end == -1 || end > Length(sources)) return;
    std::int32_t open = -1;
    for (std::int32_t i = begin; i < end; ++i) {
        if (sources[static_cast<std::size_t>(i)] != Blank) {
            if (open == -1) open = i;
            // No blank follows a run that reaches the end, so it has to be closed here.
            if (i == end - 1) elements.emplace_back(open, end);
        } else if (open != -1) {
            elements.emplace_back(open, i);
            open = -1;
        }
    }
}

// Has to see the text before OperationsBreak, which would cut "+++" into "++" and "+" and hide the
// run. Only signs without blanks between them are counted: "a+++b" fails at position 1, while "a++
// +b" passes this check.
void Parser::ValidationPlusMinus(std::u16string_view sources, const std::vector<Element>& elements) {
    for (const Element& element : elements) {
        const std::u16string_view text = Text(sources, element);
        if (const auto at = text.find(u"+++"); at != std::u16string_view::npos) {
            throw SmException("more than two '+' in a row", element.Begin + static_cast<std::int32_t>(at));
        }
        if (const auto at = text.find(u"---"); at != std::u16string_view::npos) {
            throw SmException("more than two '-' in a row", element.Begin + static_cast<std::int32_t>(at));
        }
    }
}

// Cuts operators out of the untyped pieces, one spelling at a time over the whole list. In "a<=b"
// the pass for "<=" leaves a, <= and b, and the later pass for "<" skips the typed middle. A cast
// is found only when written without blanks: "( int )" arrives as three elements and gives two
// parentheses around int.
void Parser::OperationsBreak(std::u16string_view sources, std::vector<Element>& elements) {
    for (const std::u16string_view spelling : SupportedOperations()) {
        const auto spellingLength = static_cast<std::int32_t>(spelling.size());
        std::size_t i = 0;
        while (i < elements.size()) {
            // A copy, because the erase and insert below invalidate references into the vector.
            const Element piece = elements[i];
            if (piece.ElementType != ElementType::None) {
                ++i;
                continue;
            }
            const auto at = Text(sources, piece).find(spelling);
            if (at == std::u16string_view::npos) {
                ++i;
                continue;
            }
            const std::int32_t from = piece.Begin + static_cast<std::int32_t>(at);
            const std::int32_t to = from + spellingLength;
            Element op(from, to);
            op.ElementType = OperatorOf(spelling);

            std::vector<Element> parts;
            if (from > piece.Begin) parts.emplace_back(piece.Begin, from);
            const std::size_t opIndex = i + parts.size();
            parts.push_back(std::move(op));
            if (to < piece.End) parts.emplace_back(to, piece.End);

            elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(i));
            elements.insert(elements.begin() + static_cast<std::ptrdiff_t>(i), parts.begin(), parts.end());
            // Continues with the rest behind the operator, which may hold the same spelling again.
            // The part before it can't, as find returns the first match. For "a+b+c" the "+" pass
            // goes on at index 2 with "b+c".
            i = opIndex + 1;
        }
    }
}

// Runs before ParseNames, so a piece that reads as a constant does not become a name. A sign is no
// part of the literal here: "-5" was already cut into "-" and 5, and becomes Minus applied to 5.
void Parser::ParseValues(std::u16string_view sources, std::vector<Element>& elements) {
    for (Element& element : elements) {
        if (element.ElementType != ElementType::None) continue;
        // The range tests decide; only a literal is narrowed for reading.
        if (!Conversion::FastCheckInt(sources, element.Begin, element.End) &&
            !Conversion::FastCheckFloat(sources, element.Begin, element.End) &&
            !Conversion::FastCheckBool(sources, element.Begin, element.End)) {
            continue;
        }
        const std::optional<Nodus::Param> value = Conversion::IsParam(ToUtf8(Text(sources, element)));
        // Left untyped, the piece is still offered to ParseNames and, failing that, reported by
        // ValidationName.
        if (!value) continue;
        switch (value->Type()) {
        case ParamType::Bool:
            element.ElementType = ElementType::ConstBool;
            break;
        case ParamType::Int:
            element.ElementType = ElementType::ConstInt;
            break;
        case ParamType::Float:
            element.ElementType = ElementType::ConstFloat;
            break;
        }
        element.Param = *value;
    }
}

void Parser::ParseNames(std::u16string_view sources, std::vector<Element>& elements) {
    for (Element& element : elements) {
        if (element.ElementType != ElementType::None) continue;
        if (!Conversion::FastCheckName(sources, element.Begin, element.End)) continue;
        element.ElementType = ElementType::Name;
        element.Name = ToUtf8(Text(sources, element));
    }
}

// Catches blank parts of a conditional, such as the end of "a ? b :", which the blank test on the
// whole text can't see.
void Parser::ValidationEmpty(const std::vector<Element>& elements) {
    if (elements.empty()) throw SmException("empty expression");
}

void Parser::ValidationName(const std::vector<Element>& elements) {
    for (const Element& element : elements) {
        if (element.ElementType == ElementType::None)
            throw SmException("bad name", element.Begin, element.End);
    }
}

// Comparing the counts at each closing parenthesis catches ")a(", where the totals match.
// ToReversePolishNotation relies on this check to find a "(" for each ")" and to have none left on
// its stack.
void Parser::ValidationParenthesis(std::u16string_view sources, const std::vector<Element>& elements) {
    std::int32_t opened = 0;
    std::int32_t closed = 0;
    for (const Element& element : elements) {
        if (element.ElementType == ElementType::LeftParenthesis) {
            ++opened;
        } else if (element.ElementType == ElementType::RightParenthesis) {
            ++closed;
            if (closed > opened) throw SmException("missing opening bracket", element.Begin);
        }
    }
    if (opened != closed) throw SmException("missing closing bracket", Length(sources));
}

// Rewrites "f()" from name, "(", ")" to Call followed by the method. With Call in front it acts as
// a prefix operator, and its operand is the method name. Only empty parentheses match, so a name
// before anything else stays a plain Name.
void Parser::MethodsDefinition(std::vector<Element>& elements) {
    for (std::size_t i = 0; i + 2 < elements.size(); ++i) {
        if (elements[i].ElementType != ElementType::Name ||
            elements[i + 1].ElementType != ElementType::LeftParenthesis ||
            elements[i + 2].ElementType != ElementType::RightParenthesis) {
            continue;
        }
        Element method = std::move(elements[i]);
        method.ElementType = ElementType::Method;
        Element call;
        call.ElementType = ElementType::Call;
        elements[i] = std::move(call);
        elements[i + 1] = std::move(method);
        elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(i + 2));
        // Steps over the method just placed; the loop's own increment then moves on to what
        // followed the ")".
        ++i;
    }
}

// A sign is binary when the element before it has all the Value bits, otherwise it is unary. In
// "-a" there is no element before it, so PrevElement returns null and the result is Minus. Going
// from left to right, a sign sees its left neighbour already resolved.
void Parser::DefinitionPlusMinus(std::vector<Element>& elements) {
    for (std::size_t i = 0; i < elements.size(); ++i) {
        Element& element = elements[i];
        const bool plus = element.ElementType == ElementType::UnknownPlus;
        if (!plus && element.ElementType != ElementType::UnknownMinus) continue;
        const bool binary = PrevElement(i, ElementType::Value, TypeFilter::And, elements) != nullptr;
        if (plus) {
            element.ElementType = binary ? ElementType::Addition : ElementType::Plus;
        } else {
            element.ElementType = binary ? ElementType::Subtraction : ElementType::Minus;
        }
    }
}

// Between two neighbouring operands there must be a binary operator. In "a + b c" the pair a, b
// passes, but from b the next operand is at index 3 and no further binary operator is found, so "b
// c" is reported.
void Parser::ValidationOfSkippedOperators(const std::vector<Element>& elements) {
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (!Check(elements[i], ElementType::Parameter, TypeFilter::Or)) continue;
        const std::size_t next = NextNodeJmp(i + 1, ElementType::Parameter, TypeFilter::Or, elements);
        if (next == elements.size()) return;
        if (NextNodeJmp(i + 1, ElementType::Binary, TypeFilter::And, elements) > next) {
            throw SmException("skipped operator between", elements[i].Begin, elements[next].End);
        }
    }
}

// A unary operator after a binary one is allowed, as in "a * !b"; "a * / b" is refused and quoted
// as "* /".
void Parser::ValidationRepetitiveOperators(const std::vector<Element>& elements) {
    for (std::size_t i = 1; i < elements.size(); ++i) {
        if (Check(elements[i - 1], ElementType::Binary, TypeFilter::And) &&
            Check(elements[i], ElementType::Binary, TypeFilter::And)) {
            throw SmException("repetitive operators", elements[i - 1].Begin, elements[i].End);
        }
    }
}

// Refuses an operator directly followed by ")", as in "(a +)". A ")" before another ")" is exempt,
// which lets "((a))" through.
void Parser::ValidationOperatorBeforeClosingParenthesis(const std::vector<Element>& elements) {
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Element& element = elements[i];
        if (!Check(element, ElementType::Operator, TypeFilter::And) ||
            element.ElementType == ElementType::RightParenthesis) {
            continue;
        }
        const std::size_t close =
            NextNodeJmp(i + 1, ElementType::RightParenthesis, TypeFilter::And, elements);
        // No ")" follows from here on, so none of the later operators can stand before one.
        if (close == elements.size()) return;
        if (close == i + 1) {
            throw SmException("operator before closing parenthesis", element.Begin, elements[close].Begin);
        }
    }
}

// Needs to look at the last element only, as a binary operator before another one or before ")"
// has been refused by then. "a +" fails at position 2.
void Parser::ValidationBinaryOperation(const std::vector<Element>& elements) {
    if (!elements.empty() && Check(elements.back(), ElementType::Binary, TypeFilter::And)) {
        throw SmException("missing right argument", elements.back().Begin);
    }
}

// Shunting-yard conversion: operands go straight to the output, while operators wait on the stack
// until a binary operator of lower or equal priority, a ")" or the end releases them. The output
// has no parentheses, as their effect is now in the order. "a++" and "++a" both come out as a, ++,
// since the operator is written after the operand in either case.
std::vector<Parser::Element> Parser::ToReversePolishNotation(const std::vector<Element>& elements) {
    std::vector<Element> output;
    std::vector<Element> stack;
    output.reserve(elements.size());
    for (const Element& element : elements) {
        if (IsOperand(element)) {
            output.push_back(element);
        } else if (Has(element, ElementType::Unary) || element.ElementType == ElementType::LeftParenthesis) {
            // Pushed without comparing priorities, because a prefix operator or "(" must not
            // release operators that still wait for the operand behind it.
            stack.push_back(element);
        } else if (element.ElementType == ElementType::RightParenthesis) {
            while (!stack.empty()) {
                Element top = std::move(stack.back());
                stack.pop_back();
                if (top.ElementType == ElementType::LeftParenthesis) break;
                output.push_back(std::move(top));
            }
        } else if (Has(element, ElementType::Binary)) {
            // A binary operator pops unary operators freely but at most one
            // binary operator: a - b * c + d is a - ((b * c) + d).
            const std::int32_t priority = Priority(element.ElementType);
            // Priority 0 of "(" is below that of any binary operator, so the loop stops at an open
            // group. For a - b * c + d, the "+" releases "*" and stops, leaving "-" beneath it,
            // and the output is a b c * d + -. In "!a * b" the "!" goes out first, giving (!a) *
            // b.
            while (!stack.empty() && Priority(stack.back().ElementType) >= priority) {
                Element top = std::move(stack.back());
                stack.pop_back();
                const bool unary = Has(top, ElementType::Unary);
                output.push_back(std::move(top));
                if (!unary) break;
            }
            stack.push_back(element);
        } else {
            throw SmException("critical error");
        }
    }
    // The operator on top has to be applied first, so the stack is emptied from the top.
    while (!stack.empty()) {
        output.push_back(std::move(stack.back()));
        stack.pop_back();
    }
    return output;
}

// Runs the notation on a stack, replacing each operation by an Offset element with its index in
// the list. For a + b * c the input a b c * + gives Multiply(b, c) at 0 and Addition(a, offset 0)
// at 1. An operation thus refers only to entries before it, and the last entry yields the final
// result.
SmOpList Parser::ToListOperation(const std::vector<Element>& elements) {
    SmOpList list;
    std::vector<Element> stack;
    const auto pushResult = [&](std::unique_ptr<BaseOp> op) {
        Element offset;
        offset.ElementType = ElementType::Offset;
        // Taken before push_back, so the size equals the index the operation is about to get.
        offset.Offset = static_cast<std::int32_t>(list.size());
        list.push_back(std::move(op));
        stack.push_back(std::move(offset));
    };
    for (const Element& element : elements) {
        if (IsOperand(element)) {
            stack.push_back(element);
        } else if (Has(element, ElementType::Unary)) {
            const Element val = PopOperand(stack, element);
            pushResult(MakeUnary(element.ElementType, ToSmValue(val)));
        } else if (Has(element, ElementType::Binary)) {
            // The right operand was pushed last and so comes off first; swapping the two pops
            // would turn a - b into b - a.
            const Element right = PopOperand(stack, element);
            const Element left = PopOperand(stack, element);
            pushResult(MakeBinary(element.ElementType, ToSmValue(left), ToSmValue(right)));
        } else {
            throw SmException("critical error");
        }
    }
    if (stack.size() != 1) throw SmException("critical error");
    // A lone value such as "a" needs no operation, so Terminate wraps it and the list is never
    // returned empty.
    if (list.empty()) list.push_back(std::make_unique<StateMachine::Terminate>(ToSmValue(stack.back())));
    return list;
}

// Wraps an operand for use in an operation, which becomes its owner. The element type picks the
// getter, so it must agree with the type of Param, as ParseValues ensures. Operators and untyped
// elements end in the exception.
std::unique_ptr<SmIParam> Parser::ToSmValue(const Element& element) {
    switch (element.ElementType) {
    case ElementType::ConstBool:
        return std::make_unique<SmBoolParam>(Param::GetBool(element.Param));
    case ElementType::ConstInt:
        return std::make_unique<SmIntParam>(Param::GetInt(element.Param));
    case ElementType::ConstFloat:
        return std::make_unique<SmFloatParam>(Param::GetFloat(element.Param));
    case ElementType::Name:
        return std::make_unique<SmNameParam>(element.Name);
    case ElementType::Offset:
        return std::make_unique<SmOffsetParam>(element.Offset);
    case ElementType::Method:
        return std::make_unique<SmNameMethod>(element.Name);
    default:
        throw SmException("critical error");
    }
}

// Null means either that there is no element before index or that it fails the filter. The pointer
// refers into the vector and is good only until the vector changes.
const Parser::Element* Parser::PrevElement(std::size_t index, ElementType filter, TypeFilter typeFilter,
                                           const std::vector<Element>& elements) {
    if (index == 0 || index > elements.size()) return nullptr;
    const Element& prev = elements[index - 1];
    return Check(prev, filter, typeFilter) ? &prev : nullptr;
}

// The search includes index itself. Not found is returned as the size, which is greater than any
// real index, so ValidationOfSkippedOperators can compare two results directly.
std::size_t Parser::NextNodeJmp(std::size_t index, ElementType filter, TypeFilter typeFilter,
                                const std::vector<Element>& elements) {
    for (std::size_t i = index; i < elements.size(); ++i) {
        if (Check(elements[i], filter, typeFilter)) return i;
    }
    return elements.size();
}

// And asks whether the element has all filter bits, Or whether it has no bit outside them. With
// the filter bits 110, an element 010 fails And and passes Or, while 111 passes And and fails Or.
bool Parser::Check(const Element& element, ElementType filter, TypeFilter typeFilter) {
    const std::int64_t bits = Bits(element.ElementType);
    if (typeFilter == TypeFilter::And) return (bits & Bits(filter)) == Bits(filter);
    return (bits & ~Bits(filter)) == 0;
}

// Built on the first call and then shared. OperationsBreak makes one pass per entry in this order:
// "+=" stands before "++", so "a++=b" is cut into a, +, += and b.
const std::vector<std::u16string_view>& Parser::SupportedOperations() {
    // Longest first, so "<=" is never read as "<" and "="; among equal lengths
    // this order decides runs such as "++=".
    static const std::vector<std::u16string_view> order = {
        u"(pzeroone)", u"(monezero)", u"(mpone)", u"(mzero)", u"(pzero)", u"(float)", u"(sign)",
        u"(mone)",     u"(pone)",     u"(int)",   u"(abs)",   u"||",      u"&&",      u"-=",
        u"*=",         u"%=",         u"!=",      u"--",      u"==",      u"<=",      u">=",
        u"+=",         u"++",         u"/=",      u")",       u"+",       u"*",       u"(",
        u">",          u"/",          u"<",       u"-",       u"!",       u"=",       u"%",
    };
    return order;
}

// A higher number binds tighter. Unary operators rank above all binary ones, so they are applied
// to their operand before a binary operator uses it.
std::int32_t Parser::Priority(ElementType type) {
    switch (type) {
    case ElementType::Plus:
    case ElementType::Minus:
    case ElementType::Inversion:
    case ElementType::Increment:
    case ElementType::Decrement:
    case ElementType::CastToInt:
    case ElementType::CastToFloat:
    case ElementType::CastToPOne:
    case ElementType::CastToPZero:
    case ElementType::CastToMOne:
    case ElementType::CastToMZero:
    case ElementType::CastToMPOne:
    case ElementType::CastToMOneZero:
    case ElementType::CastToPZeroOne:
    case ElementType::CastToAbs:
    case ElementType::Call:
        return 10;
    case ElementType::Multiply:
    case ElementType::Divide:
    case ElementType::Remainder:
        return 8;
    case ElementType::Addition:
    case ElementType::Subtraction:
        return 7;
    case ElementType::More:
    case ElementType::Less:
    case ElementType::MoreOrEqual:
    case ElementType::LessOrEqual:
    case ElementType::Equal:
    case ElementType::NotEqual:
        return 6;
    case ElementType::And:
    case ElementType::Or:
        // And and Or share one level, so a mix groups from the left: a || b && c is (a || b) && c.
        return 4;
    case ElementType::Assignment:
    case ElementType::AdditionAssignment:
    case ElementType::SubtractionAssignment:
    case ElementType::MultiplyAssignment:
    case ElementType::DivideAssignment:
    case ElementType::RemainderAssignment:
        return 1;
    case ElementType::LeftParenthesis:
    case ElementType::RightParenthesis:
        // Has to stay below each binary operator, or one inside parentheses would release the "("
        // into the output.
        return 0;
    default:
        throw KeyNotFoundException("no priority for " + ToString(type));
    }
}

// Names single types as well as the masks used in the tests. Each case needs a distinct value, so
// two enumerators with equal bits would not compile here.
std::string Parser::ToString(ElementType type) {
    switch (type) {
    case ElementType::None:
        return "None";
    case ElementType::Const:
        return "Const";
    case ElementType::Name:
        return "Name";
    case ElementType::Offset:
        return "Offset";
    case ElementType::Method:
        return "Method";
    case ElementType::ConstBool:
        return "ConstBool";
    case ElementType::ConstInt:
        return "ConstInt";
    case ElementType::ConstFloat:
        return "ConstFloat";
    case ElementType::Parameter:
        return "Parameter";
    case ElementType::Operator:
        return "Operator";
    case ElementType::InBool:
        return "InBool";
    case ElementType::InInt:
        return "InInt";
    case ElementType::InFloat:
        return "InFloat";
    case ElementType::OutBool:
        return "OutBool";
    case ElementType::OutInt:
        return "OutInt";
    case ElementType::OutFloat:
        return "OutFloat";
    case ElementType::Unary:
        return "Unary";
    case ElementType::Binary:
        return "Binary";
    case ElementType::Value:
        return "Value";
    case ElementType::Appropriation:
        return "Appropriation";
    case ElementType::Comparison:
        return "Comparison";
    case ElementType::UnknownPlus:
        return "UnknownPlus";
    case ElementType::UnknownMinus:
        return "UnknownMinus";
    case ElementType::Plus:
        return "Plus";
    case ElementType::Minus:
        return "Minus";
    case ElementType::Inversion:
        return "Inversion";
    case ElementType::Increment:
        return "Increment";
    case ElementType::Decrement:
        return "Decrement";
    case ElementType::Addition:
        return "Addition";
    case ElementType::Subtraction:
        return "Subtraction";
    case ElementType::Multiply:
        return "Multiply";
    case ElementType::Divide:
        return "Divide";
    case ElementType::Remainder:
        return "Remainder";
    case ElementType::Assignment:
        return "Assignment";
    case ElementType::AdditionAssignment:
        return "AdditionAssignment";
    case ElementType::SubtractionAssignment:
        return "SubtractionAssignment";
    case ElementType::MultiplyAssignment:
        return "MultiplyAssignment";
    case ElementType::DivideAssignment:
        return "DivideAssignment";
    case ElementType::RemainderAssignment:
        return "RemainderAssignment";
    case ElementType::More:
        return "More";
    case ElementType::Less:
        return "Less";
    case ElementType::MoreOrEqual:
        return "MoreOrEqual";
    case ElementType::LessOrEqual:
        return "LessOrEqual";
    case ElementType::Equal:
        return "Equal";
    case ElementType::NotEqual:
        return "NotEqual";
    case ElementType::And:
        return "And";
    case ElementType::Or:
        return "Or";
    case ElementType::LeftParenthesis:
        return "LeftParenthesis";
    case ElementType::RightParenthesis:
        return "RightParenthesis";
    case ElementType::CastToInt:
        return "CastToInt";
    case ElementType::CastToFloat:
        return "CastToFloat";
    case ElementType::CastToPOne:
        return "CastToPOne";
    case ElementType::CastToPZero:
        return "CastToPZero";
    case ElementType::CastToMOne:
        return "CastToMOne";
    case ElementType::CastToMZero:
        return "CastToMZero";
    case ElementType::CastToMPOne:
        return "CastToMPOne";
    case ElementType::CastToMOneZero:
        return "CastToMOneZero";
    case ElementType::CastToPZeroOne:
        return "CastToPZeroOne";
    case ElementType::CastToAbs:
        return "CastToAbs";
    case ElementType::Call:
        return "Call";
    }
    // A combination without a name of its own is shown as its decimal value.
    return DecimalText(Bits(type));
}

// Writes the elements on one line to standard output, in a form that depends on how far they have
// been typed. After DefinitionPlusMinus, "a + b" prints as |name: a| |op: Addition| |name: b|,
// while an untyped piece shows its source text.
void Parser::DebugPrint(std::u16string_view sources, const std::vector<Element>& elements) {
    std::string line;
    for (const Element& element : elements) {
        line += '|';
        if (Has(element, ElementType::Operator)) {
            line += "op: " + ToString(element.ElementType);
        } else if (Has(element, ElementType::Const)) {
            line += "var: (" + Conversion::ToString(element.Param.Type()) + ")" + element.Param.ToString();
        } else if (element.ElementType == ElementType::Name) {
            line += "name: " + element.Name;
        } else {
            line += ToUtf8(Text(sources, element));
        }
        line += "| ";
    }
    std::cout << line << '\n';
}

} // namespace Nodus::StateMachine
