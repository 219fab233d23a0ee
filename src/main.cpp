#include "screens/frmintro.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vindrel"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QApplication::setDesktopFileName(QStringLiteral("vindrel"));
    // The program ends only through its goodbye screen.
    QApplication::setQuitOnLastWindowClosed(false);

    auto *splash = new FrmIntro;
    splash->show();
    return app.exec();
}
