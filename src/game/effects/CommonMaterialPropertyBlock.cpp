/*
 * Keeps named material values in lists and in one property block that is handed to a renderer. Set
 * goes through Put, which updates the matching list and the block together, then either applies
 * the block at once or marks it dirty for OnRenderObject. Values loaded from content fill just the
 * lists, so Awake writes them to the block. The block goes to the renderer whole, not value by
 * value.
 */
#include "game/effects/CommonMaterialPropertyBlock.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/render/Renderer.h"

#include <stdexcept>

namespace Host {

// A value of a block in content: {"Name": "_Glow", "Value": 0.5}, the value as its kind's own form.
template <class V> struct FieldTraits<Assets::Scripts::Effects::MaterialParam<V>> {
    using Param = Assets::Scripts::Effects::MaterialParam<V>;
    static std::string TypeName() { return "MaterialParam<" + FieldTraits<V>::TypeName() + ">"; }
    static nlohmann::json ToJson(const Param& p, References& r) {
        return {{"Name", p.Name}, {"Value", FieldTraits<V>::ToJson(p.Value, r)}};
    }
    static Param FromJson(const nlohmann::json& j, References& r) {
        // Both keys are required: an entry such as {"Name": "_Glow"} throws instead of getting a
        // default value.
        if (!j.is_object() || !j.contains("Name") || !j.contains("Value"))
            throw std::invalid_argument("expected {\"Name\": name, \"Value\": value}");
        return Param(FieldTraits<std::string>::FromJson(j.at("Name"), r),
                     FieldTraits<V>::FromJson(j.at("Value"), r));
    }
    static Param Copy(const Param& p, References&) { return p; }
};

} // namespace Host

namespace Assets::Scripts::Effects {

namespace CommonMaterialPropertyBlockWrites {

// The overloads let the Put template reach the right typed setter from the type of the value
// alone.
void Write(Host::MaterialPropertyBlock& block, std::string_view name, float value) {
    block.SetFloat(name, value);
}
void Write(Host::MaterialPropertyBlock& block, std::string_view name, const Host::Vector4& value) {
    block.SetVector(name, value);
}
void Write(Host::MaterialPropertyBlock& block, std::string_view name, const Host::Color& value) {
    block.SetColor(name, value);
}

} // namespace CommonMaterialPropertyBlockWrites

// Names are matched within the list of one type, so a float and a colour of the same name are two
// entries. With force false, several changes before a render cost one Apply, which sends them all.
template <class V>
void CommonMaterialPropertyBlock::Put(std::vector<MaterialParam<V>>& list, std::string_view valueName,
                                      const V& value, bool force) {
    bool found = false;
    for (MaterialParam<V>& param : list)
        if (param.Name == valueName) {
            param.Value = value;
            found = true;
            break;
        }
    if (!found) list.emplace_back(std::string(valueName), value);
    if (!mBlock) mBlock.emplace();
    CommonMaterialPropertyBlockWrites::Write(*mBlock, valueName, value);
    if (force)
        Apply();
    else
        mDirty = true;
}

void CommonMaterialPropertyBlock::Set(std::string_view valueName, float value, bool force) {
    Put(mFloatParams, valueName, value, force);
}

void CommonMaterialPropertyBlock::Set(std::string_view valueName, const Host::Vector4& value, bool force) {
    Put(mVectorParams, valueName, value, force);
}

void CommonMaterialPropertyBlock::Set(std::string_view valueName, const Host::Color& value, bool force) {
    Put(mColorParams, valueName, value, force);
}

void CommonMaterialPropertyBlock::Apply() {
    if (Target == nullptr || !mBlock) {
        // Without a target the flag stays set as long as a block exists, so each later
        // OnRenderObject tries again; without a block there is nothing to send.
        mDirty = mBlock.has_value();
        return;
    }
    mDirty = false;
    Target->SetPropertyBlock(*mBlock);
}

void CommonMaterialPropertyBlock::Awake() {
    // With nothing listed no block is made here, and the renderer is not given an empty one.
    if (mFloatParams.empty() && mVectorParams.empty() && mColorParams.empty()) return;
    if (!mBlock) mBlock.emplace();
    for (const FloatParam& param : mFloatParams) mBlock->SetFloat(param.Name, param.Value);
    for (const VectorParam& param : mVectorParams) mBlock->SetVector(param.Name, param.Value);
    for (const ColorParam& param : mColorParams) mBlock->SetColor(param.Name, param.Value);
    Apply();
}

void CommonMaterialPropertyBlock::OnRenderObject() {
    if (mDirty) Apply();
}

void CommonMaterialPropertyBlock::Declare(ClassTable& table) {
    table.Class<CommonMaterialPropertyBlock>("CommonMaterialPropertyBlock")
        .Field("Target", &CommonMaterialPropertyBlock::Target)
        .Field("mFloatParams", &CommonMaterialPropertyBlock::mFloatParams)
        .Field("mVectorParams", &CommonMaterialPropertyBlock::mVectorParams)
        .Field("mColorParams", &CommonMaterialPropertyBlock::mColorParams);
}

} // namespace Assets::Scripts::Effects
