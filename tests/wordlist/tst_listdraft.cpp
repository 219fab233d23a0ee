// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// A word list made in the window "Woordenlijst maken": the proposals per
// word, the grown-up's changes to them, the pictures (the program's, an
// own one copied and scaled, none), the checker's errors that keep it from
// being saved, and saving without replacing a list unasked.

#include "exercise/exerciseline.h"
#include "platform/codepage.h"
#include "platform/installation.h"
#include "wordlist/listdraft.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace wordlist;

namespace {

const QString OwnPicture = QStringLiteral(VINDREL_TEST_DIR "/data/eigen-plaatje.png"); // 600 x 400
const QString NoPicture = QStringLiteral(VINDREL_TEST_DIR "/data/geen-plaatje.png"); // text

QByteArray contentsOf(const QString &file)
{
    QFile read(file);
    return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
}

} // namespace

class TstListDraft : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_application;
    std::unique_ptr<QTemporaryDir> m_user;

    platform::Installation installation() const
    {
        return platform::Installation(m_application->path(), m_application->path(), m_user->path());
    }
    QString listFolder() const { return installation().wordListFolder(); }

    static qsizetype indexOf(const ListDraft &draft, const QString &word)
    {
        for (qsizetype i = 0; i < draft.wordCount(); ++i) {
            if (draft.word(i).analysis.word == word)
                return i;
        }
        return -1;
    }

