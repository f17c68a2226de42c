#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Nodus::Script {

class ScControl;

// Scripts by the region or variable name they wait on; each name holds a script once.
class ScPool {
public:
    void Add(std::string_view name, ScControl* control);
    bool Contains(std::string_view name) const;
    // Appends to list every script of the name that it does not hold yet; nothing for a name never added.
    void InsertTo(std::string_view name, std::vector<ScControl*>& list) const;

    // The scripts of the name; none for a name never added.
    const std::vector<ScControl*>* Find(std::string_view name) const;

private:
    std::map<std::string, std::vector<ScControl*>, std::less<>> mControls;
};

} // namespace Nodus::Script
