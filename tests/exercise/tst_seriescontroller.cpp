// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "windowfixture.h"

#include "exercise/seriescontroller.h"
#include "platform/clock.h"
#include "scores/bestresultsfile.h"
#include "exercise/player.h"
#include "scores/scorefile.h"

#include <QTest>

#include <memory>

namespace {

// Notes the sounds in the same log as the controller's signals, so a test
// sees what came before and after them.
class LoggingSoundOutput : public platform::SoundOutput
{
public:
    explicit LoggingSoundOutput(QStringList *log)
        : m_log(log)
    {
    }
    void playWave(const QByteArray &wave) override { m_log->append(QStringLiteral("sound ") + QString::fromLatin1(wave)); }

private:
    QStringList *m_log;
};

} // namespace

class TestSeriesController : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WindowFixture> fixture;
    std::unique_ptr<SeriesController> controller;
    Player child;
    QStringList log;

    void makeController(platform::SoundOutput *sound = nullptr)
    {
        platform::Services services = fixture->services.services;
        if (sound)
            services.sound = sound;
        controller = std::make_unique<SeriesController>(services, child);
        SeriesController *c = controller.get();
        connect(c, &SeriesController::answered, c, [this](bool right, const QString &word) {
            log << QStringLiteral("answered %1 %2").arg(right ? QStringLiteral("right") : QStringLiteral("wrong"), word);
        });
        connect(c, &SeriesController::answerSoundOver, c, [this] { log << QStringLiteral("sound over"); });
        connect(c, &SeriesController::nextAllowed, c, [this] { log << QStringLiteral("next"); });
        connect(c, &SeriesController::seriesEnded, c, [this] { log << QStringLiteral("series ended"); });
        connect(c, &SeriesController::bestResultsWanted, c, [this] { log << QStringLiteral("best results"); });
        connect(c, &SeriesController::seriesReset, c, [this] { log << QStringLiteral("reset"); });
        connect(c, &SeriesController::problem, c, [this](const QString &title, const QString &) { log << QStringLiteral("problem ") + title; });
        controller->load();
        log.clear();
    }

    int rightGroup() const { return WindowFixture::rightGroupOfLine(controller->exerciseFile().lineCounter()); }

    // Answers the exercise shown and moves on while the series goes on.
    void answer(bool right)
    {
        controller->choose(right ? rightGroup() : rightGroup() % 3 + 1);
        controller->check();
        controller->next();
    }

    QString scoreFile() const { return fixture->applicationPath(QStringLiteral("Data/vindrel.sco")); }

    void writeFreshScoreFile() const
    {
        BestResultTable table;
        for (int i = 0; i < BestResultCount; ++i)
            table[i] = BestResult{QStringLiteral("niemand"), 0, 0, 0};
        fixture->writeFile(scoreFile(), formatScoreFile(table));
    }

    // The stored rows that beat the fresh table, as "name right wrong points".
    QStringList bestRows() const
    {
        QStringList rows;
        for (const std::optional<BestResult> &row : BestResultsFile(scoreFile()).read().records) {
            if (row && row->points > 0)
                rows << QStringLiteral("%1 %2 %3 %4").arg(row->name).arg(row->right).arg(row->wrong).arg(row->points);
        }
        return rows;
    }

