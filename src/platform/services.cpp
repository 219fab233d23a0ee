#include "platform/services.h"

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/linkopener.h"
#include "platform/random.h"

namespace platform {

Services &services()
{
    static SystemClock clock;
    static SystemRandom random;
    static WidgetDialogs dialogs;
    static DesktopLinkOpener links;
    static Services current{&clock, &random, &dialogs, &links, nullptr, {}};
    return current;
}

} // namespace platform
