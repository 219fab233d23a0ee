/*
 * Builds an otherwise empty widget that Qt deletes once closed.
 */
#include "help/frmhelp.h"

FrmHelp::FrmHelp(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_DeleteOnClose); }
