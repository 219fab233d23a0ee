// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "app/programsetup.h"

#include "platform/version.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace programsetup {

void describeApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Vindrel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VINDREL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("vindrel"));
}

void installDutchQtTexts(QTranslator &translator)
{
    if (translator.load(QLocale(QLocale::Dutch), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}

CommandLine processCommandLine(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return parseCommandLine(arguments, qEnvironmentVariable("VINDREL_START_FOLDER", QDir::currentPath()));
}

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace programsetup
