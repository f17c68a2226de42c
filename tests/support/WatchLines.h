#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace LinkTests {

// A watch's lines apart: those of the step link, those of the physics (which come at their own pace between
// them), and the last.
struct WatchLines {
    std::string Step;
    std::vector<std::string> Physics;
    std::string Last;
};

inline WatchLines SplitWatchLines(const std::string& out) {
    WatchLines lines;
    std::istringstream text(out);
    for (std::string line; std::getline(text, line);) {
        if (line.rfind("physics: ", 0) == 0)
            lines.Physics.push_back(line);
        else if (line.rfind("watch ended: ", 0) == 0)
            lines.Last = line;
        else
            lines.Step += line + "\n";
    }
    return lines;
}

} // namespace LinkTests
