// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// Writing a word list back as Windows-1252 with CR LF line ends.

#include "wordlist/wordlistrewrite.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns an empty array when the file cannot be opened, so a comparison against a file that was
// never written fails rather than aborting the test.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Stops the whole run with qFatal on a failed open or a short write, so a broken setup cannot pass
// as a rewrite result.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

// Each slot writes raw bytes to a fresh temporary folder, calls rewriteAsWindows1252 once, then
// checks the outcome's kind and message against what is on disk: the list itself and the ".bak"
// beside it.
class TstWordListRewrite : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rewrite_data();
    void rewrite();
    void characterOutsideWindows1252Refused_data();
    void characterOutsideWindows1252Refused();
    void missingFile();
    void utf8WithAWindows1252LineRefused();
    void copyNotWrittenThroughALink();
};

// All rows expect the same Windows-1252, CR LF bytes, so each row is one way the same two lines
// can arrive; the first row is already right and must be left alone.
void TstWordListRewrite::rewrite_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QByteArray>("rewritten");

    // "zeeën" and "café €" in Windows-1252.
    const QByteArray windows = "\\Beeld\\zee.gif|zee\xEBn|z..\xEBn|e|ee|ie|2\r\ncaf\xE9 \x80|x\r\n";
    QTest::newRow("valid file unchanged") << windows << windows;
    QTest::newRow("UTF-8 with LF") << QByteArray("\\Beeld\\zee.gif|zeeën|z..ën|e|ee|ie|2\ncafé €|x\n") << windows;
    QTest::newRow("UTF-8 with its byte-order mark, CR LF")
        << QByteArray("\xEF\xBB\xBF\\Beeld\\zee.gif|zeeën|z..ën|e|ee|ie|2\r\ncafé €|x\r\n") << windows;
    // UTF-16 as an editor may save it: "zeeën" two bytes a letter, the mark first.
    QByteArray utf16 = "\xFF\xFE";
    // Iterating a QString yields UTF-16 code units, written low byte first after the FF FE mark;
    // for U+20AC that appends 0xAC and then 0x20.
    for (const QChar c : QStringLiteral("\\Beeld\\zee.gif|zee\u00EBn|z..\u00EBn|e|ee|ie|2\ncaf\u00E9 \u20AC|x\n")) {
        utf16 += char(c.unicode() & 0xFF);
        utf16 += char(c.unicode() >> 8);
    }
    QTest::newRow("UTF-16 with its byte-order mark") << utf16 << windows;
    // A bare CR ends the first line, and the last line has no end at all, yet the expected result
    // ends both lines with CR LF.
    QTest::newRow("Windows-1252 with CR and no last line end")
        << QByteArray("\\Beeld\\zee.gif|zee\xEBn|z..\xEBn|e|ee|ie|2\rcaf\xE9 \x80|x") << windows;
}

void TstWordListRewrite::rewrite()
{
    QFETCH(QByteArray, original);
    QFETCH(QByteArray, rewritten);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lijst.txt"));
    const QString backup = path + QStringLiteral(".bak");
    writeBytes(path, original);

    const RewriteOutcome outcome = rewriteAsWindows1252(path);
    QCOMPARE(readBytes(path), rewritten);
    // A row whose bytes do not change must report AlreadyRight and leave no backup; any other row
    // must report Rewritten, keep the exact original bytes in the backup and name the backup in
    // the message.
    if (original == rewritten) {
        QCOMPARE(outcome.kind, RewriteOutcome::Kind::AlreadyRight);
        QVERIFY(!QFile::exists(backup));
    } else {
        QCOMPARE(outcome.kind, RewriteOutcome::Kind::Rewritten);
        QCOMPARE(readBytes(backup), original);
        QCOMPARE(outcome.message, path + QStringLiteral(": herschreven als Windows-1252 met CR LF; het origineel staat in ") + backup
                                      + QLatin1Char('.'));
    }
}

