/*
 * Holds one media player from the global services and the chosen tune number, kept as text. The
 * constructor sets the repeat count and volume, then starts the start-up tune. The destructor
 * stops the player if it is playing. PlayChosenTune reads the number from txtMuziek and plays that
 * tune's file.
 */
#include "audio/frmmuziek.h"

#include "audio/tunetable.h"
#include "platform/mediaplayer.h"
#include "platform/services.h"

namespace {

constexpr int RepeatCount = 20;
constexpr int Volume = -600; // 6 dB below full, under the children's voices
const QString InitialTuneNumber = QStringLiteral("7");

} // namespace

FrmMuziek::FrmMuziek(QObject *parent)
    : QObject(parent)
    , MediaPlayer1(platform::services().createMediaPlayer())
    , txtMuziek(InitialTuneNumber)
{
    MediaPlayer1->setRepeatCount(RepeatCount);
    MediaPlayer1->setVolume(Volume);

    // After play, the two toggles stop the player and then play it again; in a state that is
    // neither playing nor stopped, both change nothing.
    StartDefaultTune();
    ToggleMusic();
    ToggleMusic();
}

FrmMuziek::~FrmMuziek()
{
    if (MediaPlayer1->playState() == platform::MediaPlayer::Playing)
        MediaPlayer1->stop();
}

void FrmMuziek::StartDefaultTune()
{
    MediaPlayer1->setFileName(TuneTable::path(TuneTable::fileName(TuneTable::StartUpTune)));
    MediaPlayer1->play();
}

void FrmMuziek::ToggleMusic()
{
    if (MediaPlayer1->playState() == platform::MediaPlayer::Playing) {
        MediaPlayer1->stop();
        return;
    }
    if (MediaPlayer1->playState() == platform::MediaPlayer::Stopped)
        MediaPlayer1->play();
}

void FrmMuziek::PlayChosenTune()
{
    MediaPlayer1->stop();
    // Text that is not a number gives 0; for example, "abc" gives 0, which has no file, so the
    // file set last plays again.
    const QString file = TuneTable::fileName(txtMuziek.toInt());
    if (!file.isEmpty())
        MediaPlayer1->setFileName(TuneTable::path(file));
    MediaPlayer1->setRepeatCount(RepeatCount);
    MediaPlayer1->play();
}

QString FrmMuziek::tuneNumberText() const
{
    return txtMuziek;
}

void FrmMuziek::setTuneNumberText(const QString &text)
{
    txtMuziek = text;
}
