// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "windowfixture.h"

#include "exercise/player.h"
#include "exercise/seriescontroller.h"
#include "platform/clock.h"
#include "progress/answerlog.h"
#include "scores/bestresultsfile.h"
#include "scores/scorefile.h"

#include <QDir>
#include <QMetaEnum>
#include <QTest>

#include <memory>

namespace {

using State = SeriesController::State;

// Indexes the names by the state's integer value, so it relies on Waiting to Ending being 0 to 4
// in this order.
QString stateName(State state)
{
    static const char *const names[] = {"Waiting", "Choosing", "Sounding", "Answered", "Ending"};
    return QString::fromLatin1(names[int(state)]);
}

// Notes the sounds in the same log as the controller's states, so a test
// sees what came before and after them; each is over as soon as it starts.
class LoggingSoundOutput : public platform::SoundOutput
{
public:
    // The log is the test's own list, shared with the state entries; this object only appends to
    // it.
    explicit LoggingSoundOutput(QStringList *log)
        : m_log(log)
    {
    }
    // The wave bytes are logged as Latin-1 text, the same way answerAndSound_data builds its
    // expected entries from RightSound and WrongSound. finished is emitted before play returns.
    void play(const QByteArray &wave) override
    {
        m_log->append(QStringLiteral("sound ") + QString::fromLatin1(wave));
        Q_EMIT finished();
    }
    // Does nothing, since each sound here has ended before it could be stopped.
    void stop() override {}

private:
    QStringList *m_log;
};

// A RIFF WAVE image of silence: 8-bit mono at 8000 Hz, as long as given.
QByteArray silentWave(int seconds)
{
    constexpr quint32 Rate = 8000;
    // One byte per sample at 8000 samples a second: silentWave(1) carries 8000 data bytes behind a
    // 44-byte header, 8044 bytes in all.
    const quint32 bytes = quint32(seconds) * Rate;
    QByteArray wave("RIFF");
    const auto append32 = [&wave](quint32 value) { wave.append(reinterpret_cast<const char *>(&value), 4); };
    const auto append16 = [&wave](quint16 value) { wave.append(reinterpret_cast<const char *>(&value), 2); };
    // The RIFF size counts everything after it: "WAVE" (4 bytes), the fmt chunk with its header
    // (24) and the data chunk header (8) make 36, plus the samples.
    append32(36 + bytes);
    wave += "WAVEfmt ";
    // The size of the PCM fmt chunk body.
    append32(16);
    append16(1); // PCM
    append16(1); // mono
    append32(Rate);
    // With one channel of one byte, the byte rate equals the sample rate.
    append32(Rate); // bytes a second
    // Block align: one byte for each sample frame.
    append16(1);
    // Bits per sample.
    append16(8);
    wave += "data";
    append32(bytes);
    // 0x80 is the midpoint of unsigned 8-bit PCM, so every sample is silence.
    wave += QByteArray(bytes, char(0x80));
    return wave;
}

} // namespace

