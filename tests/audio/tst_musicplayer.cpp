// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "audio/musicplayer.h"
#include "audio/ui/musicpanel.h"
#include "audio/tunetable.h"
#include "fakeaudio.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <optional>

using platform::MediaPlayer;
using testsupport::FakeAudio;

// The music window and its choice panel driving a recording media player, with
// a start folder of its own so the tunes' folder is plain.
class TestMusicPlayer : public QObject
{
    Q_OBJECT

private:
    // MusicPlayer is given this temporary folder as its start folder, so expected tune paths can
    // be built exactly.
    QString tunePath(const QString &file) const { return m_currentFolder.path() + QStringLiteral("/Geluid/") + file; }
    QStringList playOf(const QString &file) const
    {
        // The four calls playChosenTune makes for a tune in the table, in order: stop, load the
        // file, set 20 repeats, play.
        return {QStringLiteral("stop"), QStringLiteral("setFileName ") + tunePath(file),
                QStringLiteral("setRepeatCount 20"), QStringLiteral("play")};
    }

    // Made once for the whole test case, with an empty Geluid folder inside.
    QTemporaryDir m_currentFolder;
    // Emplaced in init and reset in cleanup, so each test starts with a player that has recorded
    // no calls and holds no state.
    std::optional<FakeAudio> m_audio;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_currentFolder.isValid());
        QVERIFY(QDir(m_currentFolder.path()).mkdir(QStringLiteral("Geluid")));
    }
    void init() { m_audio.emplace(); }
    void cleanup() { m_audio.reset(); }

    void loadingStartsTheStartUpTune_data()
    {
        QTest::addColumn<bool>("filesOpen");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("state");
        // The constructor sets the repeat count and volume before it loads any file.
        const QStringList settings = {QStringLiteral("setRepeatCount 20"), QStringLiteral("setVolume -600")};
        const QString setStartUpTune = QStringLiteral("setFileName ") + tunePath(QStringLiteral("cooleys.mid"));
        // The first toggle stops the tune, the second plays it again.
        QTest::newRow("tune plays") << true
                                    << settings + QStringList{setStartUpTune, QStringLiteral("play"), QStringLiteral("stop"), QStringLiteral("play")}
                                    << int(MediaPlayer::PlayState::Playing);
        // Neither playing nor stopped: both toggles leave the player alone.
        QTest::newRow("tune cannot open") << false << settings + QStringList{setStartUpTune, QStringLiteral("play")}
                                          << int(MediaPlayer::PlayState::Closed);
    }
    // Construction alone makes all the calls. filesOpen decides whether the fake player reaches
    // Playing or stays Closed, and the tune number is 7 either way.
    void loadingStartsTheStartUpTune()
    {
        QFETCH(bool, filesOpen);
        QFETCH(QStringList, calls);
        QFETCH(int, state);
        m_audio->player.filesOpen = filesOpen;

        MusicPlayer music(m_audio->createMediaPlayer(), m_currentFolder.path());

        QCOMPARE(m_audio->player.calls, calls);
        QCOMPARE(int(m_audio->player.state), state);
        QCOMPARE(music.tuneNumber(), 7);
    }

    void toggleMusic_data()
    {
        QTest::addColumn<int>("stateBefore");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("stateAfter");
        QTest::newRow("playing stops") << int(MediaPlayer::PlayState::Playing) << QStringList{QStringLiteral("stop")} << int(MediaPlayer::PlayState::Stopped);
        // Also the state after the twentieth repetition has ended.
        QTest::newRow("stopped plays") << int(MediaPlayer::PlayState::Stopped) << QStringList{QStringLiteral("play")} << int(MediaPlayer::PlayState::Playing);
        QTest::newRow("paused does nothing") << 1 << QStringList{} << 1;
        QTest::newRow("closed does nothing") << int(MediaPlayer::PlayState::Closed) << QStringList{} << int(MediaPlayer::PlayState::Closed);
    }
    void toggleMusic()
    {
        QFETCH(int, stateBefore);
        QFETCH(QStringList, calls);
        QFETCH(int, stateAfter);
        MusicPlayer music(m_audio->createMediaPlayer(), m_currentFolder.path());
        // Clears the constructor's calls and forces the state, so only the toggle's calls are
        // compared.
        m_audio->player.calls.clear();
        m_audio->player.state = MediaPlayer::PlayState(stateBefore);

        music.toggleMusic();

        QCOMPARE(m_audio->player.calls, calls);
        QCOMPARE(int(m_audio->player.state), stateAfter);
    }

    void playChosenTune_data()
    {
        QTest::addColumn<int>("tuneNumber");
        QTest::addColumn<QString>("file");
        // One row for each tune from FirstTune to LastTune, with the file name the table itself
        // gives.
        for (int number = TuneTable::FirstTune; number <= TuneTable::LastTune; ++number)
            QTest::addRow("tune %d", number) << number << TuneTable::fileName(number);
    }
    void playChosenTune()
    {
        QFETCH(int, tuneNumber);
        QFETCH(QString, file);
        MusicPlayer music(m_audio->createMediaPlayer(), m_currentFolder.path());
        m_audio->player.calls.clear();
        // setTuneNumber makes no player call: the calls compared below are playChosenTune's alone.
        music.setTuneNumber(tuneNumber);

        music.playChosenTune();

        QCOMPARE(m_audio->player.calls, playOf(file));
        QCOMPARE(int(m_audio->player.state), int(MediaPlayer::PlayState::Playing));
    }

    void playChosenTuneOutsideTheTableKeepsTheFile_data()
    {
        QTest::addColumn<int>("tuneNumber");
        QTest::newRow("0") << 0;
        QTest::newRow("9") << 9;
        QTest::newRow("-1") << -1;
    }
    // A number outside the table skips setFileName, so the player keeps the start-up file the
    // constructor loaded. It is still stopped, set to 20 repeats and played.
    void playChosenTuneOutsideTheTableKeepsTheFile()
    {
        QFETCH(int, tuneNumber);
        MusicPlayer music(m_audio->createMediaPlayer(), m_currentFolder.path());
        m_audio->player.calls.clear();
        music.setTuneNumber(tuneNumber);

        music.playChosenTune();

        QCOMPARE(m_audio->player.calls, (QStringList{QStringLiteral("stop"), QStringLiteral("setRepeatCount 20"), QStringLiteral("play")}));
        QCOMPARE(m_audio->player.fileName, tunePath(QStringLiteral("cooleys.mid")));
        QCOMPARE(int(m_audio->player.state), int(MediaPlayer::PlayState::Playing));
    }

    void closingStopsOnlyAPlayingTune_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("playing") << int(MediaPlayer::PlayState::Playing) << QStringList{QStringLiteral("stop")};
        QTest::newRow("stopped") << int(MediaPlayer::PlayState::Stopped) << QStringList{};
    }
    void closingStopsOnlyAPlayingTune()
    {
        QFETCH(int, state);
        QFETCH(QStringList, calls);
        // Held in a unique_ptr so the destructor can be run mid-test by reset.
        auto music = std::make_unique<MusicPlayer>(m_audio->createMediaPlayer(), m_currentFolder.path());
        m_audio->player.calls.clear();
        m_audio->player.state = MediaPlayer::PlayState(state);

        // The destructor calls stop on a playing tune and makes no call on a stopped one.
        music.reset();

        QCOMPARE(m_audio->player.calls, calls);
    }

    void panelSaysTheChosenTune_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("tuneNumber");
        QTest::addColumn<QString>("file");
        // An option's place on the panel is not its tune number: option 0 plays tune 5, and option
        // 3 plays tune 7.
        QTest::newRow("optMuziek(0)") << 0 << QStringLiteral("even dansen ?") << 5 << QStringLiteral("duits.mid");
        QTest::newRow("optMuziek(1)") << 1 << QStringLiteral("Iers deuntje 1") << 1 << QStringLiteral("wilucome.mid");
        QTest::newRow("optMuziek(2)") << 2 << QStringLiteral("kleine symfonie") << 2 << QStringLiteral("ballet.mid");
        QTest::newRow("optMuziek(3)") << 3 << QStringLiteral("Iers deuntje 2") << 7 << QStringLiteral("pipeswed.mid");
        QTest::newRow("optMuziek(4)") << 4 << QStringLiteral("piano-muziek") << 4 << QStringLiteral("furelise2.mid");
        QTest::newRow("optMuziek(5)") << 5 << QStringLiteral("Iers deuntje 3") << 3 << QStringLiteral("highreel.mid");
        QTest::newRow("optMuziek(6)") << 6 << QStringLiteral("regendansje") << 6 << QStringLiteral("singingrain.mid");
    }
    // The panel says which tune was clicked and that "O.K." closed it; it
    // plays nothing itself.
    void panelSaysTheChosenTune()
    {
        QFETCH(int, option);
        QFETCH(QString, caption);
        QFETCH(int, tuneNumber);
        QFETCH(QString, file);
        QWidget window;
        // The panel is a child of a shown window and is shown itself, so the clicks reach it.
        MusicPanel panel(&window);
        window.show();
        panel.show();
        QSignalSpy chosen(&panel, &MusicPanel::tuneChosen);
        QSignalSpy closed(&panel, &MusicPanel::closed);
        auto *button = panel.findChild<QAbstractButton *>(QStringLiteral("optMuziek(%1)").arg(option));
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        // Checks the table's file for that tune apart from the panel, which plays nothing.
        QCOMPARE(TuneTable::fileName(tuneNumber), file);

        QTest::mouseClick(button, Qt::LeftButton);

        QVERIFY(button->isChecked());
        QCOMPARE(chosen.size(), 1);
        // The signal's first argument carries the tune number.
        QCOMPARE(chosen.first().first().toInt(), tuneNumber);
        QCOMPARE(closed.size(), 0);

        // cmdMuziekKeuze is the "O.K." button, which hides the panel and emits closed.
        QTest::mouseClick(panel.findChild<QAbstractButton *>(QStringLiteral("cmdMuziekKeuze")), Qt::LeftButton);

        QCOMPARE(closed.size(), 1);
        QCOMPARE(chosen.size(), 1);
        QVERIFY(!panel.isVisible());
        QVERIFY2(button->isChecked(), "the choice stays selected for the next opening");
    }

    void panelOkBeforeAnyChoiceChoosesNothing()
    {
        QWidget window;
        MusicPanel panel(&window);
        // A new panel starts hidden, and no option is checked once it is shown.
        QVERIFY(panel.isHidden());
        window.show();
        panel.show();
        const QList<QAbstractButton *> buttons = panel.findChildren<QAbstractButton *>();
        for (QAbstractButton *button : buttons)
            QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
        QSignalSpy chosen(&panel, &MusicPanel::tuneChosen);
        bool hiddenWhenClosed = false;
        // Records the panel's visibility at the moment closed is emitted, showing that it is
        // hidden before the signal goes out.
        connect(&panel, &MusicPanel::closed, this, [&] { hiddenWhenClosed = panel.isHidden(); });

        QTest::mouseClick(panel.findChild<QAbstractButton *>(QStringLiteral("cmdMuziekKeuze")), Qt::LeftButton);

        QVERIFY(hiddenWhenClosed);
        QCOMPARE(chosen.size(), 0);
    }

    void everyTuneIsShipped_data()
    {
        QTest::addColumn<QString>("file");
        for (int number = TuneTable::FirstTune; number <= TuneTable::LastTune; ++number)
            QTest::addRow("tune %d", number) << TuneTable::fileName(number);
    }
    void everyTuneIsShipped()
    {
        QFETCH(QString, file);
        // VINDREL_DATA_DIR must expand to a string literal, since it is joined to the path at
        // compile time.
        QFile tune(QStringLiteral(VINDREL_DATA_DIR "/Geluid/") + file);
        QVERIFY2(tune.open(QIODevice::ReadOnly), qPrintable(tune.fileName()));
        // "MThd" opens the header chunk of every Standard MIDI File.
        QCOMPARE(tune.read(4), QByteArray("MThd"));
    }
};

QTEST_MAIN(TestMusicPlayer)
#include "tst_musicplayer.moc"
