// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "wordlist/wordlistrewrite.h"

#include "exercise/exercisefile.h"
#include "platform/codepage.h"
#include "platform/regularfile.h"
#include "scores/lockedfile.h"

#include <QFileInfo>
#include <QStringList>

namespace {

// Appended to the list's whole path, so "woorden.txt" keeps its original as "woorden.txt.bak" in
// the same folder.
const QString BackupSuffix = QStringLiteral(".bak");

} // namespace

// Checks in a fixed order and stops at the first that fails: reading, a mix of UTF-8 and other
// bytes, characters Windows-1252 lacks (line by line), and whether anything would change. Only
// after all of these pass does it write, the backup first and then the list.
RewriteOutcome rewriteAsWindows1252(const QString &path)
{
    using Kind = RewriteOutcome::Kind;

    // Read as the program reads an exercise file, with the same bounds.
    const platform::FileContent content = platform::readRegularFile(path, ExerciseFile::LargestFileBytes);
    if (!content.isRead()) {
        // A missing file gets its own short sentence; any other read failure is told in the words
        // of content.reason().
        return {Kind::Unreadable, content.status == platform::FileContent::Status::Missing
                                      ? QStringLiteral("%1: niet herschreven: het bestand kan niet gelezen worden.").arg(path)
                                      : QStringLiteral("%1: niet herschreven: het bestand %2.").arg(path, content.reason())};
    }
    const QByteArray &original = content.bytes;

    // Which letters such a line meant is a guess; the teacher knows.
    if (const QList<std::pair<int, char>> mixed = platform::linesNotInUtf8(original); !mixed.isEmpty()) {
        // Only the first such line is named. Its byte is shown as two uppercase hex digits, so a
        // byte 0xe9 reads "0xE9".
        return {Kind::Refused,
                QStringLiteral("%1: niet herschreven: regel %2 heeft een byte (0x%3) die geen UTF-8 is, terwijl de rest van het "
                               "bestand UTF-8 is. Typ de letters met een teken erop op die regel opnieuw en bewaar het bestand als "
                               "UTF-8; het bestand is niet veranderd.")
                    .arg(path)
                    .arg(mixed.first().first)
                    .arg(QStringLiteral("%1").arg(static_cast<unsigned char>(mixed.first().second), 2, 16, QLatin1Char('0')).toUpper())};
    }

    // Every line, the last one included, gets "\r\n" below. A file that differs only in its line
    // ends therefore still differs from the rewrite.
    const QStringList lines = platform::splitLines(platform::decodeText(original));
    QByteArray rewritten;
    // Reserves room for one extra byte per line, the CR added where a line ended in LF alone.
    rewritten.reserve(original.size() + lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The first line with unknown characters refuses the whole rewrite before anything is
        // written. i + 1 turns the index into the line number the teacher sees.
        const QStringList outside = platform::charactersOutsideWindows1252(lines.at(i));
        if (!outside.isEmpty()) {
            QStringList shown;
            for (const QString &character : outside)
                shown.append(platform::shownCharacter(character));
            return {Kind::Refused,
                    (outside.size() == 1 ? QStringLiteral("%1: niet herschreven: regel %2 heeft het teken %3, dat Windows-1252 "
                                                          "niet kent. Vervang het eerst; het bestand is niet veranderd.")
                                        : QStringLiteral("%1: niet herschreven: regel %2 heeft de tekens %3, die Windows-1252 "
                                                         "niet kent. Vervang ze eerst; het bestand is niet veranderd."))
                        .arg(path)
                        .arg(i + 1)
                        .arg(shown.join(QStringLiteral(", ")))};
        }
        rewritten += platform::toWindows1252(lines.at(i)) + "\r\n";
    }
    // Compared byte for byte. A file already in Windows-1252 with CR LF on every line is left as
    // it is, and no backup is made.
    if (rewritten == original)
        return {Kind::AlreadyRight, QStringLiteral("%1: al Windows-1252 met CR LF; niets veranderd.").arg(path)};

    // The copy is made whole before the list changes, and neither is written
    // through a link at the copy's place or in part on a full disk.
    const QString backup = path + BackupSuffix;
    FileFailure failure;
    // If the backup cannot be made, the list itself is never touched.
    if (!replaceFile(backup, original, &failure)) {
        return {Kind::NotWritten, QStringLiteral("%1: niet herschreven: de kopie %2 kan niet gemaakt worden. %3 Het bestand is niet "
                                                 "veranderd.")
                                      .arg(path, backup, failure.sentences())};
    }
    // A list kept elsewhere behind a link is rewritten where it lies.
    const QString target = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath() is empty when the path cannot be resolved; the given path is used then.
    if (!replaceFile(target.isEmpty() ? path : target, rewritten, &failure)) {
        return {Kind::NotWritten,
                QStringLiteral("%1: niet herschreven: %2 Het bestand is niet veranderd.").arg(path, failure.sentences())};
    }
    return {Kind::Rewritten,
            QStringLiteral("%1: herschreven als Windows-1252 met CR LF; het origineel staat in %2.").arg(path, backup)};
}
