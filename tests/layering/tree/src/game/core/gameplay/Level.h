#pragma once
#include "nodus/base/Value.h"
