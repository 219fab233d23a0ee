// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "platform/codepage.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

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
    // Built once, on first use, by running all 256 bytes through fromWindows1252, so encoding and
    // decoding agree byte for byte.
    static const QHash<char32_t, char> bytes = [] {
        QHash<char32_t, char> table;
        for (int byte = 0x00; byte <= 0xFF; ++byte) {
            const QString decoded = fromWindows1252(QByteArray(1, char(byte)));
            const bool undefined = decoded.size() != 1 || decoded.at(0) == QChar::ReplacementCharacter
                || (decoded.at(0).unicode() >= 0x80 && decoded.at(0).unicode() <= 0x9F);
            // When two bytes decode to the same character, the lower byte is kept.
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
    // Only these nine letters are mapped; every other character comes back as it is.
    static const QHash<char32_t, char32_t> letters{
        {U'Ł', U'L'}, {U'ł', U'l'}, {U'Đ', U'D'}, {U'đ', U'd'}, {U'Ħ', U'H'},
        {U'ħ', U'h'}, {U'Ŧ', U'T'}, {U'ŧ', U't'}, {U'ı', U'i'},
    };
    return letters.value(character, character);
}

} // namespace

// Keeps each character the code page has. Any other is split by compatibility decomposition, and
// only the parts that fit once strokes are removed are kept: "ő" becomes "o", the ligature "ﬁ"
// becomes "fi" and "Ł" becomes "L". A character with no fitting part is dropped.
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

// Only characters found in the table survive nearestInWindows1252, so each one gets its own byte;
// dropped characters leave none, and the result can be shorter than the text.
QByteArray toWindows1252(const QString &text)
{
    const QHash<char32_t, char> &bytes = windows1252Bytes();
    QByteArray encoded;
    for (const char32_t character : nearestInWindows1252(text).toUcs4())
        encoded += bytes.value(character);
    return encoded;
}

// A QChar is one UTF-16 unit and no table character is a surrogate, so half of a pair never fits.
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
        // The size check keeps the cast from cutting a code point above U+FFFF down to an
        // unrelated one: U+100E9 would become U+00E9 and pass as fitting.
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
const QByteArray Utf16LittleEndianMark("\xFF\xFE");
const QByteArray Utf16BigEndianMark("\xFE\xFF");

// Where the first byte stands that neither starts nor continues a valid
// UTF-8 sequence; -1 when there is none.
qsizetype firstByteNotInUtf8(QByteArrayView bytes)
{
    const qsizetype size = bytes.size();
    qsizetype at = 0;
    while (at < size) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        int following = 0;
        char32_t code = 0;
        char32_t smallest = 0;
        // The lead byte's top bits give the number of continuation bytes and its low bits the
        // start of the value; smallest is the least value that needs that many bytes.
        if ((lead & 0xE0) == 0xC0) {
            following = 1;
            code = lead & 0x1F;
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            following = 2;
            code = lead & 0x0F;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            following = 3;
            code = lead & 0x07;
            smallest = 0x10000;
        } else {
            // A continuation byte without a lead, or a byte from 0xF8 up, starts no sequence.
            return at;
        }
        // A sequence cut off by the end of the bytes is reported at its lead byte.
        if (at + following >= size)
            return at;
        for (int i = 1; i <= following; ++i) {
            const auto next = static_cast<unsigned char>(bytes[at + i]);
            if ((next & 0xC0) != 0x80)
                return at;
            code = (code << 6) | (next & 0x3F);
        }
        // Rejects overlong forms, values above U+10FFFF and surrogates: C0 80 gives 0, which is
        // below 0x80, and ED A0 80 gives U+D800.
        if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return at;
        at += following + 1;
    }
    return -1;
}

bool isValidUtf8(QByteArrayView bytes)
{
    return firstByteNotInUtf8(bytes) < 0;
}

bool hasHighBytes(QByteArrayView bytes)
{
    return std::any_of(bytes.cbegin(), bytes.cend(), [](char byte) { return static_cast<unsigned char>(byte) >= 128; });
}

// Plain letters in UTF-16 without a byte-order mark: nearly every other byte
// is 0, the ones between nearly never.
std::optional<TextEncoding> utf16ByZeros(QByteArrayView bytes)
{
    const qsizetype pairs = bytes.size() / 2;
    // Fewer than two bytes give no verdict.
    if (pairs == 0)
        return std::nullopt;
    qsizetype zerosFirst = 0;
    qsizetype zerosSecond = 0;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        zerosFirst += bytes[i] == '\0' ? 1 : 0;
        zerosSecond += bytes[i + 1] == '\0' ? 1 : 0;
    }
    // Half or more of the pairs must have a zero in one place and at most a twentieth in the
    // other. "Hi" as 48 00 69 00 has two zeros in the second place and none in the first, so it is
    // little-endian. An odd last byte is not counted.
    const auto pattern = [pairs](qsizetype many, qsizetype few) { return many * 2 >= pairs && few * 20 <= pairs; };
    if (pattern(zerosSecond, zerosFirst))
        return TextEncoding::Utf16LittleEndian;
    if (pattern(zerosFirst, zerosSecond))
        return TextEncoding::Utf16BigEndian;
    return std::nullopt;
}

// The lines of bytes, each with its line end, split as splitLines() splits
// text (CR LF, a lone CR or a lone LF), so that their numbers agree.
QList<QByteArrayView> linesWithEnds(QByteArrayView bytes)
{
    // The views keep their line ends, so joined again they give the input back: "a\r\nb" gives
    // "a\r\n" and "b", and empty input gives no lines.
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        lines.append(bytes.sliced(start, i + 1 - start));
        start = i + 1;
    }
    if (start < bytes.size())
        lines.append(bytes.sliced(start));
    return lines;
}

