#pragma once
#include "host/core/Vector3.h"
