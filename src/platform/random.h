// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <random>

namespace platform {

// Uniform values in [0, 1), re-seeded from the clock at the start of a series.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void reseedFromClock() = 0;
    virtual double nextUniform() = 0;
};

class SystemRandom : public RandomSource
{
public:
    void reseedFromClock() override;
    double nextUniform() override;

private:
    std::mt19937_64 m_engine{std::random_device{}()};
};

} // namespace platform
