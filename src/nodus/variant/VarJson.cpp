/*
 * Converts variant trees to and from JSON, through an nlohmann document or directly as text.
 * ToJson and WriteJson walk the nodes recursively, one building a document and the other appending
 * indented text; FromJson walks a document back, while VarSax builds the tree from parser events.
 * Depth counts from 1 at the root, and containers pass it to CheckDepth before their children are
 * handled. Values without a faithful JSON form raise an exception on writing, as do numbers out of
 * range on reading. A text must have an object as its root, whereas a document may have another
 * kind.
 */
#include "nodus/variant/Var.h"

#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionBytes.h"
#include "nodus/conversion/ConversionNumbers.h"
#include "nodus/conversion/Utf16.h"
#include "nodus/variant/VarAccess.h"
#include "nodus/variant/VariantExceptions.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace Nodus::Variant {

using Node = Var::Node;

namespace {

// Marked noreturn so that the switches ending in it need no value after the call.
[[noreturn]] void ThrowNoJsonForm(VarType type) {
    throw VariantUnsupportedFunctionalityException("conversion to json node", type);
}

// JSON has no literal for infinity or NaN, so both writers get their floats through here.
float FiniteFloat(const Node& node) {
    const float value = VarAccess::FloatOf(node.mData);
    if (!std::isfinite(value))
        throw NotSupportedException("a float that is not finite has no json form: " +
                                    Conversion::ToString(value));
    return value;
}

// Splits the code point into groups of six bits below the lead byte; U+20AC becomes E2 82 AC.
// Surrogates aren't looked for here, so callers pass what NextJsonCodePoint returned.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void AppendEscapedUnit(std::string& out, char16_t unit) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u";
    // Takes four bits at a time from the top, which gives four digits with leading zeros: 0x1B
    // ends as 001b.
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// A lone surrogate has no form JSON readers take (ours refuses its escape as well as its three bytes), so
// the writers refuse it rather than write a text that reads back as another, as the XML writers do.
[[noreturn]] void ThrowNoJsonText(const char* what, char16_t unit) {
    throw NotSupportedException(
        fmt::format("a {} holding U+{:04X} has no json form", what, static_cast<std::uint32_t>(unit)));
}

// The code point at `i` and moves `i` past it; a pair of surrogates is one.
char32_t NextJsonCodePoint(std::u16string_view units, std::size_t& i, const char* what) {
    const char16_t unit = units[i++];
    // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The i++ in the last term
    // consumes the second unit. A high surrogate at the very end fails the size test and falls to
    // the refusal below.
    if (IsHighSurrogate(unit) && i < units.size() && IsLowSurrogate(units[i]))
        return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (units[i++] - 0xDC00);
    if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) ThrowNoJsonText(what, unit);
    return unit;
}

// A key's code units; bytes of it that are not UTF-8 would read back as U+FFFD, so they are refused too.
std::u16string KeyUnits(std::string_view key) {
    for (std::size_t at = 0; at < key.size();) {
        const std::size_t from = at;
        // A result of U+FFFD can mean bad bytes or a real U+FFFD in the key. Comparing the bytes
        // just read with EF BF BD, its UTF-8 form, tells the two apart.
        if (Conversion::NextCodePoint(key, at) == 0xFFFD && key.substr(from, at - from) != "\xEF\xBF\xBD")
            throw NotSupportedException("a key that is not UTF-8 has no json form");
    }
    return Conversion::ToUtf16(key);
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A text of the program as the document model takes it: well-formed UTF-8.
std::string JsonText(std::u16string_view units, const char* what) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size();) AppendUtf8(out, NextJsonCodePoint(units, i, what));
    return out;
}

std::string JsonValueText(const Node& node) {
    std::string text = VarAccess::TextOf(node.mData, VarType::String);
    // ASCII text is valid UTF-8 already and goes out as it is. Other text is built again from the
    // stored units, so that NextJsonCodePoint can refuse a lone surrogate.
    if (IsAscii(text)) return text;
    return JsonText(VarAccess::UnitsOf(node.mData, VarType::String), "text");
}

std::string JsonKeyText(const std::string& key) {
    // An ASCII key needs neither the UTF-8 check nor the way through UTF-16.
    if (IsAscii(key)) return key;
    return JsonText(KeyUnits(key), "key");
}

