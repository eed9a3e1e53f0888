#pragma once

#include "platform/random.h"

#include <vector>

// Gives the values it was given, in order, from the start again when they run out.
class FixedRandom final : public Random {
public:
    std::vector<double> values;

    double next() override {
        if (values.empty())
            return 0.0;
        const double value = values[next_ % values.size()];
        ++next_;
        return value;
    }

    void reset(std::vector<double> newValues) {
        values = std::move(newValues);
        next_ = 0;
    }

private:
    std::size_t next_ = 0;
};
