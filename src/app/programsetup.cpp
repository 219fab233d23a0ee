// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "app/programsetup.h"

#include "platform/version.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace programsetup {

// The version comes from VINDREL_VERSION, set at build time.
void describeApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Vindrel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VINDREL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("vindrel"));
}

// Loads Qt's own Dutch qtbase texts from Qt's translations folder, and installs them only when
// loading succeeds. Qt keeps a pointer to the translator, so the caller must keep it alive.
void installDutchQtTexts(QTranslator &translator)
{
    if (translator.load(QLocale(QLocale::Dutch), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}

CommandLine processCommandLine(int argc, char *argv[])
{
    QStringList arguments;
    // The arguments are decoded from the local 8-bit encoding.
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return parseCommandLine(arguments, qEnvironmentVariable("VINDREL_START_FOLDER", QDir::currentPath()));
}

bool hasDisplay()
{
    // A set QT_QPA_PLATFORM, for example offscreen, also counts as a named display.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

QString noDisplayMessage(const QString &cause, const QString &advice)
{
    return QStringLiteral("vindrel: er is geen beeldscherm voor het venster (%1). %2").arg(cause, advice);
}

namespace {

// This state is shared between ExitWithoutDisplay and the handler below, so only one guard can be
// in force at a time.
QtMessageHandler previousHandler = nullptr;
QByteArray messageWithoutDisplay;

void exitWhenThePlatformFails(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // A fatal message prints the prepared message and ends the process with status 2 through
    // std::_Exit, which runs no destructors or atexit handlers.
    if (type == QtFatalMsg) {
        std::fputs(messageWithoutDisplay.constData(), stderr);
        std::_Exit(2);
    }
    // Qt's own lines about the platform it tries say nothing more.
    if (context.category && QByteArrayView(context.category).startsWith("qt.qpa"))
        return;
    // Other messages go on to the handler that was in place before. When there was none, they are
    // dropped.
    if (previousHandler)
        previousHandler(type, context, message);
}

QString displayName()
{
    // Names the first variable that is set, in this order. With only DISPLAY=:1 set, this gives
    // "DISPLAY=:1"; with none set, it gives an empty string.
    for (const char *variable : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return QStringLiteral("%1=%2").arg(QLatin1String(variable), qEnvironmentVariable(variable));
    }
    return QString();
}

} // namespace

ExitWithoutDisplay::ExitWithoutDisplay(const QString &advice)
{
    // The message is prepared now as bytes, so on a fatal message the handler only has to write
    // them.
    messageWithoutDisplay =
        (noDisplayMessage(QStringLiteral("%1 is niet te bereiken").arg(displayName()), advice) + QLatin1Char('\n')).toLocal8Bit();
    previousHandler = qInstallMessageHandler(exitWhenThePlatformFails);
}

ExitWithoutDisplay::~ExitWithoutDisplay()
{
    // Putting the earlier handler back ends the guard; previousHandler is cleared so a later guard
    // starts from scratch.
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}

design::FixedZoom zoomForTheScreen(design::FixedZoom asked)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // No zoom asked for, or no primary screen, leaves the request as it is.
    if (!asked || !screen)
        return asked;
    const QSize available = screen->availableSize();
    // A zoom larger than the available screen area holds is lowered to the largest that fits, and
    // a note saying so goes to the standard error.
    const qreal largest = design::DesignZoom::largestFixedZoomFor(available);
    if (*asked <= largest)
        return asked;
    QTextStream(stderr) << QStringLiteral("vindrel: --zoom %1 past niet op dit scherm van %2 x %3 beeldpunten; Vindrel speelt met "
                                          "--zoom %4, de grootste die past.\n")
                               .arg(QLocale::c().toString(*asked), QString::number(available.width()),
                                    QString::number(available.height()), QLocale::c().toString(largest));
    return largest;
}

} // namespace programsetup
