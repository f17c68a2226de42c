#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/static/guides/Guides.h"
#include "game/levelobjects/models/static/mechanisms/SawModel.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// The rail width of a saw track: exactly 13421772 x 2^-26, one unit in the last place below the float nearest
// to 0.2, so that the gap between two rails of a cell is the saw's size.
inline constexpr float SawGuideWidth = 0xCCCCCCp-26f;

class StraightGuideOfSaw : public StraightGuide<SawModel> {
public:
    float Width() const override { return SawGuideWidth; }
    static void Declare(ClassTable& table);
};

class AngleGuideOfSaw : public AngleGuide<SawModel> {
public:
    float Width() const override { return SawGuideWidth; }
    static void Declare(ClassTable& table);
};

class CruciformGuideOfSaw : public CruciformGuide<SawModel> {
public:
    float Width() const override { return SawGuideWidth; }
    static void Declare(ClassTable& table);
};

class TerminatingGuideOfSaw : public TerminatingGuide<SawModel> {
public:
    float Width() const override { return SawGuideWidth; }
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
