// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// The window "Woordenlijst maken" wired to its draft: typed words become
// rows, the chosen row's controls change its exercise, an own picture is
// asked through the dialogs, errors keep "Opslaan" off, saving asks
// before it replaces a list, and closing before it loses unsaved work.

#include "fakeservices.h"
#include "platform/installation.h"
#include "wordlist/listdraft.h"
#include "wordlist/ui/listmakerscreen.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace wordlist;

namespace {

// The columns of the table: word, gapped word, the three groups.
constexpr int GappedColumn = 1;
// The three group columns are 2, 3 and 4, so a proposal's one-based rightPosition p sits in column
// FirstGroupColumn + p - 1. For example, p = 2 gives column 3.
constexpr int FirstGroupColumn = 2;
constexpr int PictureColumn = 6;

// Finds a child control by its object name and type. A missing control stops the whole run through
// qFatal instead of returning null, so callers use the pointer without checking it.
template <typename Control> Control *control(QWidget &window, const char *name)
{
    auto *found = window.findChild<Control *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

} // namespace

class TstListMakerScreen : public QObject
{
    Q_OBJECT

private:
    // m_application is passed as the first two arguments of platform::Installation, and m_user as
    // the third. initTestCase puts the Beeld folder with vis.gif in m_application.
    QTemporaryDir m_application;
    QTemporaryDir m_user;

private Q_SLOTS:
    // Writes Beeld/vis.gif with text bytes, so the program's picture for "vis" exists but cannot
    // be shown. That is what gives the "vis" row its error in wiring.
    void initTestCase()
    {
        QVERIFY(QDir(m_application.path()).mkpath(QStringLiteral("Beeld")));
        QFile vis(m_application.filePath(QStringLiteral("Beeld/vis.gif")));
        QVERIFY(vis.open(QIODevice::WriteOnly) && vis.write("geen plaatje") > 0);
    }

    // One long scenario whose steps depend on the state earlier steps leave. The saving part needs
    // the errors cleared and the own picture set first, so the steps cannot be reordered freely.
    void wiring()
    {
        testsupport::ScriptedDialogs dialogs;
        // The window gets the same draft object, so the test reads draft.word(), draft.picture()
        // and draft.path() directly to see what each control changed.
        ListDraft draft(platform::Installation(m_application.path(), m_application.path(), m_user.path()));
        ListMakerScreen window(dialogs, draft);
        window.show();
        auto *save = control<QPushButton>(window, "btnOpslaan");
        auto *table = control<QTableWidget>(window, "tblVoorstellen");
        auto *message = control<QLabel>(window, "lblMelding");
        auto *findings = control<QTextEdit>(window, "txtBevindingen");
        QVERIFY(!save->isEnabled());

        control<QLineEdit>(window, "txtNaam")->setText(QStringLiteral("Week 12"));
        // Three lines give three rows. "x1" gets no proposal, so its gapped column shows
        // draft.word(1).problem() instead.
        control<QPlainTextEdit>(window, "txtWoorden")->setPlainText(QStringLiteral("maan\nx1\nvis"));
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->item(0, GappedColumn)->text(), draft.word(0).proposal->gappedWord);
        // right is one-based, 1 to 3. right % 3 is the zero-based index of the next group column
        // in turn: right = 3 gives 0 (group 1), and right = 1 gives 1 (group 2). So the check
        // below looks at a group that is not the right one.
        const int right = draft.word(0).proposal->rightPosition;
        QCOMPARE(table->item(0, FirstGroupColumn + right - 1)->text(), draft.word(0).proposal->rightGroup());
        QVERIFY(table->item(0, FirstGroupColumn + right - 1)->font().bold());
        QVERIFY(!table->item(0, FirstGroupColumn + right % 3)->font().bold());
        QCOMPARE(table->item(1, GappedColumn)->text(), draft.word(1).problem());

        // The program's picture of vis cannot be shown: an error, so no saving.
        QVERIFY(!save->isEnabled());
        // The message and the findings text both come from the vis row's error while it lasts.
        // "Opslaan" stays off until no "fout" finding is left.
        QCOMPARE(message->text(), QStringLiteral("Er is nog een fout; verbeter die eerst."));
        QVERIFY2(findings->toPlainText().startsWith(QStringLiteral("fout bij \"vis\": ")), qPrintable(findings->toPlainText()));
        // Choosing row 2 ("vis") and pressing "btnGeenPlaatje" empties that word's picture. This
        // removes the only error, so saving becomes possible and only advice such as the one for
        // "maan" remains.
        table->setCurrentCell(2, 0);
        control<QPushButton>(window, "btnGeenPlaatje")->click();
        QCOMPARE(draft.picture(2), QString());
        QVERIFY(save->isEnabled());
        QVERIFY2(findings->toPlainText().contains(QStringLiteral("advies bij \"maan\": ")), qPrintable(findings->toPlainText()));
        QVERIFY2(!findings->toPlainText().contains(QStringLiteral("fout")), qPrintable(findings->toPlainText()));

        // The chosen word's controls change its exercise.
        table->setCurrentCell(0, 0);
        // The combo box is zero-based and rightPosition is one-based, so index i stands for place
        // i + 1. Setting index right % 3 moves the right group one place on, cyclically. For
        // example, right = 2 gives index 2, which is place 3.
        auto *place = control<QComboBox>(window, "cboPlaats");
        QCOMPARE(place->currentIndex(), right - 1);
        place->setCurrentIndex(right % 3);
        QCOMPARE(draft.word(0).proposal->rightPosition, right % 3 + 1);
        QVERIFY(table->item(0, FirstGroupColumn + right % 3)->font().bold());
        // Rebuilding the rows after the change must keep row 0 chosen, because the following
        // controls act on the current row.
        QCOMPARE(table->currentRow(), 0);

