#pragma once

#include <QString>

// The eight tunes of the background music by number. They are looked for in
// the Geluid folder of the current folder, not of the application folder.
class TuneTable
{
public:
    static constexpr int FirstTune = 1;
    static constexpr int LastTune = 8;
    // Played at start-up; the choice panel does not offer it.
    static constexpr int StartUpTune = 8;

    // The file name of a tune, or an empty text when no tune has the number.
    static QString fileName(int number);
    // Where the player finds a tune file.
    static QString path(const QString &fileName);
};
