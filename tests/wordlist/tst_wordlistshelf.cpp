// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// The shelf keeps the checker's verdict on each list, and never one that no
// longer holds: a list or a picture changed on disk is checked again the
// next time the settings open.

#include "platform/codepage.h"
#include "wordlist/wordlistshelf.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Right = QStringLiteral("kat.png|maan|m..n|a|aa|e|2|aa/a");
// The same length, but the number points at "man".
const QString Wrong = QStringLiteral("kat.png|maan|m..n|a|aa|e|1|aa/a");

QByteArray picture()
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A file that says it is a picture and is none: an error, where a picture
// that is missing is only advice.
QByteArray brokenPicture()
{
    return QByteArray(picture().size(), 'x');
}

} // namespace

class TstWordListShelf : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_application;
    QTemporaryDir m_lists;

    QString listPath() const { return m_lists.filePath(QStringLiteral("week.txt")); }
    QString picturePath() const { return m_lists.filePath(QStringLiteral("kat.png")); }

    // Writes bytes at path, or removes the file for none, with the time given.
    static void put(const QString &path, const std::optional<QByteArray> &bytes, const QDateTime &modified)
    {
        QFile file(path);
        if (!bytes) {
            QVERIFY(!file.exists() || file.remove());
            return;
        }
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(*bytes), bytes->size());
        // Written out first, or closing the file would set the time to now.
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }

    // 1 when the one list on the shelf can be chosen, 0 when it cannot, -1
    // when the shelf does not hold just that list.
    int choosable(wordlistshelf::Shelf &shelf) const
    {
        const QList<wordlistshelf::Entry> lists = shelf.listsIn(m_lists.path(), m_application.path());
        if (lists.size() != 1 || lists.first().path != listPath())
            return -1;
        return lists.first().problem.isEmpty() ? 1 : 0;
    }

private Q_SLOTS:
    void init()
    {
        QFile::remove(listPath());
        QFile::remove(picturePath());
    }

    // Each row: the list and its picture as the settings find them, then
    // as a grown-up left them before the settings open again.
    void verdictFollowsTheFiles_data()
    {
        using Picture = std::optional<QByteArray>;
        QTest::addColumn<QString>("lineBefore");
        QTest::addColumn<Picture>("pictureBefore");
        QTest::addColumn<bool>("choosableBefore");
        QTest::addColumn<QString>("lineAfter");
        QTest::addColumn<Picture>("pictureAfter");
        QTest::addColumn<bool>("sameTime");
        QTest::addColumn<bool>("choosableAfter");

        const Picture none, good = picture(), broken = brokenPicture();
        QTest::newRow("list fixed") << Wrong << good << false << Right << good << false << true;
        QTest::newRow("list broken") << Right << good << true << Wrong << good << false << false;
        QTest::newRow("picture broken") << Right << good << true << Right << broken << false << false;
        QTest::newRow("picture fixed") << Right << broken << false << Right << good << false << true;
        // A missing picture shows a card: advice, no error.
        QTest::newRow("picture deleted") << Right << good << true << Right << none << false << true;
        QTest::newRow("picture put beside it") << Right << none << true << Right << broken << false << false;
        // Changed within the same tick of the file system's clock, to the
        // same size: its time says nothing, so the verdict made just before
        // cannot be trusted.
        QTest::newRow("picture changed at once") << Right << good << true << Right << broken << true << false;
    }

    void verdictFollowsTheFiles()
    {
        using Picture = std::optional<QByteArray>;
        QFETCH(QString, lineBefore);
        QFETCH(Picture, pictureBefore);
        QFETCH(bool, choosableBefore);
        QFETCH(QString, lineAfter);
        QFETCH(Picture, pictureAfter);
        QFETCH(bool, sameTime);
        QFETCH(bool, choosableAfter);

        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QDateTime before = sameTime ? now : now.addSecs(-3600);
        const QDateTime after = sameTime ? now : now.addSecs(-1800);
        wordlistshelf::Shelf shelf;
        put(listPath(), platform::toWindows1252(lineBefore) + "\r\n", before);
        put(picturePath(), pictureBefore, before);
        QCOMPARE(choosable(shelf), int(choosableBefore));
        // Opened again unchanged, the list keeps its verdict.
        QCOMPARE(choosable(shelf), int(choosableBefore));

        // What did not change is left as it was, times and all.
        if (lineAfter != lineBefore)
            put(listPath(), platform::toWindows1252(lineAfter) + "\r\n", after);
        if (pictureAfter != pictureBefore)
            put(picturePath(), pictureAfter, after);
        QCOMPARE(choosable(shelf), int(choosableAfter));
        // As a shelf new to the files finds them.
        wordlistshelf::Shelf fresh;
        QCOMPARE(choosable(fresh), int(choosableAfter));
    }

    // A list that is gone is gone from the shelf; one that comes back is
    // checked as it now is.
    void listRemovedAndBack()
    {
        wordlistshelf::Shelf shelf;
        const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-3600);
        put(listPath(), platform::toWindows1252(Right) + "\r\n", old);
        QCOMPARE(choosable(shelf), 1);
        put(listPath(), std::nullopt, old);
        QVERIFY(shelf.listsIn(m_lists.path(), m_application.path()).isEmpty());
        put(listPath(), platform::toWindows1252(Wrong) + "\r\n", old);
        QCOMPARE(choosable(shelf), 0);
    }
};

QTEST_MAIN(TstWordListShelf)
#include "tst_wordlistshelf.moc"