// The rules of a series, driven as the main window drives them: the child's
// clicks come in through the controller's slots, the window reads what the
// controller says.
class TestSeriesController : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WindowFixture> fixture;
    std::unique_ptr<SeriesController> controller;
    QStringList log;

    void makeController(platform::SoundOutput *sound = nullptr)
    {
        // The services are copied so that only this controller gets the given sound output;
        // without one, it keeps the fixture's.
        platform::Services services = fixture->services.services;
        if (sound)
            services.sound = sound;
        controller = std::make_unique<SeriesController>(services, fixture->installation, fixture->player);
        SeriesController *c = controller.get();
        // Each state change is logged by name. A Sounding entry also carries whether the answer
        // was right and the whole word, as in "Sounding right makkelijk4".
        connect(c, &SeriesController::stateChanged, c, [this, c] {
            QString entry = stateName(c->state());
            if (c->state() == State::Sounding)
                entry += QStringLiteral(" %1 %2").arg(c->answerRight() ? QStringLiteral("right") : QStringLiteral("wrong"), c->wholeWord());
            // A repeat of the last entry is not added, so a state stays one entry however often
            // stateChanged is emitted while the controller is in it.
            if (log.isEmpty() || log.last() != entry)
                log << entry;
        });
        connect(c, &SeriesController::bestResultsWanted, c, [this] { log << QStringLiteral("best results"); });
        connect(c, &SeriesController::problem, c, [this](const QString &title, const QString &) { log << QStringLiteral("problem ") + title; });
        controller->load();
        // The log is cleared after load, so each test sees only what follows its own first call.
        log.clear();
    }

    // The exercise file's line counter is the line of the exercise being shown; rightGroup gives
    // the fixture's right group for that line.
    int currentLine() const { return controller->exerciseFile().lineCounter(); }
    int rightGroup() const { return WindowFixture::rightGroupOfLine(currentLine()); }

    // Answers the exercise shown and moves on while the series goes on.
    void answer(bool right)
    {
        // rightGroup() % 3 + 1 maps 1 to 2, 2 to 3 and 3 to 1, so it is never the right group
        // itself.
        controller->choose(right ? rightGroup() : rightGroup() % 3 + 1);
        controller->check();
        controller->next();
    }

    QString scoreFile() const { return fixture->applicationPath(QStringLiteral("Data/vindrel.sco")); }

    void writeScoreFile(const QStringList &rows) const
    {
        BestResultTable table;
        // Fills all BestResultCount rows, giving the ones not supplied as "niemand 0 0 0". Fields
        // are split on single spaces, so a stored name cannot contain one.
        for (int i = 0; i < BestResultCount; ++i) {
            const QStringList fields = rows.value(i, QStringLiteral("niemand 0 0 0")).split(QLatin1Char(' '));
            table[i] = BestResult{fields[0], fields[1].toInt(), fields[2].toInt(), fields[3].toInt()};
        }
        fixture->writeFile(scoreFile(), formatScoreFile(table));
    }

    // The stored rows that beat the fresh table, as "name right wrong points".
    QStringList bestRows() const
    {
        QStringList rows;
        for (const std::optional<BestResult> &row : BestResultsFile(scoreFile()).read().records) {
            // Empty records are left out, and so are rows of 0 points, such as the "niemand"
            // filler.
            if (row && row->points > 0)
                rows << QStringLiteral("%1 %2 %3 %4").arg(row->name).arg(row->right).arg(row->wrong).arg(row->points);
        }
        return rows;
    }

