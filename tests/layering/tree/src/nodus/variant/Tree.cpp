#include "nodus/base/Value.h"
#include "nodus/variant/Tree.h"
