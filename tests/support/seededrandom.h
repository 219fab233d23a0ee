// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "platform/random.h"

#include <cstdint>
#include <random>

namespace testsupport {

// Uniform values from a fixed seed: the same draws on every run, for tests
// and simulations that need many draws that look random.
class SeededRandom : public platform::RandomSource
{
public:
    explicit SeededRandom(std::uint64_t seed = 26)
        : m_engine(seed)
    {
    }
    void reseedFromClock() override { }
    double nextUniform() override { return std::generate_canonical<double, 53>(m_engine); }

private:
    std::mt19937_64 m_engine;
};

} // namespace testsupport
