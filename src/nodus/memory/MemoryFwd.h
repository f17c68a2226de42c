#pragma once

// Forward declarations of the packers, so headers include little.
namespace Nodus {

class IPacking;
class IUnpacking;
class MemoryPacking;
class MemoryUnpacking;

} // namespace Nodus
