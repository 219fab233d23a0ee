/*
 * Builds only a hidden group box named fraMuziek, without options.
 */
#include "audio/musicpanel.h"

MusicPanel::MusicPanel(FrmMuziek *, QWidget *parent) : QGroupBox(parent) { setObjectName(QStringLiteral("fraMuziek")); hide(); }
