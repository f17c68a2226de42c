#pragma once

#include <cstdint>

namespace Host {
class Material;
class MaterialPropertyBlock;
} // namespace Host

namespace Assets::Scripts::Effects {

// The surface kind of a level material.
enum class VexCommonType : std::int32_t {
    None = 0,
    Wall = 10,
    Default = 20,
    DefaultColored = 30,
    DefaultMoving = 40,
    Bonus = 60,
    Decal = 70,
    Font = 80,
};

// The shader vocabulary of the level materials: names ending in ParamName (and mpnAlphaClip) are float,
// vector or colour properties, names ending in KeywordName (and knAlphaClip) keywords.
class VexShaderDefines {
public:
    VexShaderDefines() = delete;

    enum class PaintType : std::int32_t { None = 0, Solid = 1, DepthGradient = 2 };

    static constexpr const char* CommonTypeKeywordName_WALL = "_WALL";
    static constexpr const char* CommonTypeKeywordName_DEFAULT = "_DEFAULT";
    static constexpr const char* CommonTypeKeywordName_DEFAULTCOLORED = "_DEFAULTCOLORED";
    static constexpr const char* CommonTypeKeywordName_DEFAULTMOVING = "_DEFAULTMOVING";
    static constexpr const char* CommonTypeKeywordName_BONUS = "_BONUS";
    static constexpr const char* CommonTypeKeywordName_DECAL = "_DECAL";
    static constexpr const char* CommonTypeKeywordName_FONT = "_FONT";
    static constexpr const char* CommonTypeParamName = "_CommonType";
    static constexpr const char* mpnAlphaClip = "_AlphaClip";
    static constexpr const char* knAlphaClip = "_ALPHATEST_ON";
    static constexpr const char* EmissionParamName = "_Emission";
    static constexpr const char* EmissionKeywordName = "_EMISSION";
    static constexpr const char* EmissionColorParamName = "_EmissionColor";
    static constexpr float EffectOnValue = 1.0f;
    static constexpr float EffectOffValue = 0.0f;
    static constexpr const char* MeltingEffectParamName = "_MeltingEffect";
    static constexpr const char* MeltingEffectKeywordName = "_MELTINGEFFECT";
    static constexpr const char* DissolveEffectParamName = "_DissolveEffect";
    static constexpr const char* DissolveEffectParamsParamName = "_DissolveEffectParams";
    static constexpr const char* DissolveEffectColorParamName = "_DissolveEffectColor";
    static constexpr const char* DissolveEffectKeywordName = "_DISSOLVEEFFECT";
    static constexpr const char* DepthOffsetParamName = "_DepthOffset";
    static constexpr const char* DepthOffsetValueParamName = "_DepthOffsetValue";
    static constexpr const char* DepthOffsetKeywordName = "_DEPTHOFFSET";

    // None for None and for a value of no kind.
    static const char* GetCommonTypeKeywordName(VexCommonType type);

    // Switch one destruction look and first the other one off, so at most one is on. The keyword goes on
    // the material, which every renderer sharing it sees; the float only into the block, which the caller
    // applies to its renderer. A material of none switches no keyword.
    static void SetActiveMeltingEffect(bool active, Host::Material* material,
                                       Host::MaterialPropertyBlock& block);
    static void SetActiveDissolveEffect(bool active, Host::Material* material,
                                        Host::MaterialPropertyBlock& block);
};

} // namespace Assets::Scripts::Effects
