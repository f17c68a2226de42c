/*
 * Registers the render classes in the class table by calling each class's own Declare in a fixed
 * sequence. It keeps no state; what is registered for a class is decided in that class. A new
 * render class needs its call here to be registered along with the rest.
 */
#include "host/content/HostClasses.h"

#include "host/render/Camera.h"
#include "host/render/ComputeShader.h"
#include "host/render/Cubemap.h"
#include "host/render/Light.h"
#include "host/render/Material.h"
#include "host/render/Mesh.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"
#include "host/render/RenderTexture.h"
#include "host/render/Renderer.h"
#include "host/render/SkinnedMeshRenderer.h"
#include "host/render/Sprite.h"
#include "host/render/SpriteRenderer.h"
#include "host/render/TextMesh.h"
#include "host/render/TrailRenderer.h"

namespace Host {

void DeclareRender(ClassTable& table) {
    Light::Declare(table);
    Cubemap::Declare(table);
    ComputeShader::Declare(table);
    Camera::Declare(table);
    Material::Declare(table);
    Mesh::Declare(table);
    RenderTexture::Declare(table);
    MeshFilter::Declare(table);
    Sprite::Declare(table);
    // Renderer comes ahead of MeshRenderer, whose declaration names it as the base.
    Renderer::Declare(table);
    MeshRenderer::Declare(table);
    SpriteRenderer::Declare(table);
    TrailRenderer::Declare(table);
    SkinnedMeshRenderer::Declare(table);
    TextMesh::Declare(table);
}

} // namespace Host
