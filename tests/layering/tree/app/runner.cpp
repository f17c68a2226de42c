#include "RunnerOptions.h"
#include "host/core/Object.h"
#include "nodus/base/Value.h"
