#include "audio/tunetable.h"

#include "platform/apppaths.h"

#include <array>

namespace {

constexpr std::array<const char *, TuneTable::LastTune> TuneFiles = {
    "wilucome.mid",    // 1 "Iers deuntje 1"
    "ballet.mid",      // 2 "kleine symfonie"
    "highreel.mid",    // 3 "Iers deuntje 3"
    "furelise2.mid",   // 4 "piano-muziek"
    "duits.mid",       // 5 "even dansen ?"
    "singingrain.mid", // 6 "regendansje"
    "pipeswed.mid",    // 7 "Iers deuntje 2"
    "cooleys.mid",     // 8 the start-up tune
};

} // namespace

QString TuneTable::fileName(int number)
{
    if (number < FirstTune || number > LastTune)
        return {};
    return QString::fromLatin1(TuneFiles[std::size_t(number - FirstTune)]);
}

QString TuneTable::path(const QString &fileName)
{
    return platform::localPath(platform::currentFolder(), QStringLiteral("\\Geluid\\") + fileName);
}
