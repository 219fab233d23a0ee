// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QFont>

namespace design {

// The screens are drawn in Arial. Liberation Sans stands in for it with the
// same widths where Arial itself is missing.
inline const QString FontFamily = QStringLiteral("Arial");
QFont arial(qreal points, bool bold = true);

} // namespace design
