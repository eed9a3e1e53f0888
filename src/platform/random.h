#pragma once

#include <QRandomGenerator>

// Pseudo-random numbers in [0, 1).
class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;
};

// Seeded from the clock, as the desktop's own generator is.
class ClockRandom final : public Random {
public:
    ClockRandom();
    double next() override { return generator_.generateDouble(); }

private:
    QRandomGenerator generator_;
};
