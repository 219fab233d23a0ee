#include "platform/designzoom.h"
#include "screens/frmintro.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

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

    const design::DesignZoom::Option zoom = design::DesignZoom::fromArguments(QApplication::arguments());
    if (!zoom.problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(zoom.problem));
        return 2;
    }
    design::DesignZoom::fix(zoom.factor);

    // The program ends only through its goodbye screen.
    QApplication::setQuitOnLastWindowClosed(false);

    auto *splash = new FrmIntro;
    splash->show();
    return app.exec();
}
