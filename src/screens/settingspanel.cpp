// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "screens/settingspanel.h"

#include "design/designwidgets.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QRadioButton>

using platform::twipsRect;

namespace {

using namespace design::colours;

constexpr int ShortSeries = 10;
constexpr int LongSeries = 20;

template<typename Button>
Button *settingsButton(const QString &name, const QString &text, const QRect &box, QWidget *frame)
{
    auto *button = new Button(text, frame);
    button->setObjectName(name);
    button->setGeometry(box);
    button->setFont(design::arial(15.75));
    design::setTextColour(button, Red);
    design::setFill(button, PaleYellow);
    return button;
}

} // namespace

SettingsPanel::SettingsPanel(const SeriesSettings &settings, QWidget *window)
    : QObject(window)
{
    const QFont frameFont = design::arial(14.25, false);
    auto frame = [&](const char *name, const char *caption, int top, int height) {
        auto *panel = new design::Frame(QLatin1String(name), QString::fromUtf8(caption), twipsRect(2040, top, 3495, height), frameFont,
                                        PaleYellow, DarkBlue, window);
        panel->hide();
        return panel;
    };
    // Listed in the order they are shown and hidden: fraInstellen, 2, 3, 4.
    m_frames[0] = frame("fraInstellen", "aantal oefeningen :", 4200, 855);
    m_frames[1] = frame("fraInstellen2", "geluiden ?", 5040, 855);
    m_frames[2] = frame("fraInstellen3", "oplossen binnen de tijd ?", 5880, 1455);
    m_frames[3] = frame("fraInstellen4", "hoe wil je oefenen ?", 2760, 1455);

    auto *length10 = settingsButton<QRadioButton>(QStringLiteral("optAantal(0)"), QString::number(ShortSeries), twipsRect(240, 480, 855, 255),
                                                  m_frames[0]);
    auto *length20 = settingsButton<QRadioButton>(QStringLiteral("optAantal(1)"), QString::number(LongSeries), twipsRect(1560, 480, 855, 255),
                                                  m_frames[0]);
    (settings.length == LongSeries ? length20 : length10)->setChecked(true);
    auto *soundCheck = settingsButton<QCheckBox>(QStringLiteral("chkGeluid"), QStringLiteral("aan / uit"), twipsRect(240, 480, 2535, 255),
                                                 m_frames[1]);
    soundCheck->setChecked(settings.soundOn);
    auto *timeCheck = settingsButton<QCheckBox>(QStringLiteral("chkTijd"), QStringLiteral("10 seconden"), twipsRect(240, 360, 2535, 420),
                                                m_frames[2]);
    timeCheck->setChecked(settings.countdownOn);
    auto *closeButton = new design::Button(QStringLiteral("cmdInstellen"), QStringLiteral("Sluiten"), twipsRect(1080, 840, 1095, 495),
                                           design::arial(15.75, false), Green, m_frames[2]);
    auto *easy = settingsButton<QRadioButton>(QStringLiteral("opt1"), QStringLiteral("gemakkelijk"), twipsRect(240, 480, 2775, 375),
                                              m_frames[3]);
    auto *hard = settingsButton<QRadioButton>(QStringLiteral("opt2"), QStringLiteral("moeilijk"), twipsRect(240, 960, 2775, 375),
                                              m_frames[3]);
    (settings.difficulty == ExerciseFile::Difficulty::Hard ? hard : easy)->setChecked(true);

    connect(length10, &QRadioButton::clicked, this, [this] { Q_EMIT lengthChosen(ShortSeries); });
    connect(length20, &QRadioButton::clicked, this, [this] { Q_EMIT lengthChosen(LongSeries); });
    connect(soundCheck, &QCheckBox::clicked, this, &SettingsPanel::soundChosen);
    connect(timeCheck, &QCheckBox::clicked, this, &SettingsPanel::countdownChosen);
    connect(easy, &QRadioButton::clicked, this, [this] { Q_EMIT difficultyChosen(ExerciseFile::Difficulty::Easy); });
    connect(hard, &QRadioButton::clicked, this, [this] { Q_EMIT difficultyChosen(ExerciseFile::Difficulty::Hard); });
    connect(closeButton, &QPushButton::clicked, this, &SettingsPanel::close);
}

void SettingsPanel::show()
{
    for (design::Frame *frame : m_frames)
        frame->show();
}

void SettingsPanel::setEnabled(bool enabled)
{
    for (design::Frame *frame : m_frames)
        frame->setEnabled(enabled);
}

void SettingsPanel::close()
{
    for (design::Frame *frame : m_frames)
        frame->hide();
    Q_EMIT closed();
}