// The text as a JSON string.
void AppendString(std::string& out, std::u16string_view units, const char* what) {
    out += '"';
    for (std::size_t i = 0; i < units.size();) {
        const char16_t unit = units[i];
        // Anything but controls, quote and backslash goes out as plain UTF-8. The index isn't
        // moved here, because NextJsonCodePoint has to see this unit again to join a surrogate
        // pair.
        if (unit >= 0x20 && unit != u'"' && unit != u'\\') {
            AppendUtf8(out, NextJsonCodePoint(units, i, what));
            continue;
        }
        ++i;
        switch (unit) {
        case u'"':
            out += "\\\"";
            continue;
        case u'\\':
            out += "\\\\";
            continue;
        case u'\b':
            out += "\\b";
            continue;
        case u'\f':
            out += "\\f";
            continue;
        case u'\n':
            out += "\\n";
            continue;
        case u'\r':
            out += "\\r";
            continue;
        case u'\t':
            out += "\\t";
            continue;
        default:
            // What is left are the controls below 0x20 without a short escape, such as U+0001.
            AppendEscapedUnit(out, unit);
            continue;
        }
    }
    out += '"';
}

nlohmann::ordered_json ToJson(const Node& node, std::int32_t depth) {
    switch (node.mType) {
    case VarType::Null:
        return nullptr;
    case VarType::Bool:
        return VarAccess::BoolOf(node.mData);
    case VarType::Int:
        return VarAccess::IntOf(node.mData);
    case VarType::Float:
        // Widening is exact, so a float of 0.1 shows up in a printed document as
        // 0.10000000149011612, whereas WriteJson prints the shortest form, 0.1.
        return static_cast<double>(FiniteFloat(node));
    case VarType::String:
        return JsonValueText(node);
    case VarType::List: {
        // Checked before the children are visited, so the recursion doesn't go on below a
        // container that is refused. Scalars open no level and aren't checked.
        VarAccess::CheckDepth(depth);
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const Var& child : node.mListVars) array.push_back(ToJson(*VarAccess::NodeOf(child), depth + 1));
        return array;
    }
    case VarType::Tree: {
        VarAccess::CheckDepth(depth);
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        // Keys are unique already: append without the map's search per member.
        auto& members = object.get_ref<nlohmann::ordered_json::object_t&>();
        // The ordered object is a vector of pairs underneath, so room for all members is taken at
        // once and no growth has to move them.
        members.reserve(node.mTreeVars.size());
        for (const Var::TreeEntry& entry : node.mTreeVars)
            members.emplace_back(JsonKeyText(entry.mKey),
                                 ToJson(*VarAccess::NodeOf(entry.mValue), depth + 1));
        return object;
    }
    default:
        ThrowNoJsonForm(node.mType);
    }
}

