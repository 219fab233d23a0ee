/*
 * An empty window without parent that deletes itself when closed.
 */
#include "screens/frmgebruik.h"

FrmGebruik::FrmGebruik(QWidget *mainWindow) : QWidget(nullptr) { Q_UNUSED(mainWindow) setAttribute(Qt::WA_DeleteOnClose); }
