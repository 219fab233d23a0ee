// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// Series "op maat": each exercise drawn from every list that can serve, with
// what the answer log knows of the child; the log names the series "op maat"
// and keeps each exercise's point.

#include "windowfixture.h"

#include "exercise/seriescontroller.h"
#include "platform/codepage.h"
#include "progress/answerlog.h"
#include "seededrandom.h"

#include <QSet>
#include <QTest>

#include <memory>

namespace {

using State = SeriesController::State;

const QString Lotte = QStringLiteral("Lotte");
const QString AaA = QStringLiteral("aa/a");
const QString EiIj = QStringLiteral("ei/ij");
const QStringList AaAWords = QStringLiteral("maan kaas haan aap zwaan raam naald laars kaars paard kat jas bal tas slak").split(u' ');
const QStringList EiIjWords = QStringLiteral("geit ijs trein pijl mei wijn ei bijl klei rijst zeil dijk brein lijm prei").split(u' ');

// A list of the words, the right group always the first, its picture beside it.
QByteArray listBytes(const QString &title, const QStringList &words, const QString &point)
{
    QByteArray bytes = platform::toWindows1252(QStringLiteral("# titel: ") + title) + "\r\n";
    for (const QString &word : words)
        bytes += platform::toWindows1252(QStringLiteral("%1.png|%1|%1..|x|y|z|1|%2").arg(word, point)) + "\r\n";
    return bytes;
}

} // namespace

class TestTailoredSeries : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WindowFixture> fixture;
    std::unique_ptr<SeriesController> controller;
    QStringList setAside;

    QString ownList(const QString &name) const { return QDir(fixture->installation.wordListFolder()).filePath(name); }

    void makeController(const QStringList &lists)
    {
        controller = std::make_unique<SeriesController>(fixture->services.services, fixture->installation, fixture->player);
        connect(controller.get(), &SeriesController::listSetAside, this, [this](const QString &message) { setAside << message; });
        controller->load();
        controller->setTailored(lists);
    }

    // A week ago Lotte got every aa/a word right, quickly, and most ei/ij words wrong.
    void writeLog() const
    {
        const AnswerLog log(fixture->installation.answerLog());
        const QDateTime weekAgo = fixture->services.clock.start.addDays(-7);
        for (int i = 0; i < 12; ++i) {
            const QDateTime at = weekAgo.addSecs(20 * i);
            QVERIFY(log.append({at.date(), at.time(), Lotte, QStringLiteral("gemakkelijk"), AaAWords[i], AaA, QStringLiteral("x"),
                                AnswerRecord::Outcome::Right, 2}));
            const bool right = i % 4 == 0;
            QVERIFY(log.append({at.date(), at.time().addSecs(10), Lotte, QStringLiteral("gemakkelijk"), EiIjWords[i], EiIj,
                                right ? QStringLiteral("x") : QStringLiteral("y"),
                                right ? AnswerRecord::Outcome::Right : AnswerRecord::Outcome::Wrong, right ? 4.0 : 6.0}));
        }
    }

