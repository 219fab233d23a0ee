#include "screens/mainwindow.h"

#include "audio/musicplayer.h"
#include "audio/soundeffects.h"
#include "audio/musicpanel.h"
#include "exercise/exerciselayout.h"
#include "exercise/settingspanel.h"
#include "help/helpwindow.h"
#include "platform/apppaths.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "scores/bestresults.h"
#include "scores/bestresultsscreen.h"
#include "platform/designwidgets.h"
#include "screens/goodbyescreen.h"
#include "screens/informationscreen.h"
#include "platform/soundoutput.h"
#include "scores/player.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

#include <cstdio>

using platform::twips;
using platform::twipsRect;

namespace {

using namespace design::colours;

const QColor Yellow(0xFF, 0xFF, 0x00);
const QColor OvalFills[3] = {QColor(0xC0, 0xFF, 0xFF), QColor(0xC0, 0xFF, 0xC0), QColor(0xFF, 0xE0, 0xC0)};
// The frame lines take the window system's title-bar text colour: white in the standard scheme.
const QColor FrameLineColour(0xFF, 0xFF, 0xFF);

constexpr int TitleIntervalMs = 600;
constexpr int CountdownIntervalMs = 1000;

const QString DesignCaption = QStringLiteral("  VINDREL");
const QString InstructionText = QStringLiteral("Welke letter(s) ontbreken er ?");
const QString Instruction2Text = QStringLiteral("Klik op de knop met die letter(s).");
const QString SeriesEndTitle = QStringLiteral("EINDE VAN DE OEFENING.");
const QString ExerciseProblemTitle = QStringLiteral("Probleem met de oefeningen");

// The visible design area, framed by two lines on the right and at the bottom.
constexpr int DesignRight = 12000;
constexpr int DesignBottom = 8400;

struct MenuIcon
{
    const char *name;
    int left;
    const char *toolTip;
    const char *picture;
};

constexpr int MenuIconTop = 7560;
constexpr int MenuIconSize = 630;
const MenuIcon MenuIcons[] = {
    {"imgInfo", 480, "Over MELBRIX", ":/pictures/info.svg"},
    {"imgMuziek", 1200, "MUZIEK : aan / uit", ":/pictures/muziek.svg"},
    {"imgMuziek2", 1920, "ACHTERGRONDMUZIEK : maak je keuze", ":/pictures/muziek2.svg"},
    {"imgHelp", 2640, "HELP : Uitleg", ":/pictures/help.svg"},
    {"imgScores", 3360, "Het PUNTENBORD tonen", ":/pictures/scores.svg"},
    {"imgInstellen", 4080, "INSTELLINGEN", ":/pictures/instellen.svg"},
    {"imgSluiten", 4800, "AFSLUITEN", ":/pictures/sluiten.svg"},
};

QString seriesEndMessage(const QString &lengthText)
{
    return QStringLiteral("Alle ") + lengthText + QStringLiteral(" zinnen werden geprobeerd.\r\n")
        + QStringLiteral("Voor een nieuwe reeks klik je op 'Starten'.\r\n\r\n") + QStringLiteral("Wil je de scores zien ?");
}

} // namespace

