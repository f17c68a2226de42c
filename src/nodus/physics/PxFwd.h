/*
 * Lets headers name the physics types through pointers and references alone.
 */
#pragma once

namespace Nodus::Physics {
class IPxObserver;
class PxBlockMemory;
class PxBody;
class PxFilter;
class PxNode;
class PxRayCastInfo;
class PxScene;
struct PxSettings;
} // namespace Nodus::Physics
