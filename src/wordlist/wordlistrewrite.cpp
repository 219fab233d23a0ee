// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "wordlist/wordlistrewrite.h"

#include "platform/codepage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace {

const QString BackupSuffix = QStringLiteral(".bak");

} // namespace

RewriteOutcome rewriteAsWindows1252(const QString &path)
{
    using Kind = RewriteOutcome::Kind;

    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {Kind::Unreadable, QStringLiteral("%1: niet herschreven: het bestand kan niet gelezen worden.").arg(path)};
    const QByteArray original = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {Kind::Unreadable, QStringLiteral("%1: niet herschreven: het bestand kan niet gelezen worden.").arg(path)};
    file.close();

    const QStringList lines = platform::splitLines(platform::decodeText(original));
    QByteArray rewritten;
    rewritten.reserve(original.size() + lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList outside = platform::charactersOutsideWindows1252(lines.at(i));
        if (!outside.isEmpty()) {
            return {Kind::Refused,
                    QStringLiteral("%1: niet herschreven: regel %2 heeft %3 \"%4\", dat Windows-1252 niet kent. "
                                   "Vervang het eerst; het bestand is niet veranderd.")
                        .arg(path)
                        .arg(i + 1)
                        .arg(outside.size() == 1 ? QStringLiteral("het teken") : QStringLiteral("de tekens"),
                             outside.join(QStringLiteral("\", \"")))};
        }
        rewritten += platform::toWindows1252(lines.at(i)) + "\r\n";
    }
    if (rewritten == original)
        return {Kind::AlreadyRight, QStringLiteral("%1: al Windows-1252 met CR LF; niets veranderd.").arg(path)};

    const QString backup = path + BackupSuffix;
    QFile::remove(backup);
    if (!QFile::copy(path, backup)) {
        return {Kind::NotWritten,
                QStringLiteral("%1: niet herschreven: de kopie %2 kan niet gemaakt worden. Het bestand is niet veranderd.").arg(path, backup)};
    }
    // A new file takes the original's place only once it is whole.
    QSaveFile target(path);
    if (!target.open(QIODevice::WriteOnly) || target.write(rewritten) != rewritten.size() || !target.commit()) {
        return {Kind::NotWritten,
                QStringLiteral("%1: niet herschreven: het bestand kan niet geschreven worden (%2). Het bestand is niet veranderd.")
                    .arg(path, target.errorString())};
    }
    return {Kind::Rewritten,
            QStringLiteral("%1: herschreven als Windows-1252 met CR LF; het origineel staat in %2.").arg(path, backup)};
}
