// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "platform/random.h"

#include <chrono>

namespace platform {

void SystemRandom::reseedFromClock()
{
    m_engine.seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double SystemRandom::nextUniform()
{
    return std::generate_canonical<double, 53>(m_engine);
}

} // namespace platform
