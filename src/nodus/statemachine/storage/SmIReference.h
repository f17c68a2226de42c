#pragma once

#include <cstdint>

namespace Nodus::StateMachine {

// A count of the references that compiled programs (and, for parameter cells,
// the machine's handles) hold on a parameter cell or a method slot.
class SmIReference {
public:
    virtual ~SmIReference() = default;
    virtual std::int32_t Ref() const = 0;
    virtual void SetRef(std::int32_t value) = 0;

protected:
    SmIReference() = default;
    SmIReference(const SmIReference&) = default;
    SmIReference& operator=(const SmIReference&) = default;
};

} // namespace Nodus::StateMachine
