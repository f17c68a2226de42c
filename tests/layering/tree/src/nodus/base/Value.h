#pragma once
// The framework knows nothing above it: #include "host/core/Vector3.h" in a comment is not an include.
#include <cstdint>
