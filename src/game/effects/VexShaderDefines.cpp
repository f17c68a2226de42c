/*
 * Maps surface kinds to shader keywords and switches the melting and dissolve looks. Both switches
 * go through one helper that sets a keyword on the material and a matching float in the property
 * block, so the two must be kept in step under paired names.
 */
#include "game/effects/VexShaderDefines.h"

#include "host/render/Material.h"
#include "host/render/MaterialPropertyBlock.h"

namespace Assets::Scripts::Effects {

namespace VexShaderDefinesSwitch {

void SetEffect(bool active, const char* keyword, const char* param, Host::Material* material,
               Host::MaterialPropertyBlock& block) {
    if (material != nullptr) {
        if (active)
            material->EnableKeyword(keyword);
        else
            material->DisableKeyword(keyword);
    }
    // Written even without a material, and written as 0 when off, so that a reused block does not
    // keep an earlier 1.
    block.SetFloat(param, active ? VexShaderDefines::EffectOnValue : VexShaderDefines::EffectOffValue);
}

} // namespace VexShaderDefinesSwitch

const char* VexShaderDefines::GetCommonTypeKeywordName(VexCommonType type) {
    switch (type) {
    case VexCommonType::Wall:
        return CommonTypeKeywordName_WALL;
    case VexCommonType::Default:
        return CommonTypeKeywordName_DEFAULT;
    case VexCommonType::DefaultColored:
        return CommonTypeKeywordName_DEFAULTCOLORED;
    case VexCommonType::DefaultMoving:
        return CommonTypeKeywordName_DEFAULTMOVING;
    case VexCommonType::Bonus:
        return CommonTypeKeywordName_BONUS;
    case VexCommonType::Decal:
        return CommonTypeKeywordName_DECAL;
    case VexCommonType::Font:
        return CommonTypeKeywordName_FONT;
    case VexCommonType::None:
        break;
    }
    // Reached by None and by a number outside the enumeration, such as 50, so callers must be
    // ready for a null name.
    return nullptr;
}

void VexShaderDefines::SetActiveMeltingEffect(bool active, Host::Material* material,
                                              Host::MaterialPropertyBlock& block) {
    // The other look is cleared whatever active is, so passing false leaves both off.
    VexShaderDefinesSwitch::SetEffect(false, DissolveEffectKeywordName, DissolveEffectParamName, material,
                                      block);
    VexShaderDefinesSwitch::SetEffect(active, MeltingEffectKeywordName, MeltingEffectParamName, material,
                                      block);
}

void VexShaderDefines::SetActiveDissolveEffect(bool active, Host::Material* material,
                                               Host::MaterialPropertyBlock& block) {
    // The mirror of the melting switch: turning dissolve off also ends a melting in progress.
    VexShaderDefinesSwitch::SetEffect(false, MeltingEffectKeywordName, MeltingEffectParamName, material,
                                      block);
    VexShaderDefinesSwitch::SetEffect(active, DissolveEffectKeywordName, DissolveEffectParamName, material,
                                      block);
}

} // namespace Assets::Scripts::Effects
