// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QString>

// The eight tunes of the background music by number, each with its file and
// the caption the choice panel shows. They are looked for in the Geluid folder
// of the folder the program was started in, not of the application folder.
class TuneTable
{
public:
    static constexpr int FirstTune = 1;
    static constexpr int LastTune = 8;
    // Played at start-up; the choice panel does not offer it.
    static constexpr int StartUpTune = 8;
    // The tune "O.K." plays when no other was chosen.
    static constexpr int FirstChoice = 7;

    // The file name of a tune, or an empty text when no tune has the number.
    static QString fileName(int number);
    // The caption of a tune in the choice panel; empty for the start-up tune
    // and for a number no tune has.
    static QString caption(int number);
    // Where the player finds a tune file, given the folder the program was
    // started in.
    static QString path(const QString &startFolder, const QString &fileName);
};