private Q_SLOTS:
    void init()
    {
        fixture = std::make_unique<WindowFixture>();
        fixture->player.setNameFromAnswer(Lotte);
        testsupport::SeededRandom random;
        fixture->services.random.values.clear();
        for (int i = 0; i < 5000; ++i)
            fixture->services.random.values.append(random.nextUniform());
        setAside.clear();
    }

    void cleanup()
    {
        controller.reset();
        fixture.reset();
    }

    void mostlyWhatTheChildMisses_data()
    {
        QTest::addColumn<bool>("history");
        QTest::addColumn<bool>("weakInSeries");
        QTest::addColumn<int>("seriesCount");
        QTest::addColumn<int>("length");
        // Strong at aa/a and weak at ei/ij in the log, all right in the
        // series: right answers soon show ei/ij learnt, so two series.
        QTest::newRow("the log tells") << true << false << 2 << 10;
        // A new child who misses ei/ij from the first exercises of a series on.
        QTest::newRow("the answers of the series tell") << false << true << 1 << 20;
    }

    // A child strong at aa/a and weak at ei/ij gets mostly ei/ij, whether the
    // log read at "Starten" or the answers of the series itself show it; no word comes twice in a
    // series, a list that cannot serve is passed over, and each answer is
    // logged "op maat" with its point.
    void mostlyWhatTheChildMisses()
    {
        QFETCH(bool, history);
        QFETCH(bool, weakInSeries);
        QFETCH(int, seriesCount);
        QFETCH(int, length);
        QDir().mkpath(fixture->installation.wordListFolder());
        const QString shipped = fixture->applicationPath(QStringLiteral("Woordenlijsten"));
        QDir().mkpath(shipped);
        WindowFixture::writeFile(shipped + QStringLiteral("/lange-a.txt"), listBytes(QStringLiteral("Lange a"), AaAWords, AaA));
        WindowFixture::writeFile(ownList(QStringLiteral("eiij.txt")), listBytes(QStringLiteral("Ei en ij"), EiIjWords, EiIj));
        WindowFixture::writeFile(ownList(QStringLiteral("kapot.txt")), "# titel: Kapot\r\nkat.png|kat|k..t\r\n");
        WindowFixture::writeFile(ownList(QStringLiteral("geit.png")), QByteArray());
        if (history)
            writeLog();
        makeController({shipped + QStringLiteral("/lange-a.txt"), ownList(QStringLiteral("eiij.txt")), ownList(QStringLiteral("kapot.txt"))});
        controller->setLength(length);

        QStringList points;
        for (int series = 0; series < seriesCount; ++series) {
            controller->start();
            QCOMPARE(controller->level(), SeriesSettings::TailoredName);
            QSet<QString> words;
            while (controller->state() == State::Choosing) {
                const QString word = controller->wholeWord();
                QVERIFY2(!words.contains(word), qPrintable(word));
                words.insert(word);
                const bool weak = EiIjWords.contains(word);
                QVERIFY(weak || AaAWords.contains(word));
                points.append(weak ? EiIj : AaA);
                if (word == QStringLiteral("geit"))
                    QCOMPARE(controller->picturePath(), ownList(QStringLiteral("geit.png")));
                controller->choose(weakInSeries && weak && words.size() % 3 != 0 ? 2 : 1);
                controller->check();
                if (controller->state() == State::Answered)
                    controller->next();
            }
            QCOMPARE(controller->state(), State::Ending);
            QCOMPARE(controller->tally().answered, length);
            controller->closeSeries(false);
        }
        QVERIFY2(points.count(EiIj) >= 0.6 * points.size(), qPrintable(points.join(u' ')));
        QVERIFY(setAside.isEmpty());

        const int logged = history ? 24 : 0;
        const QList<AnswerRecord> answers = AnswerLog(fixture->installation.answerLog()).read();
        QCOMPARE(answers.size(), logged + seriesCount * length);
        for (const AnswerRecord &answer : answers.mid(logged)) {
            QCOMPARE(answer.level, SeriesSettings::TailoredName);
            QCOMPARE(answer.spellingPoint, EiIjWords.contains(answer.word) ? EiIj : AaA);
        }
    }

    // Without a list that can serve, "op maat" gives way to the easy file
    // with a sentence for the child.
    void withoutAListTheEasyFileIsPlayed()
    {
        QDir().mkpath(fixture->installation.wordListFolder());
        WindowFixture::writeFile(ownList(QStringLiteral("kapot.txt")), "# titel: Kapot\r\nkat.png|kat|k..t\r\n");
        makeController({ownList(QStringLiteral("kapot.txt"))});
        controller->start();
        QCOMPARE(setAside, QStringList{QStringLiteral("Oefenen \"op maat\" kan nu niet: er is geen woordenlijst. Je oefent met de woorden van \"gemakkelijk\".")});
        QCOMPARE(controller->level(), QStringLiteral("gemakkelijk"));
        QCOMPARE(controller->state(), State::Choosing);
        QVERIFY(!controller->settings().tailored);
    }
};

QTEST_MAIN(TestTailoredSeries)
#include "tst_tailoredseries.moc"
