#include "host/content/Asset.h"
#include "host/core/Object.h"
#include "host/core/Scene.h"