MainWindow::MainWindow(const platform::Services &services, Player &player, MusicPlayer *music, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_services(services)
    , m_player(player)
    , m_music(music)
    , m_marquee(DesignCaption)
    , m_answerLog(*services.clock)
{
    setObjectName(QStringLiteral("frmVindrel"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(DesignCaption);
    design::setFill(this, Background);
    resize(twips(20715), twips(13365));
    move(twips(240), twips(690));

    createControls();
    connectControls();
    design::ZoomedLayout::fillWindow(this);

    m_titleTimer = m_services.clock->createTimer(this);
    m_titleTimer->setObjectName(QStringLiteral("tmrTitel"));
    m_titleTimer->setInterval(TitleIntervalMs);
    connect(m_titleTimer, &platform::Timer::timeout, this, &MainWindow::marqueeStep);
    m_countdownTimer = m_services.clock->createTimer(this);
    m_countdownTimer->setObjectName(QStringLiteral("tmrTijd"));
    m_countdownTimer->setInterval(CountdownIntervalMs);
    connect(m_countdownTimer, &platform::Timer::timeout, this, &MainWindow::countdownStep);

    loadWindow();
    m_titleTimer->start();
}

void MainWindow::createControls()
{
    using design::Label;

    m_bigPicture = new design::Picture(QStringLiteral("img01"), exerciselayout::BigPictureBox, this);

    new design::Shape(QStringLiteral("shp1"), design::Shape::Rectangle, twipsRect(360, 7440, 5175, 855), PaleYellow, Qt::black, 1,
                      this);
    design::Picture **iconSlots[] = {&m_infoIcon,   &m_musicIcon,    &m_musicChoiceIcon, &m_helpIcon,
                                     &m_scoresIcon, &m_settingsIcon, &m_leaveIcon};
    for (int i = 0; i < 7; ++i) {
        const MenuIcon &icon = MenuIcons[i];
        auto *picture = new design::Picture(QLatin1String(icon.name), twipsRect(icon.left, MenuIconTop, MenuIconSize, MenuIconSize),
                                            this, QString::fromUtf8(icon.toolTip));
        picture->setSvg(QLatin1String(icon.picture));
        picture->setCursor(Qt::PointingHandCursor);
        *iconSlots[i] = picture;
    }

    m_instruction = new Label(QStringLiteral("lblOpdracht"), InstructionText, twipsRect(360, 240, 5790, 360), design::arial(15.75),
                              Navy, this, Qt::AlignLeft | Qt::AlignTop, Label::AutoSize);
    m_instruction2 = new Label(QStringLiteral("lblOpdracht2"), Instruction2Text, twipsRect(360, 720, 4890, 360),
                               design::arial(15.75), Navy, this, Qt::AlignLeft | Qt::AlignTop, Label::AutoSize);
    m_gappedWord = new Label(QStringLiteral("lblWoord"), QStringLiteral("mmmmmmmm"), exerciselayout::GappedWordBox,
                             design::arial(exerciselayout::WordPoints), DarkRed, this, Qt::AlignHCenter | Qt::AlignTop, Label::AutoSize);
    m_exercisePicture = new design::Picture(QStringLiteral("imgBeeld"), twipsRect(1800, 1680, 2055, 2055), this);
    m_start = new design::Button(QStringLiteral("cmdStarten"), QStringLiteral("Starten"), twipsRect(2040, 2400, 1575, 735),
                                 design::arial(18), Yellow, this);

    const char *ovalNames[3] = {"shpKnop1", "shpKnop2", "shpKnop3"};
    const char *choiceNames[3] = {"lblKeuze1", "lblKeuze2", "lblKeuze3"};
    const char *placeholders[3] = {"dd", "sj", "pk"};
    for (int i = 0; i < 3; ++i) {
        const QRect box = exerciselayout::ChoiceBoxes[i];
        m_ovals[i] = new design::Shape(QLatin1String(ovalNames[i]), design::Shape::Oval, box, OvalFills[i], DarkBlue, 5, this);
        m_choices[i] = new Label(QLatin1String(choiceNames[i]), QLatin1String(placeholders[i]), box,
                                 design::arial(exerciselayout::ChoiceDesignPoints), DarkRed, this, Qt::AlignCenter);
        m_choices[i]->setCursor(Qt::PointingHandCursor);
    }

    m_next = new design::Button(QStringLiteral("cmdVolgende"), QStringLiteral("Volgende"), twipsRect(1800, 3840, 2055, 735),
                                design::arial(18), Green, this);
    m_next->setEnabled(false);
    m_next->hide();

    m_timeBefore = new Label(QStringLiteral("lblTijd3"), QStringLiteral("Je hebt nog"), twipsRect(600, 4800, 1935, 495),
                             design::arial(15.75), DarkBlue, this);
    m_seconds = new Label(QStringLiteral("lblTijd"), QStringLiteral("10"), twipsRect(2520, 4680, 495, 495), design::arial(21.75), Red,
                          this, Qt::AlignHCenter | Qt::AlignTop);
    m_timeAfter = new Label(QStringLiteral("lblTijd2"), QStringLiteral("seconden over"), twipsRect(3120, 4800, 2415, 495),
                            design::arial(15.75), DarkBlue, this);

    new Label(QStringLiteral("lbl1"), QStringLiteral("JE SCORE IS"), twipsRect(1560, 5400, 2535, 375), design::arial(15.75), Blue,
              this, Qt::AlignHCenter | Qt::AlignTop);
    m_score = new Label(QStringLiteral("lblScore"), QStringLiteral("0"), twipsRect(2040, 5760, 315, 660), design::arial(27.75), Blue,
                        this, Qt::AlignLeft | Qt::AlignTop, Label::AutoSize);
    new Label(QStringLiteral("lbl2"), QStringLiteral("op"), twipsRect(2520, 5760, 735, 615), design::arial(24), Red, this,
              Qt::AlignHCenter | Qt::AlignTop);
    m_answered = new Label(QStringLiteral("lblMaxScore"), QStringLiteral("0"), twipsRect(3360, 5760, 315, 660), design::arial(27.75),
                           Blue, this, Qt::AlignLeft | Qt::AlignTop, Label::AutoSize);
    m_face = new design::Picture(QStringLiteral("imgControle"), twipsRect(720, 5520, 615, 615), this);

    m_answerCaption = new Label(QStringLiteral("lblAntwoord"), QStringLiteral("Het juiste antwoord is :"),
                                twipsRect(1200, 6480, 3735, 375), design::arial(15.75), Navy, this);
    m_wholeWord = new Label(QStringLiteral("lblWoord2"), QStringLiteral("mmmm"), exerciselayout::WholeWordBox,
                            design::arial(exerciselayout::WordPoints), DarkRed, this, Qt::AlignHCenter | Qt::AlignTop);
    m_check = new design::Button(QStringLiteral("cmdJuist"), QStringLiteral("Juist ?"), twipsRect(2040, 6480, 1575, 735),
                                 design::arial(18), Yellow, this);

    m_rightCount = new Label(QStringLiteral("lblScore2"), QStringLiteral("555"), twipsRect(6720, 7200, 735, 510), design::arial(21.75),
                             DarkBlue, this, Qt::AlignRight | Qt::AlignTop, Label::AutoSize);
    m_rightCaption = new Label(QStringLiteral("lbl01"), QStringLiteral("JUISTE antwoorden"), twipsRect(7560, 7320, 2955, 360),
                               design::arial(15.75), DarkRed, this, Qt::AlignLeft | Qt::AlignTop, Label::AutoSize);
    m_wrongCount = new Label(QStringLiteral("lblScore3"), QStringLiteral("555"), twipsRect(6720, 7560, 735, 510), design::arial(21.75),
                             DarkBlue, this, Qt::AlignRight | Qt::AlignTop, Label::AutoSize);
    m_wrongCaption = new Label(QStringLiteral("lbl02"), QStringLiteral("FOUTE antwoorden"), twipsRect(7560, 7680, 2925, 360),
                               design::arial(15.75), DarkRed, this, Qt::AlignLeft | Qt::AlignTop, Label::AutoSize);

    // Holders that are never shown: the score with the bonus and the two faces.
    m_scoreWithBonus = new Label(QStringLiteral("lblScore1"), QStringLiteral("0"), twipsRect(7200, 8760, 315, 660),
                                 design::arial(27.75), Blue, this, Qt::AlignLeft | Qt::AlignTop, Label::AutoSize);
    m_scoreWithBonus->hide();
    m_happyFace = new design::Picture(QStringLiteral("imgGoed"), twipsRect(9480, 8880, 480, 480), this);
    m_happyFace->setSvg(QStringLiteral(":/pictures/goed.svg"));
    m_happyFace->hide();
    m_sadFace = new design::Picture(QStringLiteral("imgFout"), twipsRect(8880, 8880, 480, 480), this);
    m_sadFace->setSvg(QStringLiteral(":/pictures/fout.svg"));
    m_sadFace->hide();

    m_settings = new SettingsPanel(this);
    m_musicPanel = new MusicPanel(this);
    m_musicPanel->raise();
}

void MainWindow::connectControls()
{
    connect(m_start, &QPushButton::clicked, this, &MainWindow::startSeries);
    connect(m_check, &QPushButton::clicked, this, &MainWindow::checkAnswer);
    connect(m_next, &QPushButton::clicked, this, &MainWindow::nextExercise);
    for (int i = 0; i < 3; ++i)
        connect(m_choices[i], &design::Label::clicked, this, [this, i] { chooseGroup(i + 1); });

    connect(m_infoIcon, &design::Picture::clicked, this, &MainWindow::openInformation);
    connect(m_scoresIcon, &design::Picture::clicked, this, &MainWindow::openScores);
    connect(m_helpIcon, &design::Picture::clicked, this, &MainWindow::openHelp);
    connect(m_settingsIcon, &design::Picture::clicked, m_settings, &SettingsPanel::show);
    connect(m_leaveIcon, &design::Picture::clicked, this, &MainWindow::leaveProgram);
    connect(m_musicIcon, &design::Picture::clicked, this, [this] {
        if (m_music)
            m_music->toggleMusic();
    });
    connect(m_musicChoiceIcon, &design::Picture::clicked, this, &MainWindow::openMusicPanel);
    connect(m_musicPanel, &MusicPanel::closed, this, [this] { m_musicChoiceIcon->setEnabled(true); });
    if (m_music) {
        connect(m_musicPanel, &MusicPanel::tuneChosen, m_music, &MusicPlayer::setTuneNumber);
        connect(m_musicPanel, &MusicPanel::closed, m_music, &MusicPlayer::playChosenTune);
    }

    connect(m_settings, &SettingsPanel::lengthChosen, this, [this](const QString &lengthText) { m_series.setLengthText(lengthText); });
    connect(m_settings, &SettingsPanel::soundChosen, this, [this](bool on) { m_soundOn = on ? 1 : 0; });
    connect(m_settings, &SettingsPanel::countdownChosen, this, [this](bool on) {
        // Only the line is shown or hidden: a running countdown runs on, unseen.
        m_timeBefore->setVisible(on);
        m_seconds->setVisible(on);
        m_timeAfter->setVisible(on);
        if (on)
            restartCountdown();
    });
    connect(m_settings, &SettingsPanel::closed, this, &MainWindow::loadWindow);
}

MainWindow::State MainWindow::state() const
{
    if (m_check->isVisibleTo(this))
        return State::Choosing;
    if (m_start->isVisibleTo(this))
        return State::Waiting;
    return State::Answered;
}

QList<HelpWindow *> MainWindow::helpWindows() const
{
    QList<HelpWindow *> open;
    for (const QPointer<HelpWindow> &window : m_helpWindows) {
        if (window)
            open.append(window);
    }
    return open;
}

void MainWindow::loadWindow()
{
    m_marquee.reset();
    m_bigPicture->setPixmap(platform::loadPicture(platform::localPath(platform::applicationFolder(), QStringLiteral("\\Beeld\\vindrel.gif"))));
    m_countdownTimer->stop();
    m_start->setEnabled(true);
    m_start->show();
    m_series.setLengthText(m_settings->lengthText());
    m_soundOn = m_settings->soundOn() ? 1 : 0;
    m_rightSound = SoundEffects::loadSound(QStringLiteral("goed.wav"));
    m_wrongSound = SoundEffects::loadSound(QStringLiteral("fout.wav"));
    resetSeries();
}

void MainWindow::resetSeries()
{
    m_series.reset();
    showScore();
    showCounts();
    m_answered->setCaption(QStringLiteral("0"));
    restartCountdown();

    setExerciseVisible(false);
    m_wholeWord->hide();
    m_answerCaption->hide();
    m_face->hide();
    setChoicesVisible(false);
    m_check->setEnabled(false);
    m_check->hide();
    m_next->setEnabled(false);
    m_next->hide();
    resetChoiceHighlight();
}

void MainWindow::resetChoiceHighlight()
{
    for (design::Label *choice : m_choices) {
        design::setTextColour(choice, DarkRed);
        choice->setFont(design::arial(exerciselayout::ChoiceNormalPoints));
    }
}

void MainWindow::startSeries()
{
    platform::RandomSource &random = *m_services.random;
    random.reseedFromClock();
    const double draw = random.nextUniform();
    const auto difficulty = m_settings->hard() ? ExerciseFile::Difficulty::Hard : ExerciseFile::Difficulty::Easy;
    m_exerciseFile.start(ExerciseFile::pathFor(difficulty, platform::currentFolder()), draw);
    m_series.clearChoice();
    if (!loadExercise(m_exerciseFile.loadNext()))
        return;

    m_start->setEnabled(false);
    m_start->hide();
    m_check->show();
    m_check->setEnabled(true);
    setExerciseVisible(true);
    setChoicesVisible(true);
    if (m_settings->countdownOn()) {
        m_countdownTimer->start();
        restartCountdown();
    }
}

bool MainWindow::loadExercise(const ExerciseFile::Loaded &loaded)
{
    if (!loaded.problem.isEmpty())
        m_services.dialogs->warn(messageParent(), ExerciseProblemTitle, loaded.problem);
    if (!loaded.exercise)
        return false;
    const ExerciseLine &exercise = *loaded.exercise;
    const QString picture = platform::localPath(platform::applicationFolder(), exercise.picturePath);
    const QPixmap pixmap = platform::loadPicture(picture);
    if (pixmap.isNull())
        std::fprintf(stderr, "vindrel: picture %s is missing or unreadable\n", qPrintable(picture));
    m_exercisePicture->setPixmap(pixmap);
    m_series.setExercise(exercise.word, exercise.rightChoice);
    m_answerLog.exerciseShown(exercise, m_settings->hard());
    m_gappedWord->setCaption(exercise.gappedWord);
    for (int i = 0; i < 3; ++i)
        m_choices[i]->setCaption(exercise.choices[i]);
    m_next->hide();
    m_next->setEnabled(false);
    return true;
}

void MainWindow::chooseGroup(int group)
{
    resetChoiceHighlight();
    design::Label *chosen = m_choices[group - 1];
    design::setTextColour(chosen, DarkBlue);
    chosen->setFont(design::arial(exerciselayout::ChoiceChosenPoints));
    m_series.choose(group);
}

void MainWindow::checkAnswer()
{
    m_countdownTimer->stop();
    setChoicesVisible(false);
    m_check->hide();
    m_check->setEnabled(false);

    const bool right = m_series.judge();
    m_answerLog.answerJudged(m_player.name(), m_series.choice(), m_series.secondsLeft() <= 0, right);
    showCounts();
    showScore();
    m_face->copyFrom(right ? *m_happyFace : *m_sadFace);
    if (m_soundOn == 1 && m_services.sound)
        m_services.sound->playWave(right ? m_rightSound : m_wrongSound);

    m_wholeWord->setCaption(m_series.word());
    m_face->show();
    m_answerCaption->show();
    m_wholeWord->show();

    recordBestResult();

    const bool seriesEnded = m_series.countAnswered();
    m_answered->setCaption(QString::number(m_series.answeredCount()));
    if (!seriesEnded) {
        m_next->setEnabled(true);
        m_next->show();
        return;
    }

    m_series.addBonus(m_settings->hard());
    m_scoreWithBonus->setCaption(QString::number(m_series.score()));
    const bool wantsScores = m_services.dialogs->askYesNo(messageParent(), SeriesEndTitle,
                                                                    seriesEndMessage(m_series.lengthText()));
    if (wantsScores) {
        recordBestResult();
        openScores();
    }
    resetSeries();
    m_start->setEnabled(true);
    m_start->show();
}

void MainWindow::recordBestResult()
{
    const BestResult result{m_player.name(), m_series.rightCount(), m_series.wrongCount(), m_series.score()};
    updateBestResults(*m_services.dialogs, messageParent(), m_series.scoreWithoutBonus(), result);
}

void MainWindow::nextExercise()
{
    m_next->setEnabled(false);
    m_next->hide();
    m_check->show();
    m_check->setEnabled(true);
    setChoicesVisible(true);
    m_series.clearChoice();
    m_face->hide();
    m_answerCaption->hide();
    m_wholeWord->hide();
    if (!loadExercise(m_exerciseFile.loadNextPassingOverBadLines())) {
        backToWaiting();
        return;
    }
    if (m_settings->countdownOn()) {
        m_countdownTimer->start();
        restartCountdown();
    }
    resetChoiceHighlight();
}

void MainWindow::backToWaiting()
{
    m_countdownTimer->stop();
    resetSeries();
    m_start->setEnabled(true);
    m_start->show();
}

void MainWindow::countdownStep()
{
    const bool timeUp = m_series.countdownStep();
    m_seconds->setCaption(QString::number(m_series.secondsLeft()));
    m_timeAfter->setCaption(m_series.secondsCaption());
    if (timeUp) {
        m_countdownTimer->stop();
        m_series.clearChoice();
        checkAnswer();
    }
}

void MainWindow::marqueeStep()
{
    m_marquee.tick();
    setWindowTitle(m_marquee.titleForWindowManager());
}

void MainWindow::showCounts()
{
    m_rightCount->setCaption(QString::number(m_series.rightCount()));
    m_rightCaption->setCaption(m_series.rightCaption());
    m_wrongCount->setCaption(QString::number(m_series.wrongCount()));
    m_wrongCaption->setCaption(m_series.wrongCaption());
}

void MainWindow::showScore()
{
    m_score->setCaption(QString::number(m_series.scoreWithoutBonus()));
    m_scoreWithBonus->setCaption(QString::number(m_series.score()));
}

void MainWindow::restartCountdown()
{
    m_series.restartCountdown();
    m_seconds->setCaption(QString::number(m_series.secondsLeft()));
    m_timeAfter->setCaption(m_series.secondsCaption());
}

void MainWindow::setExerciseVisible(bool visible)
{
    m_instruction->setVisible(visible);
    m_instruction2->setVisible(visible);
    m_gappedWord->setVisible(visible);
    m_exercisePicture->setVisible(visible);
}

void MainWindow::setChoicesVisible(bool visible)
{
    for (int i = 0; i < 3; ++i) {
        m_ovals[i]->setVisible(visible);
        m_choices[i]->setVisible(visible);
    }
}

void MainWindow::openInformation()
{
    auto *information = new InformationScreen(*m_services.links, this);
    information->showMaximized();
    hide();
}

void MainWindow::openScores()
{
    auto *scores = new BestResultsScreen(this);
    scores->showMaximized();
    hide();
}

void MainWindow::openHelp()
{
    auto *help = new HelpWindow(*m_services.clock, this);
    help->show();
    m_helpWindows.append(help);
}

void MainWindow::openMusicPanel()
{
    m_musicChoiceIcon->setEnabled(false);
    m_musicPanel->show();
}

void MainWindow::leaveProgram()
{
    if (m_leaving)
        return;
    m_leaving = true;
    auto *goodbye = new GoodbyeScreen(*m_services.clock, m_player);
    goodbye->showMaximized();
    for (HelpWindow *help : helpWindows())
        help->close();
    m_countdownTimer->stop();
    close();
}

QWidget *MainWindow::messageParent()
{
    // While the best-results or information screen is open, messages show over it.
    if (!isVisible() && QApplication::activeWindow())
        return QApplication::activeWindow();
    return this;
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    const bool choosing = m_check->isVisible() && m_check->isEnabled();
    switch (event->key()) {
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
        // A held key does no more than one press.
        if (choosing && !event->isAutoRepeat())
            chooseGroup(event->key() - Qt::Key_0);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A child who presses Enter once too often, or holds it, must not
        // answer the next exercise unseen: Enter confirms only a choice
        // actually made, and a held Enter does nothing at all.
        if (event->isAutoRepeat())
            return;
        if (m_next->isVisible() && m_next->isEnabled())
            m_next->click();
        else if (choosing && !m_series.choice().isEmpty())
            m_check->click();
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // There is no close box; when the window system closes the window anyway,
    // the player leaves the way AFSLUITEN leaves.
    event->accept();
    if (!m_leaving)
        leaveProgram();
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    const design::DesignZoom::Placement area = design::ZoomedLayout::placementOf(this);
    painter.setPen(QPen(FrameLineColour, 2 * area.zoom));
    const QPoint corner = area.map(QPoint(twips(DesignRight), twips(DesignBottom)));
    painter.drawLine(area.offset.x(), corner.y(), corner.x(), corner.y());
    painter.drawLine(corner.x(), corner.y(), corner.x(), area.offset.y());
}