void TstWordListRewrite::characterOutsideWindows1252Refused_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QString>("problem");
    // One character outside Windows-1252 gives the singular wording ("het teken", "dat", "het");
    // two characters on the same line give the plural ("de tekens", "die", "ze"), each quoted and
    // separated by a comma.
    QTest::newRow("one") << QByteArray("a|b\nk\xC5\x9Ds|k..s|\xC5\x9D|a|e|1\n")
                         << QStringLiteral("regel 2 heeft het teken \"\u015D\", dat Windows-1252 niet kent. Vervang het eerst");
    QTest::newRow("two") << QByteArray("a|b\nk\xC5\x9Ds|k..s|\xC5\x9D|\xC5\x81|e|1\n")
                         << QStringLiteral("regel 2 heeft de tekens \"\u015D\", \"\u0141\", die Windows-1252 niet kent. Vervang ze eerst");
}

void TstWordListRewrite::characterOutsideWindows1252Refused()
{
    QFETCH(QByteArray, original);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lijst.txt"));
    writeBytes(path, original);

    const RewriteOutcome outcome = rewriteAsWindows1252(path);
    QCOMPARE(outcome.kind, RewriteOutcome::Kind::Refused);
    QCOMPARE(outcome.message, path + QStringLiteral(": niet herschreven: ") + problem + QStringLiteral("; het bestand is niet veranderd."));
    // A refusal leaves the list byte for byte as it was and creates no backup.
    QCOMPARE(readBytes(path), original);
    QVERIFY(!QFile::exists(path + QStringLiteral(".bak")));
}

void TstWordListRewrite::missingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nergens.txt"));
    // A file that does not exist is reported as Unreadable, and the rewrite must not create it.
    QCOMPARE(rewriteAsWindows1252(path).kind, RewriteOutcome::Kind::Unreadable);
    QVERIFY(!QFile::exists(path));
}

// Which letter a byte on such a line meant is a guess: the teacher knows.
void TstWordListRewrite::utf8WithAWindows1252LineRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lijst.txt"));
    const QByteArray original = "zee\xC3\xABn|z..\xC3\xABn\nha\xEBn|h..\xEBn\n";
    writeBytes(path, original);

    const RewriteOutcome outcome = rewriteAsWindows1252(path);
    QCOMPARE(outcome.kind, RewriteOutcome::Kind::Refused);
    QCOMPARE(outcome.message, path + QStringLiteral(": niet herschreven: regel 2 heeft een byte (0xEB) die geen UTF-8 is, terwijl de rest "
                                                    "van het bestand UTF-8 is. Typ de letters met een teken erop op die regel opnieuw "
                                                    "en bewaar het bestand als UTF-8; het bestand is niet veranderd."));
    QCOMPARE(readBytes(path), original);
    QVERIFY(!QFile::exists(path + QStringLiteral(".bak")));
}

// A link where the copy goes would lead the copy over a file elsewhere.
void TstWordListRewrite::copyNotWrittenThroughALink()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lijst.txt"));
    const QString elsewhere = dir.filePath(QStringLiteral("elders.txt"));
    const QByteArray original = "zee\xC3\xABn|z..\xC3\xABn\n";
    writeBytes(path, original);
    writeBytes(elsewhere, "niet van Vindrel\n");
    // A symbolic link already sits where the backup would go; the rewrite must report NotWritten,
    // mention the link, and change neither the list nor the file the link points at.
    QVERIFY(QFile::link(elsewhere, path + QStringLiteral(".bak")));

    const RewriteOutcome outcome = rewriteAsWindows1252(path);
    QCOMPARE(outcome.kind, RewriteOutcome::Kind::NotWritten);
    QVERIFY2(outcome.message.contains(QStringLiteral("koppeling")), qPrintable(outcome.message));
    QCOMPARE(readBytes(path), original);
    QCOMPARE(readBytes(elsewhere), QByteArray("niet van Vindrel\n"));
}

// The rewrite needs no widgets, so the tests run under a QCoreApplication.
QTEST_GUILESS_MAIN(TstWordListRewrite)
#include "tst_wordlistrewrite.moc"
