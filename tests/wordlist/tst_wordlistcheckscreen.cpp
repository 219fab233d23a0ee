// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// The word-list checker's window: the report read-only, what must be fixed
// first, and "Sluiten".

#include "wordlist/ui/wordlistcheckscreen.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace {

const CheckedFile Checked{QStringLiteral("/school/groep4.txt"),
                          true,
                          {{0, Finding::Severity::Information, QStringLiteral("een opmerking."), QStringLiteral("Niets nodig.")},
                           {2, Finding::Severity::Advice, QStringLiteral("een advies."), QStringLiteral("Doe iets.")},
                           {9, Finding::Severity::Error, QStringLiteral("een fout."), QStringLiteral("Verbeter het.")}}};

} // namespace

class TstWordListCheckScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reportShownReadOnlyErrorsFirst()
    {
        QPointer<WordListCheckScreen> window = new WordListCheckScreen({Checked});
        window->show();
        auto *text = window->findChild<QTextEdit *>(QStringLiteral("txtVerslag"));
        QVERIFY(text);
        QVERIFY(text->isReadOnly());
        const QString shown = text->toPlainText();
        QVERIFY2(shown.startsWith(QStringLiteral("groep4.txt\n/school/groep4.txt\nNog niet bruikbaar: 1 fout, 1 advies, 1 opmerking ter "
                                                 "informatie.\nRegel 9 \u2013 fout\nEen fout.\n\u2192 Verbeter het.\nRegel 2 \u2013 advies\n")),
                 qPrintable(shown));
        QVERIFY(shown.contains(QStringLiteral("Het hele bestand \u2013 ter informatie\nEen opmerking.\n\u2192 Niets nodig.")));

        auto *close = window->findChild<QPushButton *>(QStringLiteral("cmdSluiten"));
        QVERIFY(close);
        QCOMPARE(close->text(), QStringLiteral("Sluiten"));
        close->click();
        QTRY_VERIFY(!window);
    }
};

QTEST_MAIN(TstWordListCheckScreen)
#include "tst_wordlistcheckscreen.moc"
