#include "audio/frmmuziek.h"

FrmMuziek::FrmMuziek(QObject *parent) : QObject(parent) {}
FrmMuziek::~FrmMuziek() = default;
void FrmMuziek::StartDefaultTune() {}
void FrmMuziek::ToggleMusic() {}
void FrmMuziek::PlayChosenTune() {}
QString FrmMuziek::tuneNumberText() const { return QStringLiteral("7"); }
void FrmMuziek::setTuneNumberText(const QString &) {}
