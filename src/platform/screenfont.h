// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QFont>

namespace platform {

// The screens are drawn in Arial. Liberation Sans stands in for it with the
// same widths where Arial itself is missing. The rules measure words in it
// too: whether a word fits its place on the main window.
inline const QString ScreenFontFamily = QStringLiteral("Arial");
QFont screenFont(qreal points, bool bold = true);

} // namespace platform
