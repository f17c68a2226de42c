/*
 * Gives conditions a common base that can be deleted through a base pointer.
 */
#pragma once

namespace Nodus::Script {

class ScCondition {
public:
    virtual ~ScCondition() = default;
};

} // namespace Nodus::Script