private Q_SLOTS:
    void init()
    {
        fixture = std::make_unique<WindowFixture>();
        fixture->services.random.values = {0.0}; // start line 1: the series reads 4, 7, 10, ...
        child.setNameFromAnswer(QStringLiteral("Lotte"));
        log.clear();
    }

    void cleanup()
    {
        controller.reset();
        fixture.reset();
    }

    // The sound comes between the answer and its feedback, and fits the answer.
    void answerAndSound_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<QStringList>("heard");
        for (const bool soundOn : {true, false}) {
            const char *setting = soundOn ? "sound on" : "sound off";
            const auto sound = [soundOn](const QByteArray &wave) {
                return soundOn ? QStringList{QStringLiteral("sound ") + QString::fromLatin1(wave)} : QStringList();
            };
            QTest::addRow("right, %s", setting) << "right" << soundOn << QStringList{QStringLiteral("answered right makkelijk4")}
                                                    + sound(WindowFixture::RightSound);
            QTest::addRow("wrong, %s", setting) << "wrong" << soundOn << QStringList{QStringLiteral("answered wrong makkelijk4")}
                                                    + sound(WindowFixture::WrongSound);
            QTest::addRow("timed out, %s", setting) << "timed out" << soundOn << QStringList{QStringLiteral("answered wrong makkelijk4")}
                                                        + sound(WindowFixture::WrongSound);
        }
    }

    void answerAndSound()
    {
        QFETCH(QString, answer);
        QFETCH(bool, soundOn);
        QFETCH(QStringList, heard);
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
        QCOMPARE(controller->state(), SeriesController::State::Answered);
        const QStringList expected = heard + QStringList{QStringLiteral("sound over"), QStringLiteral("next")};
        QCOMPARE(log, expected);
    }

    // Every answer is taken into the best results at once, with the score
    // so far; "Ja" at the end stores the result with its bonus too.
    void bestResults_data()
    {
        QTest::addColumn<QString>("answers"); // R right, W wrong
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("rows"); // the first rows of the file afterwards // the first rows of the file afterwards
        QTest::newRow("one right answer") << QStringLiteral("R") << false << QStringList{QStringLiteral("Lotte 1 0 1")};
        QTest::newRow("two answers") << QStringLiteral("RR") << false
                                     << QStringList{QStringLiteral("Lotte 2 0 2"), QStringLiteral("Lotte 1 0 1")};
        QTest::newRow("series, Nee") << QStringLiteral("RRRWRWRRWR") << false << QStringList{QStringLiteral("Lotte 7 3 7")};
        QTest::newRow("series, Ja") << QStringLiteral("RRRWRWRRWR") << true
                                    << QStringList{QStringLiteral("Lotte 7 3 10"), QStringLiteral("Lotte 7 3 7")};
    }

    void bestResults()
    {
        QFETCH(QString, answers);
        QFETCH(bool, yes);
        QFETCH(QStringList, rows);
        writeFreshScoreFile();
        makeController();
        controller->start();
        for (const QChar answer : answers)
            this->answer(answer == QLatin1Char('R'));
        if (answers.size() == 10) {
            QCOMPARE(controller->state(), SeriesController::State::Ending);
            QVERIFY(!log.contains(QStringLiteral("best results")));
            controller->closeSeries(yes);
            QCOMPARE(log.contains(QStringLiteral("best results")), yes);
            QCOMPARE(controller->state(), SeriesController::State::Waiting);
        }
        QCOMPARE(bestRows().mid(0, rows.size()), rows);
    }

    void seriesEnd()
    {
        QString title;
        QString question;
        makeController();
        controller->setLength(20);
        connect(controller.get(), &SeriesController::seriesEnded, this, [&](const QString &t, const QString &q) {
            title = t;
            question = q;
        });
        controller->start();
        for (int i = 0; i < 20; ++i)
            answer(true);
        QCOMPARE(title, QStringLiteral("EINDE VAN DE OEFENING."));
        QCOMPARE(question, QStringLiteral("Alle 20 zinnen werden geprobeerd.\r\nVoor een nieuwe reeks klik je op 'Starten'.\r\n\r\n"
                                          "Wil je de scores zien ?"));
        QCOMPARE(controller->series().score(), 20 + Series::EasyBonus);
        // While the question is open nothing else moves the series.
        controller->next();
        controller->start();
        fixture->services.clock.advance(20000);
        QCOMPARE(controller->state(), SeriesController::State::Ending);
        QCOMPARE(log.count(QStringLiteral("series ended")), 1);
        controller->closeSeries(false);
        QCOMPARE(log.last(), QStringLiteral("reset"));
        QCOMPARE(controller->series().score(), 0);
        QCOMPARE(controller->state(), SeriesController::State::Waiting);
    }

    void countdown()
    {
        QList<QPair<int, QString>> shown;
        makeController();
        connect(controller.get(), &SeriesController::countdownChanged, this,
                [&](int seconds, const QString &caption) { shown.append({seconds, caption}); });
        controller->start();
        QCOMPARE(shown, (QList<QPair<int, QString>>{{10, QStringLiteral("seconden over")}}));
        fixture->services.clock.advance(9000);
        QCOMPARE(shown.last(), qMakePair(1, QStringLiteral("seconde over")));
        QCOMPARE(controller->state(), SeriesController::State::Choosing);
        fixture->services.clock.advance(1000);
        QCOMPARE(controller->state(), SeriesController::State::Answered);

        // Switched off, the countdown no longer starts with an exercise.
        controller->setCountdownOn(false);
        controller->next();
        fixture->services.clock.advance(60000);
        QCOMPARE(controller->state(), SeriesController::State::Choosing);
    }

    // A score file that cannot be written is told of once per controller,
    // not once per process: a second window, or the next test, hears of it again.
    void unsavedBestResultsAreToldOnce()
    {
        QVERIFY(QDir().mkpath(scoreFile()));
        for (int round = 0; round < 2; ++round) {
            makeController();
            controller->start();
            for (int i = 0; i < 3; ++i)
                answer(true);
            QCOMPARE(log.count(QStringLiteral("problem Beste resultaten")), 1);
        }
    }
};

QTEST_MAIN(TestSeriesController)
#include "tst_seriescontroller.moc"
