#pragma once

namespace Nodus::StateMachine {

// Something that can be run: an operator or a whole program.
class SmICalculator {
public:
    virtual ~SmICalculator() = default;
    virtual void Calculate() = 0;

protected:
    SmICalculator() = default;
    SmICalculator(const SmICalculator&) = default;
    SmICalculator& operator=(const SmICalculator&) = default;
};

} // namespace Nodus::StateMachine
