// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "screens/mainwindow.h"

#include "audio/musicplayer.h"
#include "audio/ui/musicpanel.h"
#include "design/designwidgets.h"
#include "wordlist/wordlistshelf.h"
#include "help/ui/helpwindow.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/logging.h"
#include "platform/picture.h"
#include "scores/ui/bestresultsscreen.h"
#include "screens/informationscreen.h"
#include "screens/mainwindowdesign.h"
#include "screens/settingspanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

#include <utility>

using platform::twips;

using namespace mainwindowdesign;

namespace {

// This title is used for the warning shown when the controller sets a word list aside.
const QString ListSetAsideTitle = QStringLiteral("Woordenlijst");

// What an exercise of a word list without a picture shows: a plain card,
// so the child sees the exercise is whole.
QPixmap plainCard(const QSize &size)
{
    // The card starts transparent, so only the rounded shape shows and its corners stay
    // see-through.
    QPixmap card(size);
    card.fill(Qt::transparent);
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    // The line width is one fortieth of the card width. For a 120-pixel card that gives edge 3, a
    // rectangle inset by 3 on each side so the pen stays inside the pixmap, and corners of radius
    // 12.
    const qreal edge = size.width() / 40.0;
    painter.setPen(QPen(DarkBlue, edge));
    painter.setBrush(PaleYellow);
    painter.drawRoundedRect(QRectF(card.rect()).adjusted(edge, edge, -edge, -edge), 4 * edge, 4 * edge);
    return card;
}

} // namespace

