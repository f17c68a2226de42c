#pragma once

// Forward declarations of the definition catalogues, so headers include little.
namespace Assets::Scripts::Core {

class DefaultTemplatesLinker;

} // namespace Assets::Scripts::Core
