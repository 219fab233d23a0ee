// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// The word-list checker's window: the report read-only, what must be fixed
// first, "Sluiten", the button that converts a list to the program's own
// form and checks it again, and where the question for lists starts.

#include "platform/installation.h"
#include "wordlist/ui/wordlistcheckscreen.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <memory>

namespace {

const CheckedFile Checked{QStringLiteral("/school/groep4.txt"),
                          true,
                          {{0, Finding::Severity::Information, QStringLiteral("een opmerking."), QStringLiteral("Niets nodig.")},
                           {2, Finding::Severity::Advice, QStringLiteral("een advies."), QStringLiteral("Doe iets.")},
                           {9, Finding::Severity::Error, QStringLiteral("een fout."), QStringLiteral("Verbeter het.")}}};

// A list as a modern editor saves it: UTF-8 with LF.
const QByteArray Utf8List = "# titel: Week 12\n\\Beeld\\zee.gif|zee\xC3\xABn|z..\xC3\xABn|e|ee|ie|2|ee/e\n";

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The UTF-8 list in a folder of its own, checked and in the window.
struct ShownList
{
    explicit ShownList(const QString &applicationFolder)
        : checker(applicationFolder)
    {
        if (writeBytes(path, Utf8List))
            window = std::make_unique<WordListCheckScreen>(checker, checker.check(QStringList{path}));
    }

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("week12.txt"));
    const WordListChecker checker;
    std::unique_ptr<WordListCheckScreen> window;
};

QList<QPushButton *> convertButtons(const QWidget *window)
{
    return window->findChildren<QPushButton *>(QStringLiteral("cmdOmzetten"));
}

} // namespace

class TstWordListCheckScreen : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_applicationFolder;

private Q_SLOTS:
    void reportShownReadOnlyErrorsFirst()
    {
        QPointer<WordListCheckScreen> window = new WordListCheckScreen(WordListChecker(m_applicationFolder.path()), {Checked});
        window->show();
        auto *text = window->findChild<QTextEdit *>(QStringLiteral("txtVerslag"));
        QVERIFY(text);
        QVERIFY(text->isReadOnly());
        const QString shown = text->toPlainText();
        QVERIFY2(shown.startsWith(QStringLiteral("groep4.txt\n/school/groep4.txt\nNog niet bruikbaar: 1 fout, 1 advies, 1 opmerking ter "
                                                 "informatie.\nRegel 9 \u2013 fout\nEen fout.\n\u2192 Verbeter het.\nRegel 2 \u2013 advies\n")),
                 qPrintable(shown));
        QVERIFY(shown.contains(QStringLiteral("Het hele bestand \u2013 ter informatie\nEen opmerking.\n\u2192 Niets nodig.")));
        // Nothing to convert in a list the checker did not find so.
        QVERIFY(convertButtons(window).isEmpty());

        auto *close = window->findChild<QPushButton *>(QStringLiteral("cmdSluiten"));
        QVERIFY(close);
        QCOMPARE(close->text(), QStringLiteral("Sluiten"));
        close->click();
        QTRY_VERIFY(!window);
    }

    // The list is converted in place, its original kept beside it, and the
    // report shows the list as it now is.
    void convertsAndChecksAgain()
    {
        const ShownList list(m_applicationFolder.path());
        QVERIFY(list.window);
        const QString &path = list.path;
        WordListCheckScreen &window = *list.window;
        window.show();
        auto *report = window.findChild<QTextEdit *>(QStringLiteral("txtVerslag"));
        QVERIFY(report->toPlainText().contains(QStringLiteral("UTF-8")));

        const QList<QPushButton *> buttons = convertButtons(&window);
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.first()->text(), WordListChecker::ConvertButton);
        buttons.first()->click();

        auto *message = window.findChild<QLabel *>(QStringLiteral("lblMelding"));
        QVERIFY(message && message->isVisible());
        QVERIFY2(message->text().startsWith(path + QStringLiteral(": herschreven als Windows-1252 met CR LF")), qPrintable(message->text()));
        QCOMPARE(readBytes(path), QByteArray("# titel: Week 12\r\n\\Beeld\\zee.gif|zee\xEBn|z..\xEBn|e|ee|ie|2|ee/e\r\n"));
        QCOMPARE(readBytes(path + QStringLiteral(".bak")), Utf8List);
        QVERIFY2(!report->toPlainText().contains(QStringLiteral("UTF-8")), qPrintable(report->toPlainText()));
        QVERIFY(!report->toPlainText().contains(QStringLiteral("LF")));
        QTRY_VERIFY(convertButtons(&window).isEmpty());
    }

    // A list changed since it was checked, now with a character the program
    // cannot write: it stays as it is, and the window says why.
    void refusedConversionLeavesTheList()
    {
        const ShownList list(m_applicationFolder.path());
        QVERIFY(list.window);
        const QString &path = list.path;
        WordListCheckScreen &window = *list.window;
        const QByteArray changed = Utf8List + "\\Beeld\\kas.gif|k\xC5\x9Ds|k..s|\xC5\x9D|a|e|1|aa/a\n";
        QVERIFY(writeBytes(path, changed));
        const QString before = window.findChild<QTextEdit *>(QStringLiteral("txtVerslag"))->toPlainText();

        convertButtons(&window).first()->click();

        const QString said = window.findChild<QLabel *>(QStringLiteral("lblMelding"))->text();
        QVERIFY2(said.startsWith(path + QStringLiteral(": niet herschreven: regel 3 heeft het teken")), qPrintable(said));
        QCOMPARE(readBytes(path), changed);
        QVERIFY(!QFile::exists(path + QStringLiteral(".bak")));
        QCOMPARE(window.findChild<QTextEdit *>(QStringLiteral("txtVerslag"))->toPlainText(), before);
        QCOMPARE(convertButtons(&window).size(), 1);
    }

    // The question opens in the user's own lists, where --maak saves them,
    // made for a user who has none yet.
    void askStartsInTheOwnListsFolder()
    {
        QTemporaryDir user;
        const platform::Installation installation(m_applicationFolder.path(), m_applicationFolder.path(), user.path());
        QString startedIn;
        QTimer answer;
        answer.setInterval(10);
        connect(&answer, &QTimer::timeout, this, [&] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                startedIn = dialog->directory().absolutePath();
                dialog->reject();
                answer.stop();
            }
        });
        answer.start();
        QCOMPARE(WordListCheckScreen::askWordLists(installation), QStringList());
        QCOMPARE(startedIn, installation.wordListFolder());
    }
};

QTEST_MAIN(TstWordListCheckScreen)
#include "tst_wordlistcheckscreen.moc"
