#pragma once

#include "nodus/base/Object.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/scene/SmServer.h"

#include <memory>
#include <string>
#include <string_view>

namespace SmGameLink {

// A layer of three states and one transition, A->B.
inline const std::string kDefinition = R"J({"Storage": [], "Layers": [{"Name": "L",
    "States": {"Any": {}, "A": {}, "B": {}}, "Transitions": [{"WhereFrom": "A", "WhereTo": "B"}]}]})J";

struct Owner final : Nodus::Object {};

// The game's side of the link: a debugging scene with machines A and B and its server on a free port.
struct Game {
    Game() {
        a = scene.CreateMachine(ownerA, "A", kDefinition);
        b = scene.CreateMachine(ownerB, "B", kDefinition);
        scene.SetDebug(true);
    }
    ~Game() {
        scene.SetDebug(false);
        a.reset();
        b.reset();
    }
    Nodus::StateMachine::SmMachine& Machine(const std::string& name) const {
        return *scene.FindMachine(std::string_view(name));
    }

    Owner ownerA;
    Owner ownerB;
    Nodus::StateMachine::SmScene scene;
    Nodus::StateMachine::SmServer server{scene, "127.0.0.1", 0};
    std::unique_ptr<Nodus::StateMachine::ISmMachine> a;
    std::unique_ptr<Nodus::StateMachine::ISmMachine> b;
};

} // namespace SmGameLink
