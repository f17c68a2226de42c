#pragma once

#include "game/levelobjects/models/common/IInitialSpeedData.h"
#include "game/levelobjects/models/common/InitializationData.h"

namespace Assets::Scripts::LevelObjects::Models::Collected {

// The creation record of a quest item made during play, thrown from a position with a speed.
class QuestItemCD : public Common::InitializationData,
                    public Common::IPosition,
                    public Common::IInitialSpeedData {
public:
    Nodus::Vector2f GetPosition() const override { return mPosition; }
    void SetPosition(const Nodus::Vector2f& position) override { mPosition = position; }
    Nodus::Vector2f GetLocalSpeed() const override { return LocalSpeed; }

    Nodus::Vector2f LocalSpeed;

private:
    Nodus::Vector2f mPosition;
};

} // namespace Assets::Scripts::LevelObjects::Models::Collected
