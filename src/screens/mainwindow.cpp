#include "screens/mainwindow.h"

#include "audio/musicpanel.h"
#include "audio/musicplayer.h"
#include "exercise/exerciselayout.h"
#include "exercise/settingspanel.h"
#include "help/helpwindow.h"
#include "platform/apppaths.h"
#include "platform/clock.h"
#include "platform/designwidgets.h"
#include "platform/dialogs.h"
#include "platform/logging.h"
#include "platform/picture.h"
#include "platform/twips.h"
#include "scores/bestresultsscreen.h"
#include "screens/goodbyescreen.h"
#include "screens/informationscreen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

using platform::twips;
using platform::twipsRect;

namespace {

using namespace design::colours;

const QColor Yellow(0xFF, 0xFF, 0x00);
const QColor OvalFills[3] = {QColor(0xC0, 0xFF, 0xFF), QColor(0xC0, 0xFF, 0xC0), QColor(0xFF, 0xE0, 0xC0)};
// The frame lines take the window system's title-bar text colour: white in the standard scheme.
const QColor FrameLineColour(0xFF, 0xFF, 0xFF);

constexpr int TitleIntervalMs = 600;

const QString DesignCaption = QStringLiteral("  VINDREL");
const QString InstructionText = QStringLiteral("Welke letter(s) ontbreken er ?");
const QString Instruction2Text = QStringLiteral("Klik op de knop met die letter(s).");
const QString BigPicturePath = QStringLiteral("\\Beeld\\vindrel.gif");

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

// Input the window drops while it is delivered.
class InputDropped : public QObject
{
public:
    InputDropped() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override { return event->isInputEvent(); }
};

} // namespace

MainWindow::MainWindow(const platform::Services &services, Player &player, MusicPlayer *music, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_services(services)
    , m_music(music)
    , m_controller(new SeriesController(services, player, this))
    , m_marquee(DesignCaption)
{
    setObjectName(QStringLiteral("frmVindrel"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(DesignCaption);
    design::setFill(this, Background);
    resize(twips(20715), twips(13365));
    move(twips(240), twips(690));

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

    m_settings = new SettingsPanel(m_controller->settings(), this);
    m_musicPanel = new MusicPanel(m_music, this);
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
    connect(m_musicIcon, &design::Picture::clicked, this, [this] {
        if (m_music)
            m_music->toggleMusic();
    });
    connect(m_musicChoiceIcon, &design::Picture::clicked, this, &MainWindow::openMusicPanel);
    connect(m_musicPanel, &MusicPanel::closed, this, [this] { m_musicChoiceIcon->setEnabled(true); });

    connect(m_settings, &SettingsPanel::lengthChosen, m_controller, &SeriesController::setLength);
    connect(m_settings, &SettingsPanel::soundChosen, m_controller, &SeriesController::setSoundOn);
    connect(m_settings, &SettingsPanel::difficultyChosen, m_controller, &SeriesController::setDifficulty);
    connect(m_settings, &SettingsPanel::countdownChosen, this, [this](bool on) {
        // Only the line is shown or hidden: a running countdown runs on, unseen.
        m_timeBefore->setVisible(on);
        m_seconds->setVisible(on);
        m_timeAfter->setVisible(on);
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
    connect(m_controller, &SeriesController::nextAllowed, this, [this] { setNextVisible(true); });
    connect(m_controller, &SeriesController::tallyChanged, this, &MainWindow::showTally);
    connect(m_controller, &SeriesController::countdownChanged, this, &MainWindow::showCountdown);
    connect(m_controller, &SeriesController::seriesEnded, this, &MainWindow::askAboutTheBestResults);
    connect(m_controller, &SeriesController::bestResultsWanted, this, &MainWindow::openScores);
    connect(m_controller, &SeriesController::problem, this, &MainWindow::showProblem);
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
    m_bigPicture->setPixmap(platform::loadPicture(platform::localPath(platform::applicationFolder(), BigPicturePath)));
    m_controller->load();
}

void MainWindow::showWaiting()
{
    setExerciseVisible(false);
    setAnswerVisible(false);
    setChoicesVisible(false);
    setCheckVisible(false);
    setNextVisible(false);
    resetChoiceHighlight();
    m_start->setEnabled(true);
    m_start->show();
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
    m_start->setEnabled(false);
    m_start->hide();
    setNextVisible(false);
    setAnswerVisible(false);
    setCheckVisible(true);
    setExerciseVisible(true);
    setChoicesVisible(true);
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
    setChoicesVisible(false);
    setCheckVisible(false);
    m_face->copyFrom(right ? *m_happyFace : *m_sadFace);
    m_wholeWord->setCaption(word);
}

void MainWindow::showAnswerFeedback()
{
    setAnswerVisible(true);
    // The sound plays synchronously: what the child pressed or clicked
    // meanwhile waits in the queue and would act on the answer just shown (a
    // second Enter would press "Volgende" before the child saw the answer).
    // It is delivered now, and dropped. Event timestamps cannot serve: the
    // window system stamps them on its own clock.
    const InputDropped dropped;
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

void MainWindow::setCheckVisible(bool visible)
{
    m_check->setEnabled(visible);
    m_check->setVisible(visible);
}

void MainWindow::setNextVisible(bool visible)
{
    m_next->setEnabled(visible);
    m_next->setVisible(visible);
}

void MainWindow::setAnswerVisible(bool visible)
{
    m_face->setVisible(visible);
    m_answerCaption->setVisible(visible);
    m_wholeWord->setVisible(visible);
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
    auto *information = new InformationScreen(this);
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
    auto *help = new HelpWindow(this);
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
    auto *goodbye = new GoodbyeScreen;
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
