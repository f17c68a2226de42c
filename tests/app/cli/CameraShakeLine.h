#pragma once

#include <regex>
#include <string>

namespace AppTests {

// The level camera's shake receiver as a run printed it: the blows it heard and the strongest turn felt.
struct CameraShakeLine {
    bool Found = false;
    int Blows = 0;
    float Strongest = 0.0f;
};

inline CameraShakeLine ShakeLineOf(const std::string& out) {
    static const std::regex line(
        R"(\neffect CameraShakeReceiver CameraController/Parts/LevelCamera: blows (\d+), running \d+, )"
        R"(strongest (\d+\.\d{3}), anchor turn \([-\d., ]+\)\n)");
    std::smatch found;
    if (!std::regex_search(out, found, line)) return {};
    return {true, std::stoi(found[1]), std::stof(found[2])};
}

} // namespace AppTests
