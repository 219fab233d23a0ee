// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QLoggingCategory>

// Everything the program reports for whoever runs it from a terminal or reads
// the journal: what went wrong and what the program does instead. A child
// never sees these. Silenced with QT_LOGGING_RULES="vindrel.warning=false".
Q_DECLARE_LOGGING_CATEGORY(lcVindrel)
