#include "host/content/HostClasses.h"

#include "host/render/Camera.h"
#include "host/render/Cubemap.h"
#include "host/render/Light.h"

namespace Host {

void DeclareRender(ClassTable& table) {
    Light::Declare(table);
    Cubemap::Declare(table);
    Camera::Declare(table);
}

} // namespace Host
