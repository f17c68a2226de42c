/*
 * Writes variant trees as XML and reads them back through pugixml. A node becomes an element named
 * after its type: a plain value sits in a Value attribute, children nest as elements, a tree
 * entry's key goes into Name and an Object's type name into Type. Saving a document runs from
 * DocumentText through BuildDocument into the recursive WriteContent, and text that XML cannot
 * carry is refused on the way. Loading parses first, then ReadDocument hands the root element to
 * the recursive ReadNode, which links nodes to their parents as it builds them.
 */
#include "nodus/variant/Var.h"

#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionBytes.h"
#include "nodus/conversion/ConversionNumbers.h"
#include "nodus/conversion/Utf16.h"
#include "nodus/variant/ConversionVariant.h"
#include "nodus/variant/VarAccess.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <cmath>
#include <exception>
#include <sstream>
#include <string_view>

namespace Nodus::Variant {

using Node = Var::Node;

namespace {

// Comments and processing instructions are nodes of their own, as in the
// document model the form was made for, so that a List can refuse them.
constexpr unsigned int kParseFlags = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;
constexpr const char* kIndent = "    ";

bool IsXmlContainer(VarType type) {
    return type == VarType::List || type == VarType::Tree || type == VarType::Object;
}

// XML 1.0 holds tab, newline, carriage return and the code points from U+0020 on, but neither the other
// controls (not even as character references), nor surrogates, U+FFFE and U+FFFF, nor bytes that are not
// UTF-8.
void RequireXmlText(std::string_view text, const char* what) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t from = at;
        const char32_t cp = Conversion::NextCodePoint(text, at);
        // U+FFFD also stands for malformed bytes here. Comparing the bytes just read with EF BF BD
        // tells a real U+FFFD in the text, which passes, from a replacement, which is refused.
        if (cp == 0xFFFD && text.substr(from, at - from) != "\xEF\xBF\xBD")
            throw NotSupportedException(std::string("a ") + what + " that is not UTF-8 has no xml form");
        const bool allowed = cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
                             (cp >= 0xE000 && cp <= 0xFFFD) || cp >= 0x10000;
        // U+0000 is refused too, and the callers need that: they hand c_str() to pugixml, which
        // would cut the text at the first zero byte. A key with a 0x01 byte fails as "a key
        // holding U+0001 has no xml form".
        if (!allowed)
            throw NotSupportedException(
                fmt::format("a {} holding U+{:04X} has no xml form", what, static_cast<std::uint32_t>(cp)));
    }
}

std::string ValueText(const Node& node) {
    if (node.mType == VarType::Float && !std::isfinite(VarAccess::FloatOf(node.mData)))
        throw NotSupportedException("a float that is not finite has no xml form: " +
                                    Conversion::ToString(VarAccess::FloatOf(node.mData)));
    std::string text = VarAccess::TextForm(node);
    if (node.mType == VarType::Type && !Conversion::IsVarType(text))
        throw NotSupportedException("a type value without a name has no xml form: " + text);
    RequireXmlText(text, "text");
    return text;
}

// The element name is the only record of the node's type, and ReadNode gets the type back from it.
// pugixml copies the name, so the temporary string may end with this statement.
pugi::xml_node AppendElement(pugi::xml_node parent, const Node& node) {
    return parent.append_child(Conversion::ToString(node.mType).c_str());
}

// An Object with an empty type name still gets an empty Type attribute, because ReadNode asks
// whether the attribute is there, not whether it holds text.
void SetType(pugi::xml_node element, const Node& node) {
    if (node.mType != VarType::Object) return;
    const std::string typeName = VarAccess::TextOf(node.mData, VarType::Object);
    RequireXmlText(typeName, "type name");
    element.append_attribute("Type").set_value(typeName.c_str());
}

// Fills an element the caller has already made; a Null adds nothing to it. Depth is checked on
// entering a container, before its children are visited: for a List in a List holding an Int,
// depths 1 and 2 are checked, while the Int arrives with 3 unchecked.
void WriteContent(pugi::xml_node element, const Node& node, std::int32_t depth) {
    if (IsXmlContainer(node.mType)) {
        VarAccess::CheckDepth(depth);
        for (const Var& child : node.mListVars) {
            const Node& childNode = *VarAccess::NodeOf(child);
            pugi::xml_node childElement = AppendElement(element, childNode);
            SetType(childElement, childNode);
            WriteContent(childElement, childNode, depth + 1);
        }
        for (const Var::TreeEntry& entry : node.mTreeVars) {
            const Node& childNode = *VarAccess::NodeOf(entry.mValue);
            pugi::xml_node childElement = AppendElement(element, childNode);
            RequireXmlText(entry.mKey, "key");
            childElement.append_attribute("Name").set_value(entry.mKey.c_str());
            SetType(childElement, childNode);
            WriteContent(childElement, childNode, depth + 1);
        }
    } else if (node.mType != VarType::Null) {
        element.append_attribute("Value").set_value(ValueText(node).c_str());
    }
}

void BuildDocument(pugi::xml_document& doc, const Var& v) {
    const Node& node = VarAccess::Checked(v);
    pugi::xml_node root = AppendElement(doc, node);
    SetType(root, node);
    WriteContent(root, node, 1);
}

std::string DocumentText(const Var& v, unsigned int flags) {
    pugi::xml_document doc;
    BuildDocument(doc, v);
    std::ostringstream stream;
    doc.save(stream, kIndent, flags, pugi::encoding_utf8);
    return stream.str();
}

