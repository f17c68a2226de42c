#pragma once

namespace TestSupport {

// The cable spark's machine for runs that never end: the spark flies to and fro, its speed turning every
// second, and a touch changes nothing.
inline constexpr const char* ShuttleMachine = R"J({"Storage": [{"Name": "MoveSpeed", "StartingValue": 2.0},
    {"Name": "Collision", "StartingValue": false}, {"Name": "Timer", "StartingValue": 0.0}],
    "Layers": [{"Name": "L", "States": {
        "Fly": {"OnUpdate": {"Code": [{"Expression": "FlyOnUpdate()"}, {"Expression": "Timer += DeltaTime"}]}},
        "Turn": {"OnEnter": {"Code": [{"Expression": "MoveSpeed = -MoveSpeed"}, {"Expression": "Timer = 0.0"}]}}},
    "Transitions": [{"WhereFrom": "Any", "WhereTo": "Fly", "Condition": {"Code": [{"Expression": "true"}]}},
        {"WhereFrom": "Fly", "WhereTo": "Turn", "Condition": {"Code": [{"Expression": "Timer >= 1.0"}]}},
        {"WhereFrom": "Turn", "WhereTo": "Fly", "Condition": {"Code": [{"Expression": "true"}]}}]}]})J";

} // namespace TestSupport
