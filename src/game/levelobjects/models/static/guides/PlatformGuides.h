#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/static/guides/Guides.h"
#include "game/levelobjects/models/static/mechanisms/MovePlatformModels.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// The rail width of a platform track: exactly 6711 x 2^-25, the platform's hit strip, so that the gap between
// two rails of a cell is the platform's size.
inline constexpr float PlatformGuideWidth = 0x1A37p-25f;

class StraightGuideOfPlatform : public StraightGuide<MovePlatformModel> {
public:
    float Width() const override { return PlatformGuideWidth; }
    static void Declare(ClassTable& table);
};

class AngleGuideOfPlatform : public AngleGuide<MovePlatformModel> {
public:
    float Width() const override { return PlatformGuideWidth; }
    static void Declare(ClassTable& table);
};

class CruciformGuideOfPlatform : public CruciformGuide<MovePlatformModel> {
public:
    float Width() const override { return PlatformGuideWidth; }
    static void Declare(ClassTable& table);
};

class TerminatingGuideOfPlatform : public TerminatingGuide<MovePlatformModel> {
public:
    float Width() const override { return PlatformGuideWidth; }
    static void Declare(ClassTable& table);
};

class TrapGuideOfPlatform : public TrapGuide<MovePlatformModel> {
public:
    float Width() const override { return PlatformGuideWidth; }
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