// The names the document model gives nodes that are not elements.
std::string NodeName(pugi::xml_node node) {
    // No XML element name can start with '#', so these names fail ReadNode's type check and show
    // up in its message.
    switch (node.type()) {
    case pugi::node_pcdata:
        return "#text";
    case pugi::node_cdata:
        return "#cdata-section";
    case pugi::node_comment:
        return "#comment";
    case pugi::node_document:
        return "#document";
    case pugi::node_doctype:
        return "#doctype";
    default:
        return node.name();
    }
}

[[noreturn]] void ThrowFormat(const std::string& message) {
    throw FormatException(message);
}

Var ReadNode(pugi::xml_node node, Node* parent, std::int32_t depth) {
    const std::string name = NodeName(node);
    if (!Conversion::IsVarType(name)) ThrowFormat("invalid xml format type:" + name + " not determined");
    // A processing instruction goes by its target, which may well be a type name and so pass the
    // check above; the node's kind stops it here.
    if (node.type() != pugi::node_element) ThrowFormat("invalid xml format. no attributes");
    const VarType type = Conversion::ToVarType(name);
    switch (type) {
    case VarType::Tree:
    case VarType::Object: {
        VarAccess::CheckDepth(depth);
        const pugi::xml_attribute typeName = node.attribute("Type");
        if (type == VarType::Object && !typeName) ThrowFormat("invalid xml format. Type attribute missing");
        Var result = type == VarType::Object ? Var::CreateObject(typeName.value()) : Var::CreateTree();
        Node& container = VarAccess::Checked(result);
        // Linked before the children are read, so that the way up to the root is in place while
        // they are built.
        VarAccess::Link(&container, parent);
        for (pugi::xml_node child : node.children()) {
            // Text, comments and processing instructions between entries are skipped here, whereas
            // a List passes them to ReadNode, which throws.
            if (child.type() != pugi::node_element) continue;
            const pugi::xml_attribute key = child.attribute("Name");
            if (!key) ThrowFormat("invalid xml format. Name attribute missing");
            try {
                VarAccess::AddEntry(container, key.value(), ReadNode(child, &container, depth + 1));
            } catch (const Exception&) {
                // Each Tree or Object on the way out adds its entry's key, so a bad value at a/b
                // is reported as "node name: a", with "node name: b" nested in it and the cause
                // innermost. List levels add nothing.
                std::throw_with_nested(Exception(std::string("node name: ") + key.value()));
            }
        }
        return result;
    }
    case VarType::Null: {
        Var result;
        VarAccess::Link(VarAccess::NodeOf(result), parent);
        return result;
    }
    case VarType::List: {
        VarAccess::CheckDepth(depth);
        Var result = Var::CreateList();
        Node& list = VarAccess::Checked(result);
        VarAccess::Link(&list, parent);
        // Indentation does no harm although every child counts: pugixml drops text made only of
        // white space under these parse flags. A Name attribute on a list item is ignored.
        for (pugi::xml_node child : node.children())
            VarAccess::Append(list, ReadNode(child, &list, depth + 1));
        return result;
    }
    default: {
        const pugi::xml_attribute value = node.attribute("Value");
        // Only a missing attribute fails here; an empty Value goes on to ToVar, which decides by
        // type.
        if (!value) ThrowFormat("invalid xml format. Value attribute missing");
        Var result = Conversion::ToVar(type, value.value());
        VarAccess::Link(VarAccess::NodeOf(result), parent);
        return result;
    }
    }
}

Var ReadDocument(const pugi::xml_document& doc, const pugi::xml_parse_result& parsed, const char* noRoot) {
    // This status is also a failed parse, so it must be tested before the general check for its
    // own message to be used, for instance for a text holding only a comment.
    if (parsed.status == pugi::status_no_document_element) ThrowFormat(noRoot);
    if (!parsed)
        ThrowFormat(std::string("xml parse failure: ") + parsed.description() + " at offset " +
                    Conversion::ToString(static_cast<std::int64_t>(parsed.offset)));
    const pugi::xml_node root = doc.document_element();
    if (!root) ThrowFormat(noRoot);
    return ReadNode(root, nullptr, 1);
}

} // namespace

// The parent element stands for v itself and gets only v's content. For LoadFromXml to read it
// back, the element must already bear the type's name and, for an Object, the Type attribute.
void Var::SaveToXml(pugi::xml_document&, pugi::xml_node parent, const Var& v) {
    WriteContent(parent, v.Get(), 1);
}

// The whole text is built before the first byte goes out, so a value without an xml form throws
// with the stream untouched.
void Var::SaveToStreamXml(std::ostream& stream, const Var& v) {
    stream << DocumentText(v, pugi::format_default);
}

// Indented like the stream form, but starting at the root element, without the XML declaration.
std::string Var::SaveToStringXml(const Var& v) {
    return DocumentText(v, pugi::format_indent | pugi::format_no_declaration);
}

// Links the result to the parent's node but does not add it to the parent's children. Depth starts
// again at 1, however deep that parent lies.
Var Var::LoadFromXml(pugi::xml_node node, const Var& parent) {
    return ReadNode(node, parent.mNode, 1);
}

Var Var::LoadFromFileXml(const std::filesystem::path& fileName) {
    const std::vector<std::uint8_t> bytes = Conversion::FileToByteArray(fileName);
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(bytes.data(), bytes.size(), kParseFlags);
    return ReadDocument(doc, parsed, "invalid xml format ");
}

Var Var::LoadFromStreamXml(std::istream& stream) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load(stream, kParseFlags);
    return ReadDocument(doc, parsed, "invalid xml format");
}

// The size is passed along, so the view needs no terminating zero.
Var Var::LoadFromStringXml(std::string_view text) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), kParseFlags);
    return ReadDocument(doc, parsed, "invalid xml format");
}

} // namespace Nodus::Variant
