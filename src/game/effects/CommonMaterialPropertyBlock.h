#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector4.h"
#include "host/render/MaterialPropertyBlock.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Host {
class Renderer;
}

namespace Assets::Scripts::Effects {

// A named value of a renderer's own property block.
template <class V> struct MaterialParam {
    std::string Name;
    V Value{};

    MaterialParam() = default;
    MaterialParam(std::string name, V value) : Name(std::move(name)), Value(value) {}
};
using FloatParam = MaterialParam<float>;
using VectorParam = MaterialParam<Host::Vector4>;
using ColorParam = MaterialParam<Host::Color>;

// Owns the property block of one renderer: named floats, vectors and colours, set at once or gathered and
// applied after the next camera render. The lists keep every name ever set, each once.
class CommonMaterialPropertyBlock : public Host::SceneComponent {
public:
    // The renderer whose own block this is; without it the values wait, and the next render after it is
    // given applies them.
    Host::Renderer* Target = nullptr;

    void Set(std::string_view valueName, float value, bool force = true);
    void Set(std::string_view valueName, const Host::Vector4& value, bool force = true);
    void Set(std::string_view valueName, const Host::Color& value, bool force = true);

    const std::vector<FloatParam>& FloatParams() const { return mFloatParams; }
    const std::vector<VectorParam>& VectorParams() const { return mVectorParams; }
    const std::vector<ColorParam>& ColorParams() const { return mColorParams; }
    // None until the first value.
    const Host::MaterialPropertyBlock* Block() const { return mBlock ? &*mBlock : nullptr; }
    // A change waits for the end of the next camera render.
    bool IsDirty() const { return mDirty; }

    static void Declare(ClassTable& table);

protected:
    // Writes the listed values, when there are any, and applies them.
    void Awake() override;
    void OnRenderObject() override;

private:
    template <class V>
    void Put(std::vector<MaterialParam<V>>& list, std::string_view valueName, const V& value, bool force);
    void Apply();

    std::vector<FloatParam> mFloatParams;
    std::vector<VectorParam> mVectorParams;
    std::vector<ColorParam> mColorParams;
    std::optional<Host::MaterialPropertyBlock> mBlock;
    bool mDirty = false;
};

} // namespace Assets::Scripts::Effects