private Q_SLOTS:
    // Each test starts with the program's pictures of kaas (a real one) and
    // vis (a damaged file), and an empty folder of lists.
    void init()
    {
        m_application = std::make_unique<QTemporaryDir>();
        m_user = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(m_application->path()).mkpath(QStringLiteral("Beeld")));
        QImage kaas(300, 300, QImage::Format_RGB32);
        kaas.fill(Qt::yellow);
        QVERIFY(kaas.save(m_application->filePath(QStringLiteral("Beeld/kaas.png"))));
        QFile vis(m_application->filePath(QStringLiteral("Beeld/vis.gif")));
        QVERIFY(vis.open(QIODevice::WriteOnly) && vis.write("GIF89a, half weg") > 0);
    }

    void proposals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("exercises");
        QTest::addColumn<QString>("whyNotSavable");

        QTest::newRow("nothing typed") << QString() << QStringList() << 0
                                       << QStringLiteral("Typ of plak de woorden, één per regel.");
        QTest::newRow("pasted with blank lines and a remark")
            << QStringLiteral("# week 12\r\n  boom \r\n\r\nmaan\n")
            << QStringList {QStringLiteral("boom"), QStringLiteral("maan")} << 2 << QString();
        QTest::newRow("a word without a point")
            << QStringLiteral("boom\nx1") << QStringList {QStringLiteral("boom"), QStringLiteral("x1")} << 1 << QString();
        // A list gaps "ed" in bed, which a single word's proposal on its
        // point would not: the choice of points still shows it as chosen.
        QTest::newRow("a gap a list chose")
            << QStringLiteral("maan\nboom\nfiets\ntrein\nhuis\nschoen\nkoe\nbed\nhond\nkip\nzon\nbijl\neend\nduif")
            << QStringLiteral("maan boom fiets trein huis schoen koe bed hond kip zon bijl eend duif").split(QLatin1Char(' ')) << 14
            << QString();
        QTest::newRow("only words without a point") << QStringLiteral("x1") << QStringList {QStringLiteral("x1")} << 0
                                                    << QStringLiteral("Typ of plak de woorden, één per regel.");
    }

    // Every word gets its proposal or says why not; the list can be saved
    // once it has a name and an exercise.
    void proposals()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QFETCH(int, exercises);
        QFETCH(QString, whyNotSavable);

        ListDraft draft(installation());
        QCOMPARE(draft.whyNotSavable(), QStringLiteral("Geef de lijst een naam."));
        draft.setName(QStringLiteral(" Week 12 "));
        QCOMPARE(draft.path(), QDir(listFolder()).filePath(QStringLiteral("Week 12.txt")));
        draft.setText(text);
        QCOMPARE(draft.wordCount(), words.size());
        QCOMPARE(draft.exerciseCount(), exercises);
        for (qsizetype i = 0; i < words.size(); ++i) {
            const WordProposal &entry = draft.word(i);
            QCOMPARE(entry.analysis.word, words.at(i));
            QCOMPARE(entry.proposal.has_value(), entry.problem().isEmpty());
            if (entry.proposal) {
                QCOMPARE(entry.proposal->word, words.at(i));
                QVERIFY(entry.proposal->gappedWord.contains(QStringLiteral("..")));
                const qsizetype chosen = draft.chosenPoint(i);
                QVERIFY(chosen >= 0);
                QVERIFY2(draft.pointChoices(i).at(chosen).endsWith(QStringLiteral(": ") + entry.proposal->gappedWord),
                         qPrintable(draft.pointChoices(i).join(QLatin1Char(','))));
            }
        }
        QCOMPARE(draft.whyNotSavable(), whyNotSavable);
    }

    void changes_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("another spelling point") << "point";
        QTest::newRow("other wrong groups") << "groups";
        QTest::newRow("another place of the right group") << "position";
    }

    // A change shows in the list as saved, and stays with its word when
    // other words are typed around it.
    void changes()
    {
        QFETCH(QString, change);
        ListDraft draft(installation());
        draft.setName(QStringLiteral("Week 12"));
        draft.setText(QStringLiteral("kasteel"));
        QVERIFY(draft.word(0).proposal);
        const ExerciseProposal before = *draft.word(0).proposal;
        QSignalSpy changed(&draft, &ListDraft::changed);

        if (change == QLatin1String("point")) {
            QVERIFY2(draft.pointChoices(0).size() >= 2, qPrintable(draft.pointChoices(0).join(QLatin1Char(','))));
            const qsizetype other = draft.chosenPoint(0) == 0 ? 1 : 0;
            draft.choosePoint(0, other);
            QCOMPARE(draft.chosenPoint(0), other);
            QCOMPARE(draft.word(0).proposal->rightPosition, before.rightPosition);
            QVERIFY(draft.word(0).proposal->gappedWord != before.gappedWord);
        } else if (change == QLatin1String("groups")) {
            QCOMPARE(draft.setWrongGroups(0, QStringLiteral(" x "), QStringLiteral("yy")), QString());
            QCOMPARE(draft.word(0).proposal->rightGroup(), before.rightGroup());
            QStringList groups(draft.word(0).proposal->groups.begin(), draft.word(0).proposal->groups.end());
            groups.removeAt(before.rightPosition - 1);
            QCOMPARE(groups, (QStringList {QStringLiteral("x"), QStringLiteral("yy")}));
        } else {
            const int place = before.rightPosition % 3 + 1;
            draft.setRightPosition(0, place);
            QCOMPARE(draft.word(0).proposal->rightPosition, place);
            QCOMPARE(draft.word(0).proposal->rightGroup(), before.rightGroup());
        }
        QCOMPARE(changed.size(), 1);
        const ExerciseProposal after = *draft.word(0).proposal;
        QVERIFY(after != before);

        draft.setText(QStringLiteral("boom\nkasteel\nmaan"));
        QCOMPARE(*draft.word(1).proposal, after);
        QCOMPARE(draft.save(ExistingList::Keep), QString());
        const QString line = platform::fromWindows1252(contentsOf(draft.path())).split(QStringLiteral("\r\n")).at(2);
        const std::optional<ExerciseLine> saved = parseExerciseLine(line);
        QVERIFY2(saved, qPrintable(line));
        QCOMPARE(saved->gappedWord, after.gappedWord);
        QCOMPARE(saved->choices, after.groups);
        QCOMPARE(saved->rightChoiceNumber(), after.rightPosition);
        QCOMPARE(saved->spellingPoint, after.label());
    }

    void wrongGroupsRefused_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("one empty") << ""
                                   << "x";
        QTest::newRow("the same twice") << "x"
                                        << "x";
        QTest::newRow("the right group") << "RIGHT"
                                         << "x";
        QTest::newRow("a bar") << "x|"
                               << "y";
    }

    // A change that cannot stand in an exercise is told and changes nothing.
    void wrongGroupsRefused()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        ListDraft draft(installation());
        draft.setText(QStringLiteral("maan"));
        const ExerciseProposal before = *draft.word(0).proposal;
        first.replace(QStringLiteral("RIGHT"), before.rightGroup());
        QSignalSpy changed(&draft, &ListDraft::changed);
        const QString problem = draft.setWrongGroups(0, first, second);
        QVERIFY2(problem.startsWith(QStringLiteral("De foute lettergroepen moeten allebei ingevuld zijn")), qPrintable(problem));
        QCOMPARE(*draft.word(0).proposal, before);
        QCOMPARE(changed.size(), 0);
    }

    // The program's picture comes first; an own picture is copied beside the
    // list, scaled down onto a square without stretching; none is a card,
    // which the checker gives as advice.
    void pictures()
    {
        ListDraft draft(installation());
        draft.setName(QStringLiteral("Week 12"));
        draft.setText(QStringLiteral("kaas\nboom"));
        QCOMPARE(draft.picture(0), QStringLiteral("\\Beeld\\kaas.png"));
        QCOMPARE(draft.picture(1), QString());
        QCOMPARE(draft.shippedPicture(1), QString());
        const auto adviceOn = [&draft](const QString &word) {
            for (const Finding &finding : draft.checked().findings) {
                if (finding.severity == Finding::Severity::Advice && draft.wordOf(finding) == word)
                    return true;
            }
            return false;
        };
        QVERIFY(!adviceOn(QStringLiteral("kaas")));
        QVERIFY(adviceOn(QStringLiteral("boom")));

        QCOMPARE(draft.useOwnPicture(1, OwnPicture), QString());
        QCOMPARE(draft.picture(1), QStringLiteral("boom.png"));
        const QString copy = QDir(listFolder()).filePath(QStringLiteral("boom.png"));
        QCOMPARE(draft.pictureFile(1), copy);
        QVERIFY(!adviceOn(QStringLiteral("boom")));
        const QImage scaled(copy);
        QCOMPARE(scaled.size(), QSize(OwnPictureSide, OwnPictureSide));
        // 600 x 400 becomes 300 x 200 in the middle of the square.
        QCOMPARE(qAlpha(scaled.pixel(150, 40)), 0);
        QCOMPARE(scaled.pixelColor(2, 60), QColor(0xD0, 0x20, 0x20));
        QCOMPARE(scaled.pixelColor(150, 150), QColor(0x20, 0x40, 0xC0));
        QCOMPARE(qAlpha(scaled.pixel(150, 260)), 0);

        draft.useNoPicture(0);
        QCOMPARE(draft.picture(0), QString());
        QVERIFY(adviceOn(QStringLiteral("kaas")));
        draft.useShippedPicture(0);
        QCOMPARE(draft.picture(0), QStringLiteral("\\Beeld\\kaas.png"));
    }

    void ownPictureRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("problem");
        QTest::newRow("not a picture")
            << NoPicture
            << QStringLiteral("geen-plaatje.png is geen plaatje dat Vindrel kan tonen; kies een GIF-, PNG- of JPEG-bestand.");
        QTest::newRow("missing")
            << QStringLiteral("/nergens/kat.png")
            << QStringLiteral("Het bestand /nergens/kat.png kan niet gelezen worden; kies een plaatje dat u kunt openen.");
        QTest::newRow("a folder") << QStringLiteral(VINDREL_TEST_DIR)
                                  << QStringLiteral("Het bestand " VINDREL_TEST_DIR
                                                    " kan niet gelezen worden; kies een plaatje dat u kunt openen.");
    }

    // A file that is no picture is told in Dutch and copies nothing.
    void ownPictureRefused()
    {
        QFETCH(QString, file);
        QFETCH(QString, problem);
        ListDraft draft(installation());
        draft.setText(QStringLiteral("boom"));
        QCOMPARE(draft.useOwnPicture(0, file), problem);
        QCOMPARE(draft.picture(0), QString());
        QVERIFY(QDir(listFolder()).entryList(QDir::Files).isEmpty());
    }

    // Another list's picture of the same word stays as it is; a picture the
    // draft copied and no longer uses goes, and so does every one of a list
    // that is never saved; those of a saved list stay.
    void ownPicturesNeverReplaceOtherFiles()
    {
        QVERIFY(QDir().mkpath(listFolder()));
        const QString others = QDir(listFolder()).filePath(QStringLiteral("boom.png"));
        QVERIFY(QFile::copy(NoPicture, others));

        {
            ListDraft draft(installation());
            draft.setText(QStringLiteral("boom"));
            QCOMPARE(draft.useOwnPicture(0, OwnPicture), QString());
            QCOMPARE(draft.picture(0), QStringLiteral("boom-2.png"));
            QCOMPARE(draft.useOwnPicture(0, OwnPicture), QString());
            QCOMPARE(draft.picture(0), QStringLiteral("boom-3.png"));
            QVERIFY(!QFileInfo::exists(QDir(listFolder()).filePath(QStringLiteral("boom-2.png"))));
        }
        QCOMPARE(QDir(listFolder()).entryList(QDir::Files), QStringList {QStringLiteral("boom.png")});
        QCOMPARE(contentsOf(others), contentsOf(NoPicture));

        {
            ListDraft draft(installation());
            draft.setName(QStringLiteral("Bomen"));
            draft.setText(QStringLiteral("boom"));
            QCOMPARE(draft.useOwnPicture(0, OwnPicture), QString());
            QCOMPARE(draft.save(ExistingList::Keep), QString());
        }
        QCOMPARE(QDir(listFolder()).entryList(QDir::Files),
                 (QStringList {QStringLiteral("Bomen.txt"), QStringLiteral("boom-2.png"), QStringLiteral("boom.png")}));
    }

    // A saved list is replaced only when asked to; the file is written as
    // the game reads it.
    void savingNeverReplacesUnasked()
    {
        ListDraft draft(installation());
        draft.setName(QStringLiteral("Week één"));
        draft.setText(QStringLiteral("kaas\nboom"));
        QVERIFY(!draft.exists());
        QCOMPARE(draft.save(ExistingList::Keep), QString());
        QVERIFY(draft.exists());
        const QByteArray first = contentsOf(draft.path());
        QVERIFY(first.startsWith("# titel: Week \xe9\xe9n\r\n"));
        QVERIFY(first.contains("|boom|"));
        QVERIFY(!first.contains("\n\n") && first.count('\n') == first.count("\r\n"));

        draft.setText(QStringLiteral("kaas"));
        const QString refused = draft.save(ExistingList::Keep);
        QVERIFY2(refused.startsWith(QStringLiteral("Er is al een lijst")), qPrintable(refused));
        QCOMPARE(contentsOf(draft.path()), first);
        QCOMPARE(draft.save(ExistingList::Replace), QString());
        QVERIFY(contentsOf(draft.path()) != first);
        QVERIFY(!contentsOf(draft.path()).contains("|boom|"));
    }

    // What closing the window would lose: words whose list as it stands was
    // never saved.
    void unsavedWork()
    {
        ListDraft draft(installation());
        QVERIFY(!draft.hasUnsavedWork());
        draft.setText(QStringLiteral("kaas"));
        QVERIFY(draft.hasUnsavedWork());
        draft.setName(QStringLiteral("Week 12"));
        QCOMPARE(draft.save(ExistingList::Keep), QString());
        QVERIFY(!draft.hasUnsavedWork());
        draft.setRightPosition(0, draft.word(0).proposal->rightPosition % 3 + 1);
        QVERIFY(draft.hasUnsavedWork());
        QCOMPARE(draft.save(ExistingList::Replace), QString());
        QVERIFY(!draft.hasUnsavedWork());
        draft.setName(QStringLiteral("Week 13"));
        QVERIFY(draft.hasUnsavedWork());
        draft.setText(QString());
        QVERIFY(!draft.hasUnsavedWork());
    }

    // An error of the checker (here the program's damaged picture of vis)
    // keeps the list from being saved and names the word; fixing it frees it.
    void checkerErrorsBlockSaving()
    {
        ListDraft draft(installation());
        draft.setName(QStringLiteral("Week 12"));
        draft.setText(QStringLiteral("kaas\nvis"));
        QCOMPARE(draft.picture(1), QStringLiteral("\\Beeld\\vis.gif"));
        QCOMPARE(draft.whyNotSavable(), QStringLiteral("Er is nog een fout; verbeter die eerst."));
        const auto error = std::find_if(draft.checked().findings.begin(), draft.checked().findings.end(),
                                        [](const Finding &finding) { return finding.severity == Finding::Severity::Error; });
        QVERIFY(error != draft.checked().findings.end());
        QCOMPARE(draft.wordOf(*error), QStringLiteral("vis"));
        QCOMPARE(draft.save(ExistingList::Keep), draft.whyNotSavable());
        QVERIFY(!draft.exists());

        draft.useNoPicture(1);
        QCOMPARE(draft.whyNotSavable(), QString());
        QCOMPARE(draft.save(ExistingList::Keep), QString());
    }
};

QTEST_MAIN(TstListDraft)
#include "tst_listdraft.moc"
