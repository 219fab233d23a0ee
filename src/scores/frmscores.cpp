/*
 * Builds a top-level window that deletes itself once it is closed.
 */
#include "scores/frmscores.h"

FrmScores::FrmScores(QWidget *mainWindow)
    : QWidget(nullptr)
{
    Q_UNUSED(mainWindow)
    setAttribute(Qt::WA_DeleteOnClose);
}
