// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "platform/logging.h"

Q_LOGGING_CATEGORY(lcVindrel, "vindrel")
