/*
 * Builds the settings panel as four frames on the main window, all hidden at first. Each frame
 * holds its own option buttons, styled alike by settingsButton. Clicks on the length, sound and
 * countdown options are passed on at once as signals. The difficulty options send nothing: their
 * state is read through hard() when it is needed. show() and close() always act on all four frames
 * together, and close() ends with closed().
 */
#include "exercise/settingspanel.h"

#include "platform/designwidgets.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QRadioButton>

using platform::twipsRect;

namespace {

using namespace design::colours;

// The same two texts are used for the button captions, the lengthChosen payload and the result of
// lengthText(), so the window receives exactly the text the child saw.
const QString Length10 = QStringLiteral("10");
const QString Length20 = QStringLiteral("20");

template<typename Button>
Button *settingsButton(const QString &name, const QString &text, const QRect &box, QWidget *frame)
{
    // The button is parented to its frame, so it is shown, hidden and deleted together with that
    // frame.
    auto *button = new Button(text, frame);
    button->setObjectName(name);
    button->setGeometry(box);
    button->setFont(design::arial(15.75));
    design::setTextColour(button, Red);
    design::setFill(button, PaleYellow);
    return button;
}

} // namespace

SettingsPanel::SettingsPanel(QWidget *window)
    : QObject(window)
{
    const QFont frameFont = design::arial(14.25, false);
    // Every frame has the same left edge, width, font and colours; only its top and height differ.
    // Each frame is hidden as soon as it is made, so the panel first appears through show().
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

    // The two radio buttons are siblings in one frame, so Qt makes them exclusive of each other:
    // checking 20 unchecks 10. The easy and hard buttons behave the same way in their own frame.
    m_length10 = settingsButton<QRadioButton>(QStringLiteral("optAantal(0)"), Length10, twipsRect(240, 480, 855, 255), m_frames[0]);
    m_length20 = settingsButton<QRadioButton>(QStringLiteral("optAantal(1)"), Length20, twipsRect(1560, 480, 855, 255), m_frames[0]);
    // setChecked does not emit clicked, so these defaults (10, sound on, countdown on, easy) send
    // no signal while the panel is being built.
    m_length10->setChecked(true);
    m_soundCheck = settingsButton<QCheckBox>(QStringLiteral("chkGeluid"), QStringLiteral("aan / uit"), twipsRect(240, 480, 2535, 255),
                                             m_frames[1]);
    m_soundCheck->setChecked(true);
    m_timeCheck = settingsButton<QCheckBox>(QStringLiteral("chkTijd"), QStringLiteral("10 seconden"), twipsRect(240, 360, 2535, 420),
                                            m_frames[2]);
    m_timeCheck->setChecked(true);
    auto *closeButton = new design::Button(QStringLiteral("cmdInstellen"), QStringLiteral("Sluiten"), twipsRect(1080, 840, 1095, 495),
                                           design::arial(15.75, false), Green, m_frames[2]);
    m_easy = settingsButton<QRadioButton>(QStringLiteral("opt1"), QStringLiteral("gemakkelijk"), twipsRect(240, 480, 2775, 375),
                                          m_frames[3]);
    m_hard = settingsButton<QRadioButton>(QStringLiteral("opt2"), QStringLiteral("moeilijk"), twipsRect(240, 960, 2775, 375),
                                          m_frames[3]);
    m_easy->setChecked(true);

    connect(m_length10, &QRadioButton::clicked, this, [this] { Q_EMIT lengthChosen(Length10); });
    connect(m_length20, &QRadioButton::clicked, this, [this] { Q_EMIT lengthChosen(Length20); });
    // By the time clicked fires, the check box has already toggled, so isChecked() gives the new
    // state.
    connect(m_soundCheck, &QCheckBox::clicked, this, [this] { Q_EMIT soundChosen(m_soundCheck->isChecked()); });
    connect(m_timeCheck, &QCheckBox::clicked, this, [this] { Q_EMIT countdownChosen(m_timeCheck->isChecked()); });
    // Sluiten is placed in the countdown frame, but close() hides all four frames.
    connect(closeButton, &QPushButton::clicked, this, &SettingsPanel::close);
}

void SettingsPanel::show()
{
    for (design::Frame *frame : m_frames)
        frame->show();
}

void SettingsPanel::close()
{
    for (design::Frame *frame : m_frames)
        frame->hide();
    // closed is emitted only after the frames are hidden, so the window starts afresh with the
    // panel already out of sight.
    Q_EMIT closed();
}

QString SettingsPanel::lengthText() const
{
    // Whenever 10 is not checked the result is "20", since one of the two exclusive options is
    // always checked.
    return m_length10->isChecked() ? Length10 : Length20;
}

bool SettingsPanel::soundOn() const
{
    return m_soundCheck->isChecked();
}

bool SettingsPanel::countdownOn() const
{
    return m_timeCheck->isChecked();
}

bool SettingsPanel::hard() const
{
    return m_hard->isChecked();
}
