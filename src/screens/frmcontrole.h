#pragma once

#include <QStringList>
#include <QWidget>

// The word-list checker for those who never open a terminal: the report on
// the chosen lists in a plain window that closes with "Sluiten".
class FrmControle : public QWidget
{
    Q_OBJECT
public:
    explicit FrmControle(const QString &report, QWidget *parent = nullptr);

    // Asks which word lists to check, starting in startFolder; nothing when
    // the question is cancelled.
    static QStringList askWordLists(const QString &startFolder, QWidget *parent = nullptr);
};