MainWindow::MainWindow(const platform::Services &services, const platform::Installation &installation, const Player &player,
                       MusicPlayer *music, design::FixedZoom zoom, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_services(services)
    , m_installation(installation)
    , m_zoom(zoom)
    , m_music(music)
    , m_controller(new SeriesController(services, installation, player, this))
    , m_listChoice(installation.settingsFile())
    , m_marquee(Caption)
{
    setObjectName(QStringLiteral("frmVindrel"));
    setWindowTitle(Caption);
    design::setFill(this, Background);
    // At start the controller gets either a mix drawn from the serving lists on the shelf, if that
    // mix was remembered, or the single remembered list.
    if (m_listChoice.tailoredRemembered())
        m_controller->setTailored(wordlistshelf::servingLists(m_shelf.allLists(m_installation)));
    else
        m_controller->setList(m_listChoice.remembered());
    // This size and place hold until the window is maximised; fillWindow then places the design
    // inside it with the zoom.
    resize(WindowBox.size());
    move(WindowBox.topLeft());

    // The controls must exist before connectControls wires them and before fillWindow lays them
    // out with the zoom.
    createControls();
    connectControls();
    design::ZoomedLayout::fillWindow(this, m_zoom);

    // The title timer is created now but started only after loadWindow has reset the marquee. The
    // first step then begins from a fresh title.
    m_titleTimer = m_services.clock->createTimer(this);
    m_titleTimer->setObjectName(QStringLiteral("tmrTitel"));
    m_titleTimer->setInterval(TitleIntervalMs);
    connect(m_titleTimer, &platform::Timer::timeout, this, &MainWindow::marqueeStep);

    loadWindow();
    m_titleTimer->start();
}

void MainWindow::createControls()
{
    // The big picture is made first, so every control made later lies on top of it.
    m_bigPicture = new design::Picture(QStringLiteral("img01"), exerciselayout::BigPictureBox, this);

    new design::Shape(QStringLiteral("shp1"), design::Shape::Kind::Rectangle, MenuBarBox, PaleYellow, Qt::black, 1, this);
    design::Picture **iconSlots[] = {&m_infoIcon,   &m_musicIcon,    &m_musicChoiceIcon, &m_helpIcon,
                                     &m_scoresIcon, &m_settingsIcon, &m_leaveIcon};
    // The seven icons fill iconSlots in the order of MenuIcons. The two arrays must stay the same
    // length and in the same order.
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
    // Each choice is an oval with a label on top of it, both using the same box. The label shows a
    // placeholder until showExercise sets the real choices.
    for (int i = 0; i < 3; ++i) {
        const QRect box = exerciselayout::ChoiceBoxes[i];
        auto *oval = new design::Shape(QLatin1String(OvalNames[i]), design::Shape::Kind::Oval, box, OvalFills[i], DarkBlue, 5, this);
        m_choices[i] = new design::Label(QLatin1String(ChoiceNames[i]), QLatin1String(ChoicePlaceholders[i]), box,
                                         design::arial(exerciselayout::ChoiceDesignPoints), DarkRed, this, Qt::AlignCenter);
        m_choices[i]->setCursor(Qt::PointingHandCursor);
        // Each oval goes into the same shown-together group as its label, so the two always appear
        // and vanish as a pair.
        m_choiceControls << oval << m_choices[i];
    }
    m_next = makeButton(Next, this);
    // Next stays hidden and disabled until showState reaches the Answered state.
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
    // These three only hold a value or a picture: m_face copies one of the two faces, and the
    // score with the bonus is only written to.
    for (QWidget *holder : std::initializer_list<QWidget *>{m_scoreWithBonus, m_happyFace, m_sadFace})
        holder->hide();

    m_settings = new SettingsPanel(m_controller->settings(), this);
    m_musicPanel = new MusicPanel(this);
    // Raising the music panel keeps it above every control made earlier.
    m_musicPanel->raise();
}

void MainWindow::connectControls()
{
    connect(m_start, &QPushButton::clicked, m_controller, &SeriesController::start);
    connect(m_check, &QPushButton::clicked, m_controller, &SeriesController::check);
    connect(m_next, &QPushButton::clicked, m_controller, &SeriesController::next);
    for (int i = 0; i < 3; ++i)
        connect(m_choices[i], &design::Label::clicked, m_controller, [this, i] { m_controller->choose(i + 1); });

    connectIcon(m_infoIcon, &MainWindow::openInformation);
    connectIcon(m_musicIcon, &MainWindow::toggleMusic);
    connectIcon(m_musicChoiceIcon, &MainWindow::openMusicPanel);
    connectIcon(m_helpIcon, &MainWindow::openHelp);
    connectIcon(m_scoresIcon, &MainWindow::openScores);
    connectIcon(m_settingsIcon, &MainWindow::openSettings);
    connectIcon(m_leaveIcon, &MainWindow::leaveProgram);
    connect(m_musicPanel, &MusicPanel::closed, this, [this] { m_musicChoiceIcon->setEnabled(true); });
    // Without a music player the panel still opens and closes, but what is chosen in it has no
    // effect.
    if (m_music) {
        connect(m_musicPanel, &MusicPanel::tuneChosen, m_music, &MusicPlayer::setTuneNumber);
        connect(m_musicPanel, &MusicPanel::closed, m_music, &MusicPlayer::playChosenTune);
    }

    connect(m_settings, &SettingsPanel::lengthChosen, m_controller, &SeriesController::setLength);
    connect(m_settings, &SettingsPanel::soundChosen, m_controller, &SeriesController::setSoundOn);
    connect(m_settings, &SettingsPanel::difficultyChosen, this, &MainWindow::chooseDifficulty);
    connect(m_settings, &SettingsPanel::listChosen, this, &MainWindow::chooseList);
    connect(m_settings, &SettingsPanel::tailoredChosen, this, &MainWindow::chooseTailored);
    connect(m_controller, &SeriesController::listSetAside, this, &MainWindow::setListAside);
    connect(m_settings, &SettingsPanel::countdownChosen, m_controller, &SeriesController::setCountdownOn);
    // Closing the settings runs the whole load procedure again, which resets the marquee and
    // reloads both the big picture and the controller.
    connect(m_settings, &SettingsPanel::closed, this, &MainWindow::loadWindow);

    connect(m_controller, &SeriesController::stateChanged, this, &MainWindow::showState);
    connect(m_controller, &SeriesController::bestResultsWanted, this, &MainWindow::openScores);
    connect(m_controller, &SeriesController::problem, this, &MainWindow::showProblem);
}

void MainWindow::connectIcon(design::Picture *icon, void (MainWindow::*action)())
{
    connect(icon, &design::Picture::clicked, this, [this, action] {
        // A click that arrives while the controller takes no input is dropped, not held back for
        // later.
        if (m_controller->takesInput())
            (this->*action)();
    });
}

QList<HelpWindow *> MainWindow::helpWindows() const
{
    // Only direct children are counted, which are the help windows that openHelp parents to this
    // window.
    return findChildren<HelpWindow *>(QString(), Qt::FindDirectChildrenOnly);
}

// The window's load procedure: also run, in full, when the settings close.
void MainWindow::loadWindow()
{
    m_marquee.reset();
    m_bigPicture->setPixmap(platform::loadPicture(m_installation.applicationFile(platform::BigPictureFile)));
    m_controller->load();
}

void MainWindow::showState()
{
    using State = SeriesController::State;
    const State state = m_controller->state();
    // The previous shown state is kept so that the steps below that happen on entering a state run
    // once, not on every change signal.
    const State before = std::exchange(m_shownState, state);
    if (state == State::Choosing && before != State::Choosing)
        showExercise();
    if (state == State::Sounding && before != State::Sounding) {
        // The face and the whole word are ready before the sound; they show
        // when it is over.
        m_face->copyFrom(m_controller->answerRight() ? *m_happyFace : *m_sadFace);
        m_wholeWord->setCaption(m_controller->wholeWord());
    }
    // The answer stays visible in Ending too, so it is still there while the end-of-series
    // question is open.
    const bool answerShown = state == State::Answered || state == State::Ending;
    setShown(m_exerciseControls, state != State::Waiting);
    // The three choices and Juist ? are on screen, and the button enabled, only while the child is
    // choosing.
    setShown(m_choiceControls + QList<QWidget *>{m_check}, state == State::Choosing);
    setShown(m_answerControls, answerShown);
    setShown({m_start}, state == State::Waiting);
    setShown({m_next}, state == State::Answered);
    // Only the line is shown or hidden: a running countdown runs on, unseen.
    setShown(m_countdownLine, m_controller->settings().countdownOn);
    // The panel may be open while an answer is judged: Enter and the
    // countdown reach past it.
    m_settings->setEnabled(m_controller->takesInput());
    // The seconds and their caption are refreshed on every change, also while the countdown line
    // is hidden.
    m_seconds->setCaption(QString::number(m_controller->secondsLeft()));
    m_timeAfter->setCaption(m_controller->secondsCaption());
    showChoice();
    showTally();
    // Last: the question may be answered before it returns.
    if (state == State::Ending && before != State::Ending)
        askAboutTheBestResults();
}

void MainWindow::showExercise()
{
    const QString picturePath = m_controller->picturePath();
    QPixmap pixmap;
    // An empty picture path gets the plain card, sized to the exercise picture's designed box.
    if (picturePath.isEmpty())
        pixmap = plainCard(ExercisePicture.box.size());
    else if (pixmap = platform::loadPicture(picturePath); pixmap.isNull())
        qCWarning(lcVindrel) << "picture" << picturePath << "is missing or unreadable";
    m_exercisePicture->setPixmap(pixmap);
    m_gappedWord->setCaption(m_controller->gappedWord());
    const QStringList choices = m_controller->choices();
    for (int i = 0; i < 3; ++i)
        m_choices[i]->setCaption(choices.value(i));
}

void MainWindow::showChoice()
{
    // Outside Choosing the choice counts as 0, so no label is highlighted. For example, with
    // choice 2 the second label turns dark blue at the chosen size, and the other two are dark red
    // at the normal size.
    const int choice = m_controller->state() == SeriesController::State::Choosing ? m_controller->choice() : 0;
    // Nothing is redrawn when the highlighted choice has not changed since the last call.
    if (choice == m_shownChoice)
        return;
    m_shownChoice = choice;
    for (int group = 1; group <= 3; ++group) {
        design::Label *label = m_choices[group - 1];
        design::setTextColour(label, group == choice ? DarkBlue : DarkRed);
        label->setFont(design::arial(group == choice ? exerciselayout::ChoiceChosenPoints : exerciselayout::ChoiceNormalPoints));
    }
}

void MainWindow::showTally()
{
    const SeriesController::Tally tally = m_controller->tally();
    m_rightCount->setCaption(QString::number(tally.right));
    m_rightCaption->setCaption(tally.rightCaption);
    m_wrongCount->setCaption(QString::number(tally.wrong));
    m_wrongCaption->setCaption(tally.wrongCaption);
    m_score->setCaption(QString::number(tally.score));
    m_scoreWithBonus->setCaption(QString::number(tally.scoreWithBonus));
    m_answered->setCaption(QString::number(tally.answered));
}

void MainWindow::askAboutTheBestResults()
{
    // The question may come from the countdown's timer event: it is asked
    // without waiting, and the answer comes back while the window lives.
    m_services.dialogs->openYesNo(messageParent(), SeriesController::SeriesEndTitle, m_controller->seriesEndQuestion(), m_controller,
                                  [this](bool yes) { m_controller->closeSeries(yes); });
}

void MainWindow::showProblem(const QString &title, const QString &text)
{
    m_services.dialogs->warn(messageParent(), title, text);
}

void MainWindow::setShown(const QList<QWidget *> &controls, bool shown)
{
    for (QWidget *control : controls) {
        // Buttons are enabled as well as shown, and disabled as well as hidden.
        if (qobject_cast<QPushButton *>(control))
            control->setEnabled(shown);
        control->setVisible(shown);
    }
}

void MainWindow::marqueeStep()
{
    m_marquee.tick();
    // The window manager gets the marquee's title at each step, every TitleIntervalMs
    // milliseconds.
    setWindowTitle(m_marquee.titleForWindowManager());
}

void MainWindow::openInformation()
{
    auto *information = new InformationScreen(*m_services.links, m_zoom, this);
    information->showMaximized();
    // The main window hides while the information screen is open.
    hide();
}

void MainWindow::openScores()
{
    // One best-results screen at a time: the end of a series that the
    // countdown brought while it was open brings it forward.
    if (m_scores) {
        // m_scores is a QPointer, so it turns null once the screen is deleted. Only a screen that
        // still exists is brought forward.
        m_scores->raise();
        m_scores->activateWindow();
        return;
    }
    m_scores = new BestResultsScreen(m_installation, m_zoom, this);
    m_scores->showMaximized();
    hide();
}

void MainWindow::openHelp()
{
    // Help windows are not tracked one by one, so several can be open at once. leaveProgram finds
    // them through helpWindows.
    auto *help = new HelpWindow(*m_services.clock, m_installation, m_zoom, this);
    help->show();
}

void MainWindow::openSettings()
{
    const QList<wordlistshelf::Entry> lists = m_shelf.allLists(m_installation);
    // "op maat" draws from the lists as they are now, a list saved a minute ago too.
    if (m_controller->settings().tailored)
        m_controller->setTailored(wordlistshelf::servingLists(lists));
    m_settings->show(lists, m_controller->settings().listPath, m_controller->settings().tailored);
}

void MainWindow::chooseList(const QString &path)
{
    m_controller->setList(path);
    // Remembering the path makes the same list come back at the next start.
    m_listChoice.remember(path);
}

void MainWindow::chooseTailored()
{
    m_controller->setTailored(wordlistshelf::servingLists(m_shelf.allLists(m_installation)));
    m_listChoice.rememberTailored();
}

void MainWindow::chooseDifficulty(ExerciseFile::Difficulty difficulty)
{
    m_controller->setDifficulty(difficulty);
    // Choosing a difficulty drops any remembered list or tailored choice.
    m_listChoice.forget();
}

void MainWindow::setListAside(const QString &message)
{
    // A list that is set aside is also forgotten, so it is not chosen again at the next start.
    m_listChoice.forget();
    m_services.dialogs->warn(messageParent(), ListSetAsideTitle, message);
}

void MainWindow::openMusicPanel()
{
    // The icon stays disabled until the panel's closed signal enables it again, so only one panel
    // can be asked for at a time.
    m_musicChoiceIcon->setEnabled(false);
    m_musicPanel->show();
}

void MainWindow::toggleMusic()
{
    if (m_music)
        m_music->toggleMusic();
}

void MainWindow::leaveProgram()
{
    // The guard is needed because close() below runs closeEvent, which calls leaveProgram again.
    // Without it, leaving would be signalled twice and the calls would recurse.
    if (m_leaving)
        return;
    m_leaving = true;
    // leaving is emitted before the help windows close and the controller stops.
    Q_EMIT leaving();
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
    switch (event->key()) {
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
        // A held key does no more than one press.
        if (!event->isAutoRepeat())
            m_controller->choose(event->key() - Qt::Key_0);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held Enter does nothing at all; what a single one does, the
        // controller says.
        if (!event->isAutoRepeat())
            m_controller->confirm();
        return;
    default:
        break;
    }
    // Every other key goes to QWidget's default handling.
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
    // The frame line is 2 design pixels wide, scaled by the zoom.
    painter.setPen(QPen(FrameLineColour, 2 * area.zoom));
    // The corner is where DesignRight meets DesignBottom, mapped to the zoomed placement.
    const QPoint corner = area.map(QPoint(twips(DesignRight), twips(DesignBottom)));
    // One line runs along the bottom from the area's left edge to the corner, and a second runs
    // from the corner up to the area's top.
    painter.drawLine(area.offset.x(), corner.y(), corner.x(), corner.y());
    painter.drawLine(corner.x(), corner.y(), corner.x(), area.offset.y());
}
