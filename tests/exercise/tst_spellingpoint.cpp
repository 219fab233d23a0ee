// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// The catalogue of spelling points: every label a list or an answer log may
// carry names one point, however a grown-up wrote it.

#include "exercise/exercisefile.h"
#include "exercise/exerciseline.h"
#include "exercise/spellingpoint.h"
#include "platform/textfilereader.h"

#include <QSet>
#include <QTest>

// Qt test class: QTest runs each private slot as a test, and each slot ending in _data supplies
// the rows for the slot of the same name.
class TstSpellingPoint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void labelNamesItsPoint_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("label");
        QTest::newRow("as it is") << QStringLiteral("ee/e") << QStringLiteral("ee/e");
        // The order of the spellings does not matter: both orders give the one label, so "e/ee"
        // comes out as "ee/e".
        QTest::newRow("spellings turned") << QStringLiteral("e/ee") << QStringLiteral("ee/e");
        QTest::newRow("capitals and spaces") << QStringLiteral("  E / EE ") << QStringLiteral("ee/e");
        QTest::newRow("words after the spellings") << QStringLiteral("t/d aan het eind") << QStringLiteral("d/t aan het eind");
        QTest::newRow("three spellings") << QStringLiteral("k/g/ch") << QStringLiteral("g/ch/k");
        // Dashed endings name the same point as the words "aan het eind".
        QTest::newRow("endings with dashes") << QStringLiteral("-d/-t") << QStringLiteral("d/t aan het eind");
        // Endings written without dashes still come out with dashes in the label.
        QTest::newRow("endings without dashes") << QStringLiteral("lijk/ig") << QStringLiteral("-ig/-lijk");
        QTest::newRow("an alias") << QStringLiteral("klankgroepwoord") << QStringLiteral("open lettergreep");
        QTest::newRow("a double space") << QStringLiteral("dubbele  medeklinker") << QStringLiteral("dubbele medeklinker");
        QTest::newRow("a diminutive ending") << QStringLiteral("-tje/-je") << QStringLiteral("verkleinwoord");
        QTest::newRow("the start") << QStringLiteral("s/z vooraan") << QStringLiteral("z/s vooraan");
    }

    void labelNamesItsPoint()
    {
        QFETCH(QString, written);
        QFETCH(QString, label);
        const std::optional<SpellingPoint> point = spellingPointFromLabel(written);
        QVERIFY(point);
        QCOMPARE(spellingPointLabel(*point), label);
        // The same input must also give the catalogue label through canonicalSpellingPointLabel,
        // so the two functions agree.
        QCOMPARE(canonicalSpellingPointLabel(written), label);
    }

    void unknownLabelStaysAsWritten_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("kept");
        QTest::newRow("empty") << QString() << QString();
        // An unknown label loses its outer spaces but keeps its text.
        QTest::newRow("a point of its own") << QStringLiteral(" klinkers ") << QStringLiteral("klinkers");
        // Adding a spelling to a known pair no longer names that point.
        QTest::newRow("a spelling too many") << QStringLiteral("ee/e/i") << QStringLiteral("ee/e/i");
        QTest::newRow("only slashes") << QStringLiteral("//") << QStringLiteral("//");
    }

    void unknownLabelStaysAsWritten()
    {
        QFETCH(QString, written);
        QFETCH(QString, kept);
        QVERIFY(!spellingPointFromLabel(written));
        // When no point matches, canonicalSpellingPointLabel returns the written text rather than
        // an empty string.
        QCOMPARE(canonicalSpellingPointLabel(written), kept);
    }

    // Answer logs and shipped lists carry these labels already: each must
    // stay the label of its point.
    void shippedLabelsAreKnown_data()
    {
        QTest::addColumn<QString>("label");
        QSet<QString> labels;
        // The QSet gives each label one row, however many lines of the two lists carry it.
        for (const char *file : {"vindrel.txt", "vindrel2.txt"}) {
            platform::TextFileReader reader;
            // Each file is opened with ExerciseFile::LargestFileBytes as its size limit.
            QVERIFY(reader.open(QStringLiteral(VINDREL_DATA_DIR "/Data/") + QLatin1String(file), ExerciseFile::LargestFileBytes));
            while (const std::optional<QString> line = reader.readLine()) {
                // Lines that parseExerciseLine rejects, such as the "# titel:" header, add no
                // label.
                if (const std::optional<ExerciseLine> exercise = parseExerciseLine(*line))
                    labels.insert(exercise->spellingPoint);
            }
        }
        // At least 20 labels are required, so a file that is missing or nearly empty cannot pass
        // with few or no rows.
        QVERIFY(labels.size() >= 20);
        for (const QString &label : std::as_const(labels))
            QTest::newRow(qPrintable(label)) << label;
    }

    void shippedLabelsAreKnown()
    {
        QFETCH(QString, label);
        const std::optional<SpellingPoint> point = spellingPointFromLabel(label);
        QVERIFY(point);
        // This is exact equality, so every shipped label must already be written in its catalogue
        // form.
        QCOMPARE(spellingPointLabel(*point), label);
    }

    // One entry per point, each name of it leading back to it and to no
    // other, each taught in a groep of primary school.
    void catalogueIsConsistent()
    {
        QSet<SpellingPoint> seen;
        for (const SpellingPointInfo &info : spellingPoints()) {
            QVERIFY2(!seen.contains(info.point), qPrintable(info.label));
            seen.insert(info.point);
            // Looking up an entry by its point must return an entry with the same label.
            QCOMPARE(spellingPointInfo(info.point).label, info.label);
            QVERIFY2(info.groep >= 3 && info.groep <= 6, qPrintable(info.label));
            // The aliases and the label itself are all checked, and each must resolve to this
            // entry's point.
            const QStringList names = QStringList(info.aliases) << info.label;
            for (const QString &name : names)
                QVERIFY2(spellingPointFromLabel(name) == info.point, qPrintable(name));
        }
        // With no duplicates, the number of distinct points must equal the value of ChOrSj plus
        // one.
        QCOMPARE(seen.size(), int(SpellingPoint::ChOrSj) + 1);
    }
};

// The test runs without a GUI. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_GUILESS_MAIN(TstSpellingPoint)
#include "tst_spellingpoint.moc"
