// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "screens/mainwindow.h"

#include "audio/ui/musicpanel.h"
#include "audio/musicplayer.h"
#include "screens/settingspanel.h"
#include "help/ui/helpwindow.h"
#include "platform/apppaths.h"
#include "platform/clock.h"
#include "design/designwidgets.h"
#include "platform/ui/dialogs.h"
#include "platform/inputdropped.h"
#include "platform/logging.h"
#include "platform/picture.h"
#include "scores/ui/bestresultsscreen.h"
#include "screens/goodbyescreen.h"
#include "screens/informationscreen.h"
#include "screens/mainwindowdesign.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

using platform::twips;

using namespace mainwindowdesign;

MainWindow::MainWindow(const platform::Services &services, Player &player, MusicPlayer *music, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_services(services)
    , m_player(player)
    , m_music(music)
    , m_controller(new SeriesController(services, player, this))
    , m_marquee(Caption)
{
    setObjectName(QStringLiteral("frmVindrel"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Caption);
    design::setFill(this, Background);
    resize(WindowBox.size());
    move(WindowBox.topLeft());

    createControls();
    connectControls();
    connectController();
    design::ZoomedLayout::fillWindow(this);

    m_titleTimer = m_services.clock->createTimer(this);
    m_titleTimer->setObjectName(QStringLiteral("tmrTitel"));
    m_titleTimer->setInterval(TitleIntervalMs);
    connect(m_titleTimer, &platform::Timer::timeout, this, &MainWindow::marqueeStep);

    loadWindow();
    m_titleTimer->start();
}

void MainWindow::createControls()
{
    m_bigPicture = new design::Picture(QStringLiteral("img01"), exerciselayout::BigPictureBox, this);

    new design::Shape(QStringLiteral("shp1"), design::Shape::Kind::Rectangle, MenuBarBox, PaleYellow, Qt::black, 1, this);
    design::Picture **iconSlots[] = {&m_infoIcon,   &m_musicIcon,    &m_musicChoiceIcon, &m_helpIcon,
                                     &m_scoresIcon, &m_settingsIcon, &m_leaveIcon};
    for (int i = 0; i < 7; ++i) {
        const MenuIcon &icon = MenuIcons[i];
        auto *picture = new design::Picture(QLatin1String(icon.name), icon.box(),
                                            this, QString::fromUtf8(icon.toolTip));
        picture->setSvg(QLatin1String(icon.picture));
        picture->setCursor(Qt::PointingHandCursor);
        *iconSlots[i] = picture;
    }

    m_gappedWord = makeLabel(GappedWord, this);
    m_exercisePicture = makePicture(ExercisePicture, this);
    m_exerciseControls = {makeLabel(Instruction, this), makeLabel(Instruction2, this), m_gappedWord, m_exercisePicture};
    m_start = makeButton(Start, this);
    for (int i = 0; i < 3; ++i) {
        const QRect box = exerciselayout::ChoiceBoxes[i];
        auto *oval = new design::Shape(QLatin1String(OvalNames[i]), design::Shape::Kind::Oval, box, OvalFills[i], DarkBlue, 5, this);
        m_choices[i] = new design::Label(QLatin1String(ChoiceNames[i]), QLatin1String(ChoicePlaceholders[i]), box,
                                         design::arial(exerciselayout::ChoiceDesignPoints), DarkRed, this, Qt::AlignCenter);
        m_choices[i]->setCursor(Qt::PointingHandCursor);
        m_choiceControls << oval << m_choices[i];
    }
    m_next = makeButton(Next, this);
    setShown({m_next}, false);

    m_seconds = makeLabel(Seconds, this);
    m_timeAfter = makeLabel(TimeAfter, this);
    m_countdownLine = {makeLabel(TimeBefore, this), m_seconds, m_timeAfter};
    makeLabel(ScoreTitle, this);
    m_score = makeLabel(Score, this);
    makeLabel(Of, this);
    m_answered = makeLabel(Answered, this);
    m_face = makePicture(Face, this);
    m_wholeWord = makeLabel(WholeWord, this);
    m_answerControls = {m_face, makeLabel(AnswerCaption, this), m_wholeWord};
    m_check = makeButton(Check, this);
    m_rightCount = makeLabel(RightCount, this);
    m_rightCaption = makeLabel(RightCaption, this);
    m_wrongCount = makeLabel(WrongCount, this);
    m_wrongCaption = makeLabel(WrongCaption, this);

    m_scoreWithBonus = makeLabel(ScoreWithBonus, this);
    m_happyFace = makePicture(HappyFace, this);
    m_sadFace = makePicture(SadFace, this);
    for (QWidget *holder : std::initializer_list<QWidget *>{m_scoreWithBonus, m_happyFace, m_sadFace})
        holder->hide();

    m_settings = new SettingsPanel(m_controller->settings(), this);
    m_musicPanel = new MusicPanel(this);
    m_musicPanel->raise();
}

void MainWindow::connectControls()
{
    connect(m_start, &QPushButton::clicked, m_controller, &SeriesController::start);
    connect(m_check, &QPushButton::clicked, m_controller, &SeriesController::check);
    connect(m_next, &QPushButton::clicked, m_controller, &SeriesController::next);
    for (int i = 0; i < 3; ++i)
        connect(m_choices[i], &design::Label::clicked, m_controller, [this, i] { m_controller->choose(i + 1); });

    connect(m_infoIcon, &design::Picture::clicked, this, &MainWindow::openInformation);
    connect(m_scoresIcon, &design::Picture::clicked, this, &MainWindow::openScores);
    connect(m_helpIcon, &design::Picture::clicked, this, &MainWindow::openHelp);
    connect(m_settingsIcon, &design::Picture::clicked, m_settings, &SettingsPanel::show);
    connect(m_leaveIcon, &design::Picture::clicked, this, &MainWindow::leaveProgram);
    connect(m_musicChoiceIcon, &design::Picture::clicked, this, &MainWindow::openMusicPanel);
    connect(m_musicPanel, &MusicPanel::closed, this, [this] { m_musicChoiceIcon->setEnabled(true); });
    if (m_music) {
        connect(m_musicIcon, &design::Picture::clicked, m_music, &MusicPlayer::toggleMusic);
        connect(m_musicPanel, &MusicPanel::tuneChosen, m_music, &MusicPlayer::setTuneNumber);
        connect(m_musicPanel, &MusicPanel::closed, m_music, &MusicPlayer::playChosenTune);
    }

    connect(m_settings, &SettingsPanel::lengthChosen, m_controller, &SeriesController::setLength);
    connect(m_settings, &SettingsPanel::soundChosen, m_controller, &SeriesController::setSoundOn);
    connect(m_settings, &SettingsPanel::difficultyChosen, m_controller, &SeriesController::setDifficulty);
    connect(m_settings, &SettingsPanel::countdownChosen, this, [this](bool on) {
        // Only the line is shown or hidden: a running countdown runs on, unseen.
        setShown(m_countdownLine, on);
        m_controller->setCountdownOn(on);
    });
    connect(m_settings, &SettingsPanel::closed, this, &MainWindow::loadWindow);
}

void MainWindow::connectController()
{
    connect(m_controller, &SeriesController::seriesReset, this, &MainWindow::showWaiting);
    connect(m_controller, &SeriesController::exerciseReady, this, &MainWindow::showExercise);
    connect(m_controller, &SeriesController::choiceChanged, this, &MainWindow::showChoice);
    connect(m_controller, &SeriesController::answered, this, &MainWindow::showAnswer);
    connect(m_controller, &SeriesController::answerSoundOver, this, &MainWindow::showAnswerFeedback);
    connect(m_controller, &SeriesController::nextAllowed, this, [this] { setShown({m_next}, true); });
    connect(m_controller, &SeriesController::tallyChanged, this, &MainWindow::showTally);
    connect(m_controller, &SeriesController::countdownChanged, this, &MainWindow::showCountdown);
    connect(m_controller, &SeriesController::seriesEnded, this, &MainWindow::askAboutTheBestResults);
    connect(m_controller, &SeriesController::bestResultsWanted, this, &MainWindow::openScores);
    connect(m_controller, &SeriesController::problem, this, &MainWindow::showProblem);
}

MainWindow::~MainWindow()
{
    // The help windows are children of this one: they go first, while the
    // list they leave on their way out still exists.
    qDeleteAll(helpWindows());
}

MainWindow::State MainWindow::state() const
{
    if (m_check->isVisibleTo(this))
        return State::Choosing;
    if (m_start->isVisibleTo(this))
        return State::Waiting;
    return State::Answered;
}

// The window's load procedure: also run, in full, when the settings close.
void MainWindow::loadWindow()
{
    m_marquee.reset();
    m_bigPicture->setPixmap(platform::loadPicture(platform::applicationFile(platform::BigPictureFile)));
    m_controller->load();
}

void MainWindow::showWaiting()
{
    setShown(m_exerciseControls + m_answerControls + m_choiceControls + QList<QWidget *>{m_check, m_next}, false);
    resetChoiceHighlight();
    setShown({m_start}, true);
}

void MainWindow::showExercise(const QString &picturePath, const QString &gappedWord, const QStringList &choices)
{
    const QPixmap pixmap = platform::loadPicture(picturePath);
    if (pixmap.isNull())
        qCWarning(lcVindrel) << "picture" << picturePath << "is missing or unreadable";
    m_exercisePicture->setPixmap(pixmap);
    m_gappedWord->setCaption(gappedWord);
    for (int i = 0; i < 3; ++i)
        m_choices[i]->setCaption(choices.value(i));
    setShown(m_answerControls + QList<QWidget *>{m_start, m_next}, false);
    setShown(m_exerciseControls + m_choiceControls + QList<QWidget *>{m_check}, true);
    resetChoiceHighlight();
}

void MainWindow::showChoice(int group)
{
    resetChoiceHighlight();
    design::Label *chosen = m_choices[group - 1];
    design::setTextColour(chosen, DarkBlue);
    chosen->setFont(design::arial(exerciselayout::ChoiceChosenPoints));
}

void MainWindow::showAnswer(bool right, const QString &word)
{
    setShown(m_choiceControls + QList<QWidget *>{m_check}, false);
    m_face->copyFrom(right ? *m_happyFace : *m_sadFace);
    m_wholeWord->setCaption(word);
}

void MainWindow::showAnswerFeedback()
{
    setShown(m_answerControls, true);
    // The sound plays synchronously: what the child pressed or clicked
    // meanwhile waits in the queue and would act on the answer just shown (a
    // second Enter would press "Volgende" before the child saw the answer).
    // It is delivered now, and dropped. Event timestamps cannot serve: the
    // window system stamps them on its own clock.
    const platform::InputDropped dropped;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
}

void MainWindow::showTally(const SeriesController::Tally &tally)
{
    m_rightCount->setCaption(QString::number(tally.right));
    m_rightCaption->setCaption(tally.rightCaption);
    m_wrongCount->setCaption(QString::number(tally.wrong));
    m_wrongCaption->setCaption(tally.wrongCaption);
    m_score->setCaption(QString::number(tally.score));
    m_scoreWithBonus->setCaption(QString::number(tally.scoreWithBonus));
    m_answered->setCaption(QString::number(tally.answered));
}

void MainWindow::showCountdown(int secondsLeft, const QString &caption)
{
    m_seconds->setCaption(QString::number(secondsLeft));
    m_timeAfter->setCaption(caption);
}

void MainWindow::askAboutTheBestResults(const QString &title, const QString &question)
{
    // The question may come from the countdown's timer event: it is asked
    // without waiting, and the answer comes back while the window lives.
    m_services.dialogs->openYesNo(messageParent(), title, question, m_controller,
                                  [this](bool yes) { m_controller->closeSeries(yes); });
}

void MainWindow::showProblem(const QString &title, const QString &text)
{
    m_services.dialogs->warn(messageParent(), title, text);
}

void MainWindow::setShown(const QList<QWidget *> &controls, bool shown)
{
    for (QWidget *control : controls) {
        if (qobject_cast<QPushButton *>(control))
            control->setEnabled(shown);
        control->setVisible(shown);
    }
}

void MainWindow::resetChoiceHighlight()
{
    for (design::Label *choice : m_choices) {
        design::setTextColour(choice, DarkRed);
        choice->setFont(design::arial(exerciselayout::ChoiceNormalPoints));
    }
}

void MainWindow::marqueeStep()
{
    m_marquee.tick();
    setWindowTitle(m_marquee.titleForWindowManager());
}

void MainWindow::openInformation()
{
    auto *information = new InformationScreen(*m_services.links, this);
    information->showMaximized();
    hide();
}

void MainWindow::openScores()
{
    // One best-results screen at a time: the end of a series that the
    // countdown brought while it was open brings it forward.
    if (m_scores) {
        m_scores->raise();
        m_scores->activateWindow();
        return;
    }
    m_scores = new BestResultsScreen(this);
    m_scores->showMaximized();
    hide();
}

void MainWindow::openHelp()
{
    auto *help = new HelpWindow(*m_services.clock, this);
    help->show();
    m_helpWindows.append(help);
    connect(help, &QObject::destroyed, this, [this, help] { m_helpWindows.removeOne(help); });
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
    m_controller->stop();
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
    const bool choosing = m_controller->state() == SeriesController::State::Choosing;
    switch (event->key()) {
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
        // A held key does no more than one press.
        if (choosing && !event->isAutoRepeat())
            m_controller->choose(event->key() - Qt::Key_0);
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
        else if (choosing && !m_controller->series().choice().isEmpty())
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
