// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// Help texts as the help window reads and scrolls them, and the scroller's
// promises for any text: it keeps the text's first lines up to its
// cap, the lines lie a fixed pitch apart, exactly the lines that reach into
// the area are called visible, and a pass ends once the last kept line has
// risen far enough, not before.

#include "help/helpscroller.h"
#include "platform/textfilereader.h"

#include "fuzzsupport.h"

namespace {

constexpr int LinePitch = HelpScroller::FontSize + HelpScroller::LineGap;
constexpr int RowHeight = 19;

QStringList allLines(const QString &path)
{
    platform::TextFileReader reader;
    FUZZ_CHECK(reader.open(path, HelpScroller::LargestTextBytes));
    QStringList lines;
    while (const std::optional<QString> line = reader.readLine())
        lines.append(*line);
    return lines;
}

bool reachesIntoArea(const HelpScroller &scroller, int line, int areaHeight)
{
    const float y = scroller.lineY(line);
    return y > -RowHeight && y < areaHeight;
}

void checkScroller(const QStringList &text, int areaHeight)
{
    HelpScroller scroller;
    scroller.load(text, areaHeight);
    const int kept = int(std::min<qsizetype>(text.size(), HelpScroller::MaxLines));
    FUZZ_CHECK(scroller.lineCount() == kept);
    FUZZ_CHECK(scroller.lines() == text.mid(0, kept));
    FUZZ_CHECK(scroller.lineY(1) == float(areaHeight + LinePitch));

    // Every position of the pass, one pixel at a time, and a little beyond.
    const qint64 passLength = qint64(areaHeight) + qint64(LinePitch) * kept + HelpScroller::PassEndMargin + 1;
    for (qint64 step = 0; step <= passLength + RowHeight; ++step) {
        if (kept > 1)
            FUZZ_CHECK(scroller.lineY(kept) - scroller.lineY(kept - 1) == float(LinePitch));
        const auto [first, last] = scroller.visibleLines(RowHeight);
        FUZZ_CHECK(first >= 1 && last <= kept);
        if (first <= last) {
            FUZZ_CHECK(reachesIntoArea(scroller, first, areaHeight));
            FUZZ_CHECK(reachesIntoArea(scroller, last, areaHeight));
        }
        if (first > 1 && first - 1 <= kept)
            FUZZ_CHECK(!reachesIntoArea(scroller, first - 1, areaHeight));
        if (last < kept)
            FUZZ_CHECK(!reachesIntoArea(scroller, last + 1, areaHeight));
        FUZZ_CHECK(scroller.passOver() == (kept > 0 && step >= passLength));
        scroller.step();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const FuzzFolder folder;

    const QString path = folder.write(QStringLiteral("Data/Help.txt"), reinterpret_cast<const char *>(data), size);
    // Areas from a single row to a screen's height, chosen by the input.
    checkScroller(allLines(path), 1 + int(size % 800));
    return 0;
}
