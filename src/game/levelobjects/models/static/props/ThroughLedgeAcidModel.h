/*
 * Extends the through-ledge with a decoration flag that can be read and set through IDecoration.
 */
#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/static/props/IDecoration.h"
#include "game/levelobjects/models/static/props/ThroughLedgeModel.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// A through-ledge over acid, shown as decoration by default.
class ThroughLedgeAcidModel : public ThroughLedgeModel, public virtual IDecoration {
public:
    ThroughLedgeAcidModel() { mActive = true; }

    // Independent of mActive: a ledge can be decoration and active at once, and the show and hide
    // ports do not touch this flag.
    bool mDecoration = true;

    bool GetDecoration() const override { return mDecoration; }
    void SetDecoration(bool value) override;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
