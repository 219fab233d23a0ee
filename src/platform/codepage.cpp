#include "platform/codepage.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>

namespace platform {
namespace {

const QByteArray Utf8ByteOrderMark("\xEF\xBB\xBF");

// Each character of the code page with its byte, taken from the converter's
// own decoding, so that writing a text back gives the bytes it was read from.
const QHash<char16_t, char> &windows1252Bytes()
{
    static const QHash<char16_t, char> bytes = [] {
        QHash<char16_t, char> table;
        QStringDecoder decoder("windows-1252");
        for (int byte = 0; byte < 256; ++byte) {
            const QString decoded = decoder(QByteArray(1, static_cast<char>(byte)));
            if (decoded.size() == 1 && decoded.at(0) != QChar::ReplacementCharacter)
                table.insert(decoded.at(0).unicode(), static_cast<char>(byte));
        }
        return table;
    }();
    return bytes;
}

} // namespace

QString fromWindows1252(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1252");
    return decoder(bytes);
}

QByteArray toWindows1252(const QString &text)
{
    const QHash<char16_t, char> &table = windows1252Bytes();
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text)
        bytes += table.value(character.unicode(), '?');
    return bytes;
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
