/*
 * Builds one set of system services on the first call and returns that same set on each later
 * call.
 */
#include "platform/services.h"

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/linkopener.h"
#include "platform/random.h"
#include "platform/sdlmediaplayer.h"
#include "platform/sdlsoundoutput.h"

namespace platform {

Services &services()
{
    static SystemClock clock;
    static SystemRandom random;
    static WidgetDialogs dialogs;
    static DesktopLinkOpener links;
    static SdlSoundOutput sound;
    // Unlike the other services, a player is made anew by each call of the factory and belongs to
    // the caller.
    static Services current{&clock, &random, &dialogs, &links, &sound,
                            []() -> std::unique_ptr<MediaPlayer> { return std::make_unique<SdlMediaPlayer>(); }};
    return current;
}

} // namespace platform