// The result points into bytes and is valid only while bytes lives.
QByteArrayView withoutUtf8Mark(const QByteArray &bytes)
{
    return bytes.startsWith(Utf8ByteOrderMark) ? QByteArrayView(bytes).sliced(Utf8ByteOrderMark.size()) : QByteArrayView(bytes);
}

} // namespace

TextEncoding detectEncoding(const QByteArray &bytes)
{
    if (bytes.startsWith(Utf16LittleEndianMark))
        return TextEncoding::Utf16LittleEndian;
    if (bytes.startsWith(Utf16BigEndianMark))
        return TextEncoding::Utf16BigEndian;
    const bool byteOrderMark = bytes.startsWith(Utf8ByteOrderMark);
    // Zero bytes are weighed only without a UTF-8 mark; when they fit neither UTF-16 pattern, the
    // tests below go on.
    if (!byteOrderMark && bytes.contains('\0')) {
        if (const std::optional<TextEncoding> utf16 = utf16ByZeros(bytes))
            return *utf16;
    }
    // Empty input and input wholly below 0x80 count as Ascii; a UTF-8 mark alone already has high
    // bytes.
    if (!hasHighBytes(bytes))
        return TextEncoding::Ascii;
    if (isValidUtf8(withoutUtf8Mark(bytes)))
        return byteOrderMark ? TextEncoding::Utf8WithByteOrderMark : TextEncoding::Utf8;
    // Windows-1252 text nearly never holds a valid UTF-8 sequence: one line
    // with one is a line written in UTF-8.
    const QList<QByteArrayView> lines = linesWithEnds(withoutUtf8Mark(bytes));
    const bool someLineInUtf8 = std::any_of(lines.cbegin(), lines.cend(), [](QByteArrayView line) { return hasHighBytes(line) && isValidUtf8(line); });
    // A UTF-8 mark before bytes that are not all valid UTF-8 makes the text mixed, even when no
    // line is valid UTF-8.
    return byteOrderMark || someLineInUtf8 ? TextEncoding::Utf8WithOtherLines : TextEncoding::Windows1252;
}

QString decodeText(const QByteArray &bytes)
{
    const TextEncoding encoding = detectEncoding(bytes);
    switch (encoding) {
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian: {
        const bool little = encoding == TextEncoding::Utf16LittleEndian;
        QStringDecoder utf16(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless);
        // Detection may rest on the zero pattern alone, so the mark is cut off only when it is
        // there.
        const QByteArray &mark = little ? Utf16LittleEndianMark : Utf16BigEndianMark;
        return utf16(bytes.startsWith(mark) ? QByteArrayView(bytes).sliced(mark.size()) : QByteArrayView(bytes));
    }
    case TextEncoding::Utf8WithByteOrderMark:
    case TextEncoding::Utf8:
        return QString::fromUtf8(withoutUtf8Mark(bytes));
    case TextEncoding::Utf8WithOtherLines: {
        // Each line is decoded by itself, valid UTF-8 as UTF-8 and the rest as Windows-1252, with
        // its line end kept.
        QString text;
        for (const QByteArrayView line : linesWithEnds(withoutUtf8Mark(bytes)))
            text += isValidUtf8(line) ? QString::fromUtf8(line) : fromWindows1252(line.toByteArray());
        return text;
    }
    case TextEncoding::Ascii:
    case TextEncoding::Windows1252:
        // Ascii shares the Windows-1252 path, which decodes bytes below 0x80 unchanged.
        break;
    }
    return fromWindows1252(bytes);
}

// Empty unless the text is mixed. Otherwise it lists each line that fails UTF-8, numbered from 1
// as splitLines numbers the decoded text, with the first byte that breaks UTF-8.
QList<std::pair<int, char>> linesNotInUtf8(const QByteArray &bytes)
{
    QList<std::pair<int, char>> found;
    if (detectEncoding(bytes) != TextEncoding::Utf8WithOtherLines)
        return found;
    const QList<QByteArrayView> lines = linesWithEnds(withoutUtf8Mark(bytes));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype bad = firstByteNotInUtf8(lines.at(i));
        if (bad >= 0)
            found.append({int(i) + 1, lines.at(i)[bad]});
    }
    return found;
}

bool isUtf16(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf16LittleEndian || encoding == TextEncoding::Utf16BigEndian;
}

// Visible characters are quoted; others are named by code point, so a tab gives "U+0009" and a
// no-break space "U+00A0", while an empty text gives an empty text.
QString shownCharacter(const QString &character)
{
    const QList<uint> codes = character.toUcs4();
    const bool visible = !codes.isEmpty() && std::all_of(codes.cbegin(), codes.cend(), [](uint code) {
        return QChar::isPrint(char32_t(code)) && (code == ' ' || !QChar::isSpace(char32_t(code)));
    });
    if (visible)
        return QLatin1Char('"') + character + QLatin1Char('"');
    QStringList named;
    for (const uint code : codes)
        named.append(QStringLiteral("U+%1").arg(code, 4, 16, QLatin1Char('0')).toUpper());
    return named.join(QLatin1Char(' '));
}

// Line ends are dropped, and a final end adds no empty line, but an empty line between two ends
// stays: "a\n\nb\n" gives "a", "", "b".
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
