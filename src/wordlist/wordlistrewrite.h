// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QString>

// Writes a word list back in the form of the program's own exercise files,
// Windows-1252 with CR LF line ends, and keeps the original beside it as
// FILE.bak. Nothing else changes: not a letter, not a line.
struct RewriteOutcome
{
    enum class Kind {
        Rewritten,
        AlreadyRight, // nothing written
        Refused,      // a character Windows-1252 lacks; nothing written
        Unreadable,
        NotWritten, // the original stands as it was
    };
    Kind kind;
    QString message; // Dutch, naming the file
};

RewriteOutcome rewriteAsWindows1252(const QString &path);
