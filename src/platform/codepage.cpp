// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "platform/codepage.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>

namespace platform {

QString fromWindows1252(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1252");
    return decoder(bytes);
}

namespace {

// The characters of the code page, each with its byte. The five bytes it
// leaves undefined decode to nothing, to a control character of the range
// that only those bytes reach, or to a character another byte already
// stands for, and are left out.
const QHash<char32_t, char> &windows1252Bytes()
{
    static const QHash<char32_t, char> bytes = [] {
        QHash<char32_t, char> table;
        for (int byte = 0x00; byte <= 0xFF; ++byte) {
            const QString decoded = fromWindows1252(QByteArray(1, char(byte)));
            const bool undefined = decoded.size() != 1 || decoded.at(0) == QChar::ReplacementCharacter
                || (decoded.at(0).unicode() >= 0x80 && decoded.at(0).unicode() <= 0x9F);
            if (!undefined && !table.contains(decoded.at(0).unicode()))
                table.insert(decoded.at(0).unicode(), char(byte));
        }
        return table;
    }();
    return bytes;
}

// Letters drawn with a stroke have no decomposition into a letter and a mark.
char32_t withoutStroke(char32_t character)
{
    static const QHash<char32_t, char32_t> letters{
        {U'Ł', U'L'}, {U'ł', U'l'}, {U'Đ', U'D'}, {U'đ', U'd'}, {U'Ħ', U'H'},
        {U'ħ', U'h'}, {U'Ŧ', U'T'}, {U'ŧ', U't'}, {U'ı', U'i'},
    };
    return letters.value(character, character);
}

} // namespace

QString nearestInWindows1252(const QString &text)
{
    const QHash<char32_t, char> &bytes = windows1252Bytes();
    QString nearest;
    for (const char32_t character : text.toUcs4()) {
        const QString single = QString::fromUcs4(&character, 1);
        if (bytes.contains(character)) {
            nearest += single;
            continue;
        }
        for (const char32_t part : single.normalized(QString::NormalizationForm_KD).toUcs4()) {
            const char32_t letter = withoutStroke(part);
            if (bytes.contains(letter))
                nearest += QString::fromUcs4(&letter, 1);
        }
    }
    return nearest;
}

QByteArray toWindows1252(const QString &text)
{
    const QHash<char32_t, char> &bytes = windows1252Bytes();
    QByteArray encoded;
    for (const char32_t character : nearestInWindows1252(text).toUcs4())
        encoded += bytes.value(character);
    return encoded;
}

bool fitsWindows1252(QChar character)
{
    return windows1252Bytes().contains(character.unicode());
}

QStringList charactersOutsideWindows1252(const QString &text)
{
    QStringList outside;
    const QList<uint> codePoints = text.toUcs4();
    for (const uint codePoint : codePoints) {
        const char32_t character = codePoint;
        if (codePoint <= 0xFFFF && fitsWindows1252(QChar(static_cast<char16_t>(codePoint))))
            continue;
        const QString shown = QString::fromUcs4(&character, 1);
        if (!outside.contains(shown))
            outside.append(shown);
    }
    return outside;
}

namespace {
const QByteArray Utf8ByteOrderMark("\xEF\xBB\xBF");
}

TextEncoding detectEncoding(const QByteArray &bytes)
{
    if (bytes.startsWith(Utf8ByteOrderMark))
        return TextEncoding::Utf8WithByteOrderMark;
    if (std::all_of(bytes.cbegin(), bytes.cend(), [](char byte) { return static_cast<unsigned char>(byte) < 128; }))
        return TextEncoding::Ascii;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? TextEncoding::Windows1252 : TextEncoding::Utf8;
}

QString decodeText(const QByteArray &bytes)
{
    switch (detectEncoding(bytes)) {
    case TextEncoding::Utf8WithByteOrderMark:
        return QString::fromUtf8(bytes.mid(Utf8ByteOrderMark.size()));
    case TextEncoding::Utf8:
        return QString::fromUtf8(bytes);
    case TextEncoding::Ascii:
    case TextEncoding::Windows1252:
        break;
    }
    return fromWindows1252(bytes);
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

} // namespace platform
