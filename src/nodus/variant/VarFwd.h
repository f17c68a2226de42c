#pragma once

// Forward declarations of the variant tree, so headers include little.
namespace Nodus::Variant {

class Var;

} // namespace Nodus::Variant
