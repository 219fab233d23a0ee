// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// Writing a word list back as Windows-1252 with CR LF line ends.

#include "wordlist/wordlistrewrite.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

class TstWordListRewrite : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rewrite_data();
    void rewrite();
    void characterOutsideWindows1252Refused();
    void missingFile();
};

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

void TstWordListRewrite::characterOutsideWindows1252Refused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lijst.txt"));
    const QByteArray original = "a|b\nk\xC5\x9Ds|k..s|\xC5\x9D|a|e|1\n";
    writeBytes(path, original);

    const RewriteOutcome outcome = rewriteAsWindows1252(path);
    QCOMPARE(outcome.kind, RewriteOutcome::Kind::Refused);
    QCOMPARE(outcome.message, path + QStringLiteral(": niet herschreven: regel 2 heeft het teken \"\u015D\", dat Windows-1252 niet kent. "
                                                    "Vervang het eerst; het bestand is niet veranderd."));
    QCOMPARE(readBytes(path), original);
    QVERIFY(!QFile::exists(path + QStringLiteral(".bak")));
}

void TstWordListRewrite::missingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nergens.txt"));
    QCOMPARE(rewriteAsWindows1252(path).kind, RewriteOutcome::Kind::Unreadable);
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(TstWordListRewrite)
#include "tst_wordlistrewrite.moc"
