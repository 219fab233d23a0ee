#pragma once

#include "fakeservices.h"
#include "platform/apppaths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>

// The first visible window of the given kind, or nothing.
template<typename Window>
Window *shownWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// Deletes every window a test left, once each: a window that another owns
// goes with its owner.
inline void deleteAllWindows()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget *widget : QApplication::topLevelWidgets())
        windows.append(widget);
    for (const QPointer<QWidget> &window : std::as_const(windows))
        delete window.data();
}

// A folder that serves as both the application folder and the current
// folder, with an easy and a hard exercise file of 75 lines each. Line n of
// either file has the whole word "<prefix><n>" and the right group
// rightGroupOfLine(n).
class WindowFixture
{
public:
    WindowFixture()
        : m_previousCurrent(QDir::currentPath())
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("Data"));
        QDir(m_dir.path()).mkpath(QStringLiteral("Beeld"));
        writeExercises(QStringLiteral("Data/vindrel.txt"), QStringLiteral("makkelijk"));
        writeExercises(QStringLiteral("Data/vindrel2.txt"), QStringLiteral("moeilijk"));
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(path(QStringLiteral("Beeld/prent.gif")), "PNG");
        platform::setApplicationFolder(m_dir.path());
        QDir::setCurrent(m_dir.path());
    }

    ~WindowFixture()
    {
        QDir::setCurrent(m_previousCurrent);
        platform::setApplicationFolder(QString());
    }

    static int rightGroupOfLine(int line) { return line % 3 + 1; }

    QString path(const QString &relative) const { return m_dir.filePath(relative); }

    void writeFile(const QString &relative, const QByteArray &bytes) const
    {
        QFile file(path(relative));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write fixture");
        file.write(bytes);
    }

    testsupport::FakeServices services;

private:
    void writeExercises(const QString &relative, const QString &prefix) const
    {
        QByteArray bytes;
        for (int n = 1; n <= 75; ++n) {
            bytes += QStringLiteral("\\Beeld\\prent.gif|%1%2|%1..%2|a|b|c|%3\r\n").arg(prefix).arg(n).arg(rightGroupOfLine(n)).toLatin1();
        }
        writeFile(relative, bytes);
    }

    QTemporaryDir m_dir;
    QString m_previousCurrent;
};
