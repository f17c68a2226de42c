#include "nodus/base/Exceptions.h"
#include "nodus/variant/Var.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// Reads arbitrary texts as XML variant trees. A text either fails with one of
// the framework's failures or gives a tree whose XML text reads back into the
// same shape; anything else aborts so that the fuzzer reports it. Floats keep
// seven digits in this form, so their bits are not compared.
namespace {

using Nodus::Variant::Var;
using Nodus::Variant::VarType;

[[noreturn]] void Fault(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

bool SameShape(const Var& l, const Var& r) {
    if (l.Type() != r.Type()) return false;
    if (l.Type() != VarType::Float && l.Data() != r.Data()) return false;
    if (!l.IsComplex()) return true;
    if (l.Count() != r.Count()) return false;
    for (std::int32_t i = 0; i < l.Count(); ++i) {
        if (!l.IsList() && l.GetKey(i) != r.GetKey(i)) return false;
        if (!SameShape(l.GetValue(i), r.GetValue(i))) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Var tree = nullptr;
    std::string first;
    try {
        tree = Var::LoadFromStringXml(text);
        first = Var::SaveToStringXml(tree);
    } catch (const Nodus::Exception&) {
        return 0;
    }
    Var again = nullptr;
    std::string second;
    try {
        again = Var::LoadFromStringXml(first);
        second = Var::SaveToStringXml(again);
        if (!SameShape(again, Var::LoadFromStringXml(second))) Fault("the XML form changed on a second trip");
    } catch (const Nodus::Exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        Fault("a tree read from XML does not survive its own XML text");
    }
    if (!SameShape(tree, again)) Fault("the XML form changed the tree it was read from");
    return 0;
}