        // setText does not emit editingFinished, so the test emits it by hand. A wrong group equal
        // to the right one makes lblGroepen show a warning, and a distinct group ("oa") clears it
        // and is stored among the proposal's groups.
        auto *firstWrong = control<QLineEdit>(window, "txtFout1");
        firstWrong->setText(draft.word(0).proposal->rightGroup());
        Q_EMIT firstWrong->editingFinished();
        QVERIFY(!control<QLabel>(window, "lblGroepen")->text().isEmpty());
        firstWrong->setText(QStringLiteral("oa"));
        Q_EMIT firstWrong->editingFinished();
        QVERIFY(control<QLabel>(window, "lblGroepen")->text().isEmpty());
        QVERIFY(std::find(draft.word(0).proposal->groups.begin(), draft.word(0).proposal->groups.end(), QStringLiteral("oa"))
                != draft.word(0).proposal->groups.end());

        // An own picture is asked for; a refused one is told.
        dialogs.fileAnswer = QStringLiteral(VINDREL_TEST_DIR "/data/geen-plaatje.png");
        // The first answer is a file that is not a picture. The dialog log shows the file
        // question, then a warning, and nothing else, since no dialog appeared in the earlier
        // steps.
        control<QPushButton>(window, "btnEigenPlaatje")->click();
        QCOMPARE(dialogs.shown.size(), 2);
        QCOMPARE(dialogs.shown.at(0).kind, QStringLiteral("file"));
        QCOMPARE(dialogs.shown.at(0).title, QStringLiteral("Welk plaatje hoort bij \"maan\"?"));
        QCOMPARE(dialogs.shown.at(1).kind, QStringLiteral("warn"));
        QVERIFY(dialogs.shown.at(1).text.contains(QStringLiteral("is geen plaatje")));
        // An accepted own picture is stored under the word's name with the file's extension
        // ("maan.png"). The table row then shows that name and an icon.
        dialogs.fileAnswer = QStringLiteral(VINDREL_TEST_DIR "/data/eigen-plaatje.png");
        control<QPushButton>(window, "btnEigenPlaatje")->click();
        QCOMPARE(draft.picture(0), QStringLiteral("maan.png"));
        QCOMPARE(table->item(0, PictureColumn)->text(), QStringLiteral("maan.png"));
        QVERIFY(!table->item(0, PictureColumn)->icon().isNull());

        // Saved, then asked before it is replaced; "Nee" keeps the list.
        save->click();
        // The first save finds no existing list, so it asks nothing. The message names the saved
        // path in native separators and mentions the settings.
        QVERIFY(draft.exists());
        QVERIFY2(message->text().contains(QDir::toNativeSeparators(draft.path())), qPrintable(message->text()));
        QVERIFY(message->text().contains(QStringLiteral("instellingen")));
        QFile saved(draft.path());
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray first = saved.readAll();
        saved.close();

        // Clearing the log makes the counts below cover only this save. Removing maan's own
        // picture changes the draft, so a replacing save writes different bytes than the saved
        // copy.
        dialogs.shown.clear();
        table->setCurrentCell(0, 0);
        control<QPushButton>(window, "btnGeenPlaatje")->click();
        dialogs.yesNoAnswer = false;
        save->click();
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.at(0).kind, QStringLiteral("deletion"));
        QCOMPARE(dialogs.shown.at(0).text,
                 QStringLiteral("Er is al een woordenlijst \"Week 12\". Wilt u die vervangen door deze lijst?"));
        // Answering "Nee" to the replacement question must leave the file byte for byte as it was.
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), first);
        saved.close();
        // With "Ja" the same save replaces the file, so its contents now differ from the first
        // save.
        dialogs.yesNoAnswer = true;
        save->click();
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll() != first);

        // Closing asks only while there is work that was not saved; "Nee"
        // keeps the window.
        auto *close = control<QPushButton>(window, "btnSluiten");
        // Moving the place by one, cyclically through 0, 1, 2, gives the draft work that has not
        // been saved. Only then does "btnSluiten" ask.
        table->setCurrentCell(0, 0);
        place->setCurrentIndex((place->currentIndex() + 1) % 3);
        dialogs.shown.clear();
        dialogs.yesNoAnswer = false;
        // Closing with unsaved work asks once. "Nee" keeps the window shown.
        close->click();
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.at(0).kind, QStringLiteral("deletion"));
        QVERIFY(dialogs.shown.at(0).text.startsWith(QStringLiteral("De lijst is nog niet bewaard.")));
        QVERIFY(window.isVisible());
        // yesNoAnswer stays true, so this save also answers yes to the replacement question. After
        // it nothing is unsaved, so closing asks no question and hides the window.
        dialogs.yesNoAnswer = true;
        save->click();
        dialogs.shown.clear();
        close->click();
        QVERIFY(dialogs.shown.isEmpty());
        QVERIFY(!window.isVisible());
    }
};

// QTEST_MAIN creates a QApplication, which the window's widgets need.
QTEST_MAIN(TstListMakerScreen)
#include "tst_listmakerscreen.moc"
