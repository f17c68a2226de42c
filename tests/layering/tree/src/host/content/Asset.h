#pragma once
#include "host/core/Object.h"
