// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "scores/bestresult.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

// The best-results table: exactly five rows, the best first.
inline constexpr int BestResultCount = 5;
using BestResultTable = std::array<BestResult, BestResultCount>;

// What could be read of a score file. Fields are taken in order; a field ends
// at a comma or a line end, spaces and tabs at its start are skipped, and a
// number field holds decimal digits, perhaps followed by blanks.
struct ScoreFileContent
{
    // One entry per record; nothing where the record is missing or one of
    // its numbers is not a whole number from 0 up to the largest int.
    std::array<std::optional<BestResult>, BestResultCount> records;
    // Five readable records and nothing after them but blank lines: the
    // file holds nothing that a rewrite would lose.
    bool clean = false;

    // The records, with an empty row (no name, 0 points) where none could be
    // read, so that any result with points enters there.
    BestResultTable table() const;
};

ScoreFileContent parseScoreFile(const QByteArray &bytes);

// The file as it is stored: Windows-1252, four CR LF-ended lines per row
// (name, right, wrong, points), numbers with one space on either side. Each
// name is written as writableName() gives it, so that a name read from a
// damaged file is written back in a form that reads back the same.
QByteArray formatScoreFile(const BestResultTable &table);

// A name as it can be written so that it reads back as one field: letters
// the code page lacks become their nearest letters (Ş becomes S, an emoji
// goes), commas, line breaks and other control characters become spaces, and
// leading spaces go. Ordinary names are kept as they are.
QString writableName(const QString &name);
// The name of a player who typed none: "vriendje".
inline const QString NamelessPlayerName = QStringLiteral("vriendje");
// A player's name as it is stored: writableName(), and NamelessPlayerName
// when nothing is left.
QString storableName(const QString &name);