private Q_SLOTS:
    void init()
    {
        // A new fixture for each test keeps one test's files, clock and log out of the next.
        fixture = std::make_unique<WindowFixture>();
        fixture->services.random.values = {0.0}; // start line 1: the series reads 4, 7, 10, ...
        fixture->player.setNameFromAnswer(QStringLiteral("Lotte"));
        log.clear();
    }

    void cleanup()
    {
        // The controller goes first, since it was built on the fixture's services, installation
        // and player.
        controller.reset();
        fixture.reset();
    }

    // The sound comes between the answer and its feedback, and fits the answer.
    void answerAndSound_data()
    {
        // Each row lists what the log must hold between "Choosing" and "Answered": the Sounding
        // entry, then the sound itself when sound is on.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<QStringList>("heard");
        for (const bool soundOn : {true, false}) {
            const char *setting = soundOn ? "sound on" : "sound off";
            // With sound off the controller still passes through Sounding, only with nothing
            // heard. A timed-out answer sounds and is logged as wrong.
            const auto sound = [soundOn](const QByteArray &wave) {
                return soundOn ? QStringList{QStringLiteral("sound ") + QString::fromLatin1(wave)} : QStringList();
            };
            QTest::addRow("right, %s", setting) << "right" << soundOn << QStringList{QStringLiteral("Sounding right makkelijk4")}
                                                    + sound(WindowFixture::RightSound);
            QTest::addRow("wrong, %s", setting) << "wrong" << soundOn << QStringList{QStringLiteral("Sounding wrong makkelijk4")}
                                                    + sound(WindowFixture::WrongSound);
            QTest::addRow("timed out, %s", setting) << "timed out" << soundOn << QStringList{QStringLiteral("Sounding wrong makkelijk4")}
                                                        + sound(WindowFixture::WrongSound);
        }
    }

    void answerAndSound()
    {
        QFETCH(QString, answer);
        QFETCH(bool, soundOn);
        QFETCH(QStringList, heard);
        // This output writes into the same log as the state entries, so the sound appears between
        // them in the order it happened.
        LoggingSoundOutput sound(&log);
        makeController(&sound);
        controller->setSoundOn(soundOn);
        controller->start();
        if (answer == QLatin1String("wrong")) {
            controller->choose(rightGroup() % 3 + 1);
            controller->check();
        } else {
            // Time up: the right choice made but not confirmed is wrong.
            controller->choose(rightGroup());
            if (answer == QLatin1String("right"))
                controller->check();
            else
                fixture->services.clock.advance(10000);
        }
        QCOMPARE(controller->state(), State::Answered);
        const QStringList expected = QStringList{QStringLiteral("Choosing")} + heard + QStringList{QStringLiteral("Answered")};
        QCOMPARE(log, expected);
    }

    // While the answer's sound plays, nothing the child does counts: not a
    // choice, not "Juist ?", not "Volgende", not Enter. Once it is over,
    // "Volgende" is there.
    void inputIsRefusedWhileTheSoundPlays()
    {
        // A one-second goed.wav makes the right answer's sound last 1000 ms on the fixture's
        // clock, which leaves room to try input during it.
        fixture->writeFile(fixture->applicationPath(QStringLiteral("Geluid/goed.wav")), silentWave(1));
        makeController();
        controller->start();
        controller->choose(rightGroup());
        controller->check();
        QCOMPARE(controller->state(), State::Sounding);
        QVERIFY(!controller->takesInput());
        QVERIFY(!controller->canConfirm() && !controller->canGoOn());
        const int line = currentLine();
        // confirm, next, choose, check and start are each tried while Sounding, and none of them
        // may change the state, the line or the tally.
        controller->confirm();
        controller->next();
        controller->choose(1);
        controller->check();
        controller->start();
        QCOMPARE(controller->state(), State::Sounding);
        QCOMPARE(currentLine(), line);
        // The answer counts only once its sound is over: answered goes from 0 to 1 at the 1000th
        // millisecond.
        QCOMPARE(controller->tally().answered, 0);

        // 999 ms is one short of the wave's second, so the sound is still playing.
        fixture->services.clock.advance(999);
        QCOMPARE(controller->state(), State::Sounding);
        fixture->services.clock.advance(1);
        QCOMPARE(controller->state(), State::Answered);
        QVERIFY(controller->takesInput() && controller->canGoOn());
        QCOMPARE(controller->tally().answered, 1);
        // The sound ended on its own, so stop was never called.
        QCOMPARE(fixture->services.sound.stopped, 0);
        controller->confirm();
        QCOMPARE(controller->state(), State::Choosing);
        // Enter on the shown answer goes on to the next exercise, three lines further on.
        QCOMPARE(currentLine(), line + 3);
    }

    // A sound far longer than an answer's (a goed.wav of a minute) holds the
    // child up no longer than LongestAnswerSoundMs: it is cut there.
    void aLongSoundIsCutShort()
    {
        // A sixty-second fout.wav. check with nothing chosen makes the answer wrong, so this is
        // the sound that plays.
        fixture->writeFile(fixture->applicationPath(QStringLiteral("Geluid/fout.wav")), silentWave(60));
        makeController();
        controller->start();
        controller->check();
        QCOMPARE(controller->state(), State::Sounding);
        QVERIFY(fixture->services.sound.isPlaying());
        // One millisecond before the limit the state is still Sounding; at the limit the sound is
        // stopped once and the answer is shown.
        fixture->services.clock.advance(SeriesController::LongestAnswerSoundMs - 1);
        QCOMPARE(controller->state(), State::Sounding);
        fixture->services.clock.advance(1);
        QCOMPARE(controller->state(), State::Answered);
        QVERIFY(!fixture->services.sound.isPlaying());
        QCOMPARE(fixture->services.sound.stopped, 1);
        // The next answer's sound plays from its start.
        controller->next();
        // A second wrong answer starts its sound anew, so played now holds two sounds.
        controller->check();
        QVERIFY(fixture->services.sound.isPlaying());
        QCOMPARE(fixture->services.sound.played.size(), 2);
    }

    // Enter confirms only a choice actually made, and on a shown answer goes on.
    void enterKeyRule()
    {
        makeController();
        controller->start();
        // confirm with no choice made does nothing.
        QVERIFY(!controller->canConfirm());
        controller->confirm();
        QCOMPARE(controller->state(), State::Choosing);
        controller->choose(2);
        QVERIFY(controller->canConfirm());
        controller->confirm();
        // A confirmed choice stays shown with its answer; confirm on that answer moves on and
        // clears it.
        QCOMPARE(controller->state(), State::Answered);
        QCOMPARE(controller->choice(), 2);
        controller->confirm();
        QCOMPARE(controller->state(), State::Choosing);
        QCOMPARE(controller->choice(), 0);
        QCOMPARE(controller->tally().answered, 1);
    }

    void choosingAndJudging()
    {
        makeController();
        controller->start();
        QCOMPARE(controller->gappedWord(), QStringLiteral("makkelijk..4"));
        QCOMPARE(controller->choices(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
        QCOMPARE(controller->picturePath(), fixture->applicationPath(QStringLiteral("Beeld/prent.gif")));
        controller->choose(2);
        controller->choose(3);
        QCOMPARE(controller->choice(), 3);
        // A choice outside 1 to 3 is ignored, and the last valid one stays.
        controller->choose(4);
        QCOMPARE(controller->choice(), 3);

        answer(true);
        // "Juist ?" without a choice is wrong, also when the last exercise's choice was right.
        controller->check();
        // One right answer and one wrong: a score of 1 with 2 answered, and both captions singular
        // because each count is 1.
        const SeriesController::Tally tally = controller->tally();
        QCOMPARE(tally.right, 1);
        QCOMPARE(tally.wrong, 1);
        QCOMPARE(tally.score, 1);
        QCOMPARE(tally.answered, 2);
        QCOMPARE(tally.rightCaption, QStringLiteral("JUIST antwoord"));
        QCOMPARE(tally.wrongCaption, QStringLiteral("FOUT antwoord"));
        QVERIFY(!controller->answerRight());
        QCOMPARE(controller->wholeWord(), QStringLiteral("makkelijk7"));
    }

    // Every answer is taken into the best results at once, with the score
    // so far; "Ja" at the end stores the result with its bonus too.
    void bestResults_data()
    {
        QTest::addColumn<QStringList>("stored"); // rows as "name right wrong points"; the rest "niemand 0 0 0"
        QTest::addColumn<bool>("hard");
        QTest::addColumn<QString>("answers"); // R right, W wrong
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("rows"); // the first rows of the file afterwards
        QTest::newRow("one right answer") << QStringList() << false << QStringLiteral("R") << false
                                          << QStringList{QStringLiteral("Lotte 1 0 1")};
        QTest::newRow("two answers") << QStringList() << false << QStringLiteral("RR") << false
                                     << QStringList{QStringLiteral("Lotte 2 0 2"), QStringLiteral("Lotte 1 0 1")};
        // RRRWRWRRWR is 7 right and 3 wrong. Without "Ja", the top row is the last answer's "Lotte
        // 7 3 7".
        QTest::newRow("series, Nee") << QStringList() << false << QStringLiteral("RRRWRWRRWR") << false
                                     << QStringList{QStringLiteral("Lotte 7 3 7")};
        // With "Ja", the easy bonus of 3 for more than half right adds the row "Lotte 7 3 10"
        // above it.
        QTest::newRow("series, Ja") << QStringList() << false << QStringLiteral("RRRWRWRRWR") << true
                                    << QStringList{QStringLiteral("Lotte 7 3 10"), QStringLiteral("Lotte 7 3 7")};
        const QStringList lowestTwelve{QStringLiteral("A 30 0 30"), QStringLiteral("B 25 0 25"), QStringLiteral("C 15 0 15"),
                                       QStringLiteral("D 14 0 14"), QStringLiteral("E 12 0 12")};
        // 10 right is not above 12, although with the bonus of 7 it would be.
        QTest::newRow("all right on moeilijk against a lowest row of 12")
            << lowestTwelve << true << QStringLiteral("RRRRRRRRRR") << true << lowestTwelve;
    }

    void bestResults()
    {
        QFETCH(QStringList, stored);
        QFETCH(bool, hard);
        QFETCH(QString, answers);
        QFETCH(bool, yes);
        QFETCH(QStringList, rows);
        writeScoreFile(stored);
        makeController();
        if (hard)
            controller->setDifficulty(ExerciseFile::Difficulty::Hard);
        controller->start();
        for (const QChar answer : answers)
            this->answer(answer == QLatin1Char('R'));
        // With the length left as loaded, ten answers reach Ending. Shorter answer strings stop
        // partway through the series and check only what each answer stored.
        if (answers.size() == 10) {
            QCOMPARE(controller->state(), State::Ending);
            // The end itself never asks for the best results; only "Ja" in closeSeries does, and
            // either answer returns the controller to Waiting.
            QVERIFY(!log.contains(QStringLiteral("best results")));
            controller->closeSeries(yes);
            QCOMPARE(log.contains(QStringLiteral("best results")), yes);
            QCOMPARE(controller->state(), State::Waiting);
        }
        // Only the top rows are compared; the rows below them are not checked.
        QCOMPARE(bestRows().mid(0, rows.size()), rows);
    }

    // The bonus at the end of a series: 3 (easy) or 7 (hard) for more than
    // half right. The score shown keeps the score without it.
    void seriesEnd_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("hard");
        QTest::addColumn<int>("rightAnswers");
        QTest::addColumn<int>("scoreWithBonus");
        // 6 + 3 = 9. On hard, 5 of 10 is not more than half, so nothing is added. 11 + 7 = 18. 10
        // of 20 is exactly half, so it stays 10.
        QTest::newRow("10, 6 right, easy") << 10 << false << 6 << 9;
        QTest::newRow("10, 5 right, hard") << 10 << true << 5 << 5;
        QTest::newRow("20, 11 right, hard") << 20 << true << 11 << 18;
        QTest::newRow("20, 10 right, easy") << 20 << false << 10 << 10;
    }

    void seriesEnd()
    {
        QFETCH(int, length);
        QFETCH(bool, hard);
        QFETCH(int, rightAnswers);
        QFETCH(int, scoreWithBonus);
        makeController();
        controller->setLength(length);
        if (hard)
            controller->setDifficulty(ExerciseFile::Difficulty::Hard);
        controller->start();
        for (int i = 0; i < length; ++i) {
            // Ending must not appear before the last answer of the series.
            QVERIFY(!log.contains(QStringLiteral("Ending")));
            answer(i < rightAnswers);
        }
        QCOMPARE(controller->state(), State::Ending);
        QCOMPARE(log.count(QStringLiteral("Ending")), 1);
        QCOMPARE(SeriesController::SeriesEndTitle, QStringLiteral("EINDE VAN DE OEFENING."));
        QCOMPARE(controller->seriesEndQuestion(),
                 QStringLiteral("Alle %1 zinnen werden geprobeerd.\r\nVoor een nieuwe reeks klik je op 'Starten'.\r\n\r\n"
                                "Wil je de scores zien ?")
                     .arg(length));
        // score stays without the bonus; only scoreWithBonus holds it.
        QCOMPARE(controller->tally().score, rightAnswers);
        QCOMPARE(controller->tally().scoreWithBonus, scoreWithBonus);
        QCOMPARE(controller->tally().answered, length);

        // While the question is open nothing else moves the series.
        controller->next();
        // next, start, confirm and 20 seconds on the clock all leave the open question alone: no
        // second Ending and no timeout.
        controller->start();
        controller->confirm();
        fixture->services.clock.advance(20000);
        QCOMPARE(controller->state(), State::Ending);
        QCOMPARE(log.count(QStringLiteral("Ending")), 1);

        // "Nee": back to waiting with every score at 0.
        controller->closeSeries(false);
        // "Nee" leads to Waiting, with the counts cleared and the captions plural again.
        QCOMPARE(log.last(), QStringLiteral("Waiting"));
        QCOMPARE(controller->state(), State::Waiting);
        const SeriesController::Tally tally = controller->tally();
        QCOMPARE(tally.score + tally.scoreWithBonus + tally.right + tally.wrong + tally.answered, 0);
        QCOMPARE(tally.rightCaption, QStringLiteral("JUISTE antwoorden"));
        QCOMPARE(tally.wrongCaption, QStringLiteral("FOUTE antwoorden"));
    }

    void startingAgainForgetsTheLastChoice()
    {
        makeController();
        controller->start();
        // Nine right answers; the tenth, below, ends the series of ten.
        for (int i = 0; i < 9; ++i)
            answer(true);
        // The last choice of the series is the right group of the first
        // exercise of the next one.
        controller->choose(WindowFixture::rightGroupOfLine(4));
        controller->check();
        controller->closeSeries(false);

        controller->start();
        QCOMPARE(currentLine(), 4);
        // check with no new choice is judged wrong, because the earlier choice did not carry over.
        controller->check();
        QCOMPARE(controller->tally().score, 0);
        QCOMPARE(controller->tally().wrong, 1);
    }

    // The series length is compared as text: lowered below the answers
    // given, the series runs on until the settings close and start afresh.
    void lengthLoweredBelowTheAnswersRunsOn()
    {
        makeController();
        // With a length of 20, twelve answers, then a length of 10: the fifteen answers after that
        // never end the series, which makes 27 in all.
        controller->setLength(20);
        controller->start();
        for (int i = 0; i < 12; ++i)
            answer(true);
        controller->setLength(10);
        for (int i = 0; i < 15; ++i)
            answer(true);
        QVERIFY(!log.contains(QStringLiteral("Ending")));
        QCOMPARE(controller->tally().answered, 27);
        // load starts afresh: Waiting, with the tally at 0.
        controller->load();
        QCOMPARE(controller->state(), State::Waiting);
        QCOMPARE(controller->tally().answered, 0);
    }

    void countdown()
    {
        makeController();
        controller->start();
        QCOMPARE(controller->secondsLeft(), 10);
        QCOMPARE(controller->secondsCaption(), QStringLiteral("seconden over"));
        controller->choose(rightGroup());
        // After 9 of the 10 seconds, one is left and the caption is singular, while the series
        // still waits for a confirmed choice.
        fixture->services.clock.advance(9000);
        QCOMPARE(controller->secondsLeft(), 1);
        QCOMPARE(controller->secondsCaption(), QStringLiteral("seconde over"));
        QCOMPARE(controller->state(), State::Choosing);
        // At 10 seconds the unconfirmed choice counts as wrong.
        fixture->services.clock.advance(1000);
        // Time is up: the unconfirmed right choice does not count.
        QCOMPARE(controller->state(), State::Answered);
        QCOMPARE(controller->tally().wrong, 1);
        QCOMPARE(controller->tally().score, 0);
        controller->next();
        // next restarts the countdown at 10, and another full 10 seconds makes a second wrong
        // answer.
        QCOMPARE(controller->secondsLeft(), 10);
        fixture->services.clock.advance(10000);
        QCOMPARE(controller->tally().wrong, 2);

        // Switched off, the countdown no longer starts with an exercise; a
        // running one runs on, and switched on again it shows 10.
        controller->next();
        // Three seconds into an exercise the countdown is switched off. The settings record this,
        // yet the running countdown still ends the exercise 7 seconds later.
        fixture->services.clock.advance(3000);
        controller->setCountdownOn(false);
        QVERIFY(!controller->settings().countdownOn);
        fixture->services.clock.advance(7000);
        QCOMPARE(controller->state(), State::Answered);
        controller->next();
        // With the countdown off, a new exercise waits a whole minute without timing out.
        fixture->services.clock.advance(60000);
        QCOMPARE(controller->state(), State::Choosing);
        controller->setCountdownOn(true);
        QCOMPARE(controller->secondsLeft(), 10);
    }

    void everyJudgedAnswerIsLogged()
    {
        QByteArray exercises;
        // 75 lines whose spelling point is "punt<n>" and whose groups are aa, ee and oo, so the
        // log shows the chosen group's text and which line each record came from.
        for (int n = 1; n <= 75; ++n) {
            exercises += QStringLiteral("\\Beeld\\prent.gif|woord%1|w..d%1|aa|ee|oo|%2|punt%1\r\n")
                             .arg(n)
                             .arg(WindowFixture::rightGroupOfLine(n))
                             .toLatin1();
        }
        fixture->writeFile(fixture->exercisePath(QStringLiteral("vindrel.txt")), exercises);
        const AnswerLog answerLog(fixture->installation.answerLog());
        // A name with a comma and quotes must come back from the log unchanged.
        fixture->player.setNameFromAnswer(QStringLiteral("Anna, \"Annie\""));
        const QString groups[] = {QStringLiteral("aa"), QStringLiteral("ee"), QStringLiteral("oo")};
        const auto rightChoice = [this, &groups] { return groups[rightGroup() - 1]; };
        // groups[rightGroup() % 3] is the text of group rightGroup() % 3 + 1, the same wrong
        // choice that answer(false) makes.
        const auto wrongChoice = [this, &groups] { return groups[rightGroup() % 3]; };
        makeController();

        controller->start();
        QStringList expected;
        // Each expected record is built before answering, while currentLine still names the
        // exercise being answered.
        const auto expect = [&](const QString &chosen, const char *outcome, const char *seconds) {
            expected << QStringLiteral("woord%1|punt%1|%2|%3|%4").arg(currentLine()).arg(chosen, QLatin1String(outcome), QLatin1String(seconds));
        };
        // 2.5 s before a right answer gives "goed" and 2.5.
        fixture->services.clock.advance(2500);
        expect(rightChoice(), "goed", "2.5");
        answer(true);
        // The time counts from each new exercise: 1 s before a wrong answer gives 1.0.
        fixture->services.clock.advance(1000);
        expect(wrongChoice(), "fout", "1.0");
        answer(false);
        // check straight away with nothing chosen gives an empty choice, "fout" and 0.0.
        expect(QString(), "fout", "0.0");
        controller->check();
        controller->next();
        // A timeout logs "tijd om" after 10.0 s with an empty choice, even though the right group
        // was chosen and not confirmed.
        expect(QString(), "tijd om", "10.0");
        controller->choose(rightGroup());
        fixture->services.clock.advance(10000);
        QCOMPARE(controller->state(), State::Answered);

        // Outcomes are named by their integer value, so goed, fout and tijd om must be outcomes 0,
        // 1 and 2.
        const QStringList outcomeNames = {QStringLiteral("goed"), QStringLiteral("fout"), QStringLiteral("tijd om")};
        QStringList logged;
        for (const AnswerRecord &answer : answerLog.read()) {
            QCOMPARE(answer.name, fixture->player.name());
            // Every record carries the player's name, the level "gemakkelijk" and the date from
            // the fixture's clock.
            QCOMPARE(answer.level, QStringLiteral("gemakkelijk"));
            QCOMPARE(answer.date, QDate(2026, 12, 14));
            logged << QStringLiteral("%1|%2|%3|%4|%5").arg(answer.word, answer.spellingPoint, answer.chosen,
                                                          outcomeNames.value(int(answer.outcome)),
                                                          QString::number(answer.seconds, 'f', 1));
        }
        QCOMPARE(logged, expected);
    }

    void badExerciseData_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("missing") << QByteArray() << "vindrel.txt";
        QTest::newRow("short") << QByteArray("a|b|c|d|e|f|1\r\n") << "regel 4";
        QTest::newRow("five fields") << QByteArray("x\r\nx\r\nx\r\na|b|c|d|e\r\n") << "Regel 4";
    }

    void badExerciseData()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, mentions);
        QString told;
        // The fixture's own file is removed first, so "missing" finds no file.
        QFile::remove(fixture->exercisePath(QStringLiteral("vindrel.txt")));
        if (!bytes.isEmpty())
            fixture->writeFile(fixture->exercisePath(QStringLiteral("vindrel.txt")), bytes);
        makeController();
        connect(controller.get(), &SeriesController::problem, this, [&told](const QString &, const QString &text) { told = text; });
        controller->start();
        // Only the problem is logged, because start never leaves Waiting.
        QCOMPARE(log, QStringList{QStringLiteral("problem Probleem met de oefeningen")});
        QVERIFY2(told.contains(mentions), qPrintable(told));
        QCOMPARE(controller->state(), State::Waiting);
    }

    void badLineMetDuringASeries_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("mentions");
        QTest::addColumn<int>("nextLine"); // 0: the series cannot go on
        QTest::newRow("right group \"2 \" on line 7") << "field" << "Regel 7 van" << 10;
        QTest::newRow("file ends after line 5") << "short" << "regel 7 ontbreekt" << 1;
        QTest::newRow("file gone") << "gone" << "ontbreekt of kan niet gelezen worden" << 0;
    }

    void badLineMetDuringASeries()
    {
        QFETCH(QString, damage);
        QFETCH(QString, mentions);
        QFETCH(int, nextLine);
        QStringList told;
        makeController();
        connect(controller.get(), &SeriesController::problem, this, [&told](const QString &, const QString &text) { told << text; });
        controller->start(); // line 4; the next exercise is line 7
        const QString path = fixture->exercisePath(QStringLiteral("vindrel.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Splitting on '\n' leaves each line its '\r', which the replace below matches.
        QList<QByteArray> lines = file.readAll().split('\n');
        file.close();
        if (damage == QLatin1String("field"))
            lines[6].replace("|2\r", "|2 \r");
        else if (damage == QLatin1String("short"))
            lines = lines.mid(0, 5) + QList<QByteArray>{QByteArray()};
        if (damage == QLatin1String("gone"))
            QVERIFY(QFile::remove(path));
        else
            fixture->writeFile(path, lines.join('\n'));

        answer(true);

        QCOMPARE(told.size(), 1);
        // The message names the file by its native path.
        QVERIFY2(told.first().contains(QDir::toNativeSeparators(path)), qPrintable(told.first()));
        QVERIFY2(told.first().contains(mentions), qPrintable(told.first()));
        if (nextLine == 0) {
            QCOMPARE(controller->state(), State::Waiting);
            return;
        }
        // The bad line is passed over; the series and its counts go on.
        QCOMPARE(controller->state(), State::Choosing);
        QCOMPARE(currentLine(), nextLine);
        QCOMPARE(controller->gappedWord(), QStringLiteral("makkelijk..%1").arg(nextLine));
        // The passed-over line takes no answer, so score and answered both stay at 1.
        QCOMPARE(controller->tally().score, 1);
        QCOMPARE(controller->tally().answered, 1);
        // Coming round to the bad line again tells nothing new.
        for (int i = 0; i < 3; ++i)
            answer(true);
        QCOMPARE(told.size(), 1);
        QCOMPARE(controller->tally().answered, 4);
    }

    // A score file that cannot be written is told of once per controller,
    // not once per process: a second window, or the next test, hears of it again.
    void unsavedBestResultsAreToldOnce()
    {
        // A folder made at the score file's path makes every write to it fail.
        QVERIFY(QDir().mkpath(scoreFile()));
        for (int round = 0; round < 2; ++round) {
            makeController();
            controller->start();
            for (int i = 0; i < 3; ++i)
                answer(true);
            // Each of the three answers tries to store a result, yet each new controller tells of
            // the failure only once.
            QCOMPARE(log.count(QStringLiteral("problem Beste resultaten")), 1);
        }
    }
};

QTEST_MAIN(TestSeriesController)
#include "tst_seriescontroller.moc"
