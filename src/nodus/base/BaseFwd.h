#pragma once

// Forward declarations of the framework's base types, so headers include little.
namespace Nodus {

class Object;
class Route;
class NodeRoute;
class Subscription;

} // namespace Nodus
