#pragma once

namespace Nodus::Network {
class NetServer;
} // namespace Nodus::Network

namespace Nodus::Physics {
class PxBody;
class PxFilter;
class PxNode;
class PxRayCastInfo;
class PxScene;
struct PxSettings;
} // namespace Nodus::Physics
