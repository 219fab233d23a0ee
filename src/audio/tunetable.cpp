// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "audio/tunetable.h"

#include <QDir>

#include <array>

namespace {

// One row per tune; a row's place in the table is its number minus FirstTune.
struct Tune
{
    const char *file;
    const char *caption;
};

// Sized by LastTune, which equals the row count because FirstTune is 1; the last row, tune 8, has
// the empty caption.
constexpr std::array<Tune, TuneTable::LastTune> Tunes = {{
    {"wilucome.mid", "Iers deuntje 1"},
    {"ballet.mid", "kleine symfonie"},
    {"highreel.mid", "Iers deuntje 3"},
    {"furelise2.mid", "piano-muziek"},
    {"duits.mid", "even dansen ?"},
    {"singingrain.mid", "regendansje"},
    {"pipeswed.mid", "Iers deuntje 2"},
    {"cooleys.mid", ""},
}};

// Null for any number outside FirstTune..LastTune, such as 0 or 9; for example, 3 gives row 2,
// highreel.mid.
const Tune *tune(int number)
{
    if (number < TuneTable::FirstTune || number > TuneTable::LastTune)
        return nullptr;
    return &Tunes[std::size_t(number - TuneTable::FirstTune)];
}

} // namespace

QString TuneTable::fileName(int number)
{
    const Tune *found = tune(number);
    return found ? QString::fromLatin1(found->file) : QString();
}

QString TuneTable::caption(int number)
{
    const Tune *found = tune(number);
    return found ? QString::fromLatin1(found->caption) : QString();
}

QString TuneTable::path(const QString &startFolder, const QString &fileName)
{
    // With startFolder "/opt/v" and "ballet.mid", this gives "/opt/v/Geluid/ballet.mid".
    return QDir(startFolder).filePath(QStringLiteral("Geluid/") + fileName);
}