// The shortest text that reads back as the same float, with a point or an
// exponent so that it reads back as a real.
void AppendFloat(std::string& out, float value) {
    // The shortest form of a finite float needs far less, as in -1.17549435e-38 with 15
    // characters, so the conversion can't run out of room.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    out += text;
    // A float of 2 comes out as "2" and gets ".0", because VarSax would read the bare digit as an
    // Int. 1e+20 has its exponent and stays as it is.
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void AppendIndent(std::string& out, std::int32_t level) {
    out += '\n';
    out.append(static_cast<std::size_t>(level) * 4, ' ');
}

void WriteJson(std::string& out, const Node& node, std::int32_t depth) {
    switch (node.mType) {
    case VarType::Null:
        out += "null";
        return;
    case VarType::Bool:
        out += VarAccess::BoolOf(node.mData) ? "true" : "false";
        return;
    case VarType::Int:
        out += Conversion::ToString(VarAccess::IntOf(node.mData));
        return;
    case VarType::Float:
        AppendFloat(out, FiniteFloat(node));
        return;
    case VarType::String:
        AppendString(out, VarAccess::UnitsOf(node.mData, VarType::String), "text");
        return;
    case VarType::List: {
        VarAccess::CheckDepth(depth);
        // An empty container stays on one line; the general path would put line breaks between the
        // brackets.
        if (node.mListVars.empty()) {
            out += "[]";
            return;
        }
        out += '[';
        for (std::size_t i = 0; i < node.mListVars.size(); ++i) {
            if (i != 0) out += ',';
            AppendIndent(out, depth);
            WriteJson(out, *VarAccess::NodeOf(node.mListVars[i]), depth + 1);
        }
        // With the root at depth 1, its children stand 4 spaces in and its closing bracket stands
        // at column 0, so each bracket lines up with the line that opened it.
        AppendIndent(out, depth - 1);
        out += ']';
        return;
    }
    case VarType::Tree: {
        VarAccess::CheckDepth(depth);
        if (node.mTreeVars.empty()) {
            out += "{}";
            return;
        }
        out += '{';
        for (std::size_t i = 0; i < node.mTreeVars.size(); ++i) {
            if (i != 0) out += ',';
            AppendIndent(out, depth);
            // The string KeyUnits returns is a temporary that lives until AppendString is done, so
            // the view of it stays valid during the call.
            AppendString(out, KeyUnits(node.mTreeVars[i].mKey), "key");
            out += ": ";
            WriteJson(out, *VarAccess::NodeOf(node.mTreeVars[i].mValue), depth + 1);
        }
        AppendIndent(out, depth - 1);
        out += '}';
        return;
    }
    default:
        ThrowNoJsonForm(node.mType);
    }
}

// Both ends are checked: -2147483648 passes and 2147483648 throws.
std::int32_t ToInt32(std::int64_t value, const char* what) {
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw OverflowException(std::string("a json integer beyond the 32-bit range: ") + what);
    return static_cast<std::int32_t>(value);
}

// The parser reports integers without a minus sign as unsigned, so this overload checks the upper
// end alone.
std::int32_t ToInt32(std::uint64_t value, const char* what) {
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        throw OverflowException(std::string("a json integer beyond the 32-bit range: ") + what);
    return static_cast<std::int32_t>(value);
}

// The text serves the message and nothing else: it is the number's literal when VarSax calls, and
// a fixed phrase when FromJson does.
float ToFiniteFloat(float value, std::string_view text) {
    if (!std::isfinite(value))
        throw OverflowException("a json number beyond the float range: " + std::string(text));
    return value;
}

// One template serves both document types. nlohmann::json iterates its members sorted by key and
// ordered_json in the order they were inserted, and the entries are added to the tree in that
// order.
template <typename Json> Var FromJson(const Json& node, std::int32_t depth) {
    switch (node.type()) {
    case nlohmann::json::value_t::object: {
        VarAccess::CheckDepth(depth);
        Var tree = Var::CreateTree();
        for (const auto& member : node.items())
            VarAccess::AddEntry(VarAccess::Checked(tree), member.key(), FromJson(member.value(), depth + 1));
        return tree;
    }
    case nlohmann::json::value_t::array: {
        VarAccess::CheckDepth(depth);
        Var list = Var::CreateList();
        for (const auto& element : node)
            VarAccess::Append(VarAccess::Checked(list), FromJson(element, depth + 1));
        return list;
    }
    case nlohmann::json::value_t::number_integer:
        return Var(ToInt32(node.template get<std::int64_t>(), "in a json document"));
    case nlohmann::json::value_t::number_unsigned:
        return Var(ToInt32(node.template get<std::uint64_t>(), "in a json document"));
    case nlohmann::json::value_t::number_float:
        return Var(ToFiniteFloat(Conversion::ToFloat(node.template get<double>()), "in a json document"));
    case nlohmann::json::value_t::string:
        return Var(node.template get_ref<const std::string&>());
    case nlohmann::json::value_t::boolean:
        return Var(node.template get<bool>());
    // Null ends here, and so do binary and discarded values, which have no variant type of their
    // own in this conversion.
    default:
        return Var();
    }
}

// Builds the tree straight from the parser's events: no document model in
// between, and the nesting is counted as it grows.
class VarSax {
public:
    Var Root() const { return mRoot; }

    // The handlers return true or throw, so the parser isn't stopped by a false and
    // LoadFromStringJson can ignore the result of sax_parse.
    bool null() { return Put(Var()); }
    bool boolean(bool value) { return Put(Var(value)); }
    bool number_integer(std::int64_t value) { return Put(Var(ToInt32(value, "integer"))); }
    bool number_unsigned(std::uint64_t value) { return Put(Var(ToInt32(value, "integer"))); }
    bool number_float(double approximate, const std::string& text) {
        // A number without a fraction or an exponent is an integer too long
        // even for 64 bits.
        if (text.find_first_of(".eE") == std::string::npos)
            throw OverflowException("a json integer beyond the 32-bit range: " + text);
        // Reading the literal straight into a float rounds once; going through the parser's double
        // would round twice and could end on a neighbouring float.
        float value = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        // 1e-50 takes this branch and is rounded to 0, which is accepted. 1e39 takes it too, but
        // rounds to infinity, which ToFiniteFloat then refuses.
        if (result.ec == std::errc::result_out_of_range) {
            // Near the ends of the float range the parser gives up where
            // rounding still finds a float (or zero).
            value = Conversion::ToFloat(approximate);
        } else if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
            throw FormatException("unreadable json number: " + text);
        }
        return Put(Var(ToFiniteFloat(value, text)));
    }
    bool string(std::string& value) { return Put(Var(value)); }
    // JSON text has no binary values; the handler is there because the parser's interface demands
    // it.
    bool binary(nlohmann::json::binary_t&) { return Put(Var()); }
    bool start_object(std::size_t) { return Open(Var::CreateTree()); }
    // The name waits in mKey until the member's value arrives and Put moves it into the new entry.
    bool key(std::string& key) {
        mKey = std::move(key);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Var::CreateList()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& failure) {
        throw FormatException(failure.what());
    }

private:
    bool Put(Var value) {
        // With no container open, the value would itself be the root, as in a text that holds just
        // a number.
        if (mOpen.empty()) throw FormatException("the root of a json text must be an object");
        Node& container = *mOpen.back();
        if (container.mType == VarType::List) {
            VarAccess::Append(container, std::move(value));
        } else {
            VarAccess::AddEntry(container, std::move(mKey), std::move(value));
            mKey.clear();
        }
        return true;
    }

    bool Open(Var container) {
        if (mOpen.empty()) {
            if (mRoot || !container.IsTree())
                throw FormatException("the root of a json text must be an object");
            mRoot = container;
        } else {
            // Must come before the push: Put adds to the container on top, which has to be the
            // parent here, and it uses up mKey before the keys of the new container replace it.
            // The parent's entry then keeps the node alive while mOpen holds a bare pointer to it.
            Put(container);
        }
        mOpen.push_back(VarAccess::NodeOf(container));
        // After the push the size equals the level of the new container, with the root at 1, so
        // the limit falls at the same nesting as in FromJson.
        VarAccess::CheckDepth(static_cast<std::int32_t>(mOpen.size()));
        return true;
    }

    bool Close() {
        mOpen.pop_back();
        return true;
    }

    // Has to test false until Open stores the first container, since Open and LoadFromStringJson
    // both ask it whether there is a root yet.
    Var mRoot = nullptr;
    // The open containers, held by the root.
    std::vector<Node*> mOpen;
    std::string mKey;
};

} // namespace

