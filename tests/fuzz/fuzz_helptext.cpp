// Help texts as the help window reads, measures and scrolls them.

#include "help/helpwindow.h"
#include "platform/apppaths.h"

#include "fakeservices.h"
#include "fuzzsupport.h"

#include <QApplication>

namespace {

constexpr int TickMs = 100;
constexpr int TicksPerInput = 60;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt must not see libFuzzer's own options.
    static int argc = 1;
    static char name[] = "fuzz_helptext";
    static char *argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const FuzzFolder folder;
    static testsupport::FakeServices services;

    folder.write(QStringLiteral("Data/Help.txt"), reinterpret_cast<const char *>(data), size);
    platform::setApplicationFolder(folder.path());
    HelpWindow window(services.clock);
    services.clock.advance(qint64(TicksPerInput) * TickMs);
    return 0;
}
