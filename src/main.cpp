#include "progress/frmvoortgang.h"
#include "screens/frmintro.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vindrel"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QApplication::setDesktopFileName(QStringLiteral("vindrel"));
    // Qt's own texts (the agreement's context menu, for one) speak Dutch too.
    QTranslator qtDutch;
    if (qtDutch.load(QLocale(QLocale::Dutch), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtDutch);

    // The grown-ups' progress window stands on its own, without the game.
    if (QApplication::arguments().contains(QStringLiteral("--voortgang"))) {
        FrmVoortgang progress;
        progress.show();
        return app.exec();
    }

    // The program ends only through its goodbye screen.
    QApplication::setQuitOnLastWindowClosed(false);

    auto *splash = new FrmIntro;
    splash->show();
    return app.exec();
}