nlohmann::ordered_json Var::SaveToJson(const Var& v) {
    return ToJson(v.Get(), 1);
}

std::string Var::SaveToStringJson(const Var& v) {
    std::string text;
    // An exception from here discards the local string, so a caller never gets half a text.
    WriteJson(text, v.Get(), 1);
    return text;
}

Var Var::LoadFromJson(const nlohmann::json& node, const Var& parent) {
    Var result = FromJson(node, 1);
    // Linked after the whole tree is built, so a failure in FromJson leaves the parent as it was.
    VarAccess::Link(result.mNode, parent.mNode);
    return result;
}

Var Var::LoadFromJson(const nlohmann::ordered_json& node, const Var& parent) {
    Var result = FromJson(node, 1);
    VarAccess::Link(result.mNode, parent.mNode);
    return result;
}

Var Var::LoadFromStringJson(std::string_view text) {
    VarSax sax;
    // The two pointers bound the text, so it needs no terminating zero. Malformed or empty text
    // throws from inside this call, through parse_error.
    nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &sax);
    if (!sax.Root()) throw FormatException("the root of a json text must be an object");
    return sax.Root();
}

// The whole file is read into memory first; from there the rules for a text apply, the object at
// the root included.
Var Var::LoadFromFileJson(const std::filesystem::path& fileName) {
    return LoadFromStringJson(Conversion::FileToString(fileName));
}

} // namespace Nodus::Variant
