// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "exercise/seriescontroller.h"

#include "audio/soundeffects.h"
#include "platform/apppaths.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/soundoutput.h"
#include "exercise/player.h"

namespace {

constexpr int CountdownIntervalMs = 1000;

const QString SeriesEndTitle = QStringLiteral("EINDE VAN DE OEFENING.");
const QString ExerciseProblemTitle = QStringLiteral("Probleem met de oefeningen");

QString seriesEndQuestion(const QString &lengthText)
{
    return QStringLiteral("Alle ") + lengthText + QStringLiteral(" zinnen werden geprobeerd.\r\n")
        + QStringLiteral("Voor een nieuwe reeks klik je op 'Starten'.\r\n\r\n") + QStringLiteral("Wil je de scores zien ?");
}

} // namespace

SeriesController::SeriesController(const platform::Services &services, const Player &player, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_player(player)
    , m_answerLog(*services.clock)
{
    m_series.setLengthText(QString::number(m_settings.length));
    m_countdownTimer = m_services.clock->createTimer(this);
    m_countdownTimer->setObjectName(QStringLiteral("tmrTijd"));
    m_countdownTimer->setInterval(CountdownIntervalMs);
    connect(m_countdownTimer, &platform::Timer::timeout, this, &SeriesController::countdownStep);
}

void SeriesController::load()
{
    m_countdownTimer->stop();
    m_rightSound = SoundEffects::loadSound(QStringLiteral("goed.wav"));
    m_wrongSound = SoundEffects::loadSound(QStringLiteral("fout.wav"));
    reset();
}

void SeriesController::reset()
{
    m_series.reset();
    m_state = State::Waiting;
    Q_EMIT tallyChanged(tally());
    restartCountdown();
    Q_EMIT seriesReset();
}

void SeriesController::start()
{
    if (m_state != State::Waiting)
        return;
    m_services.random->reseedFromClock();
    const double draw = m_services.random->nextUniform();
    m_exerciseFile.start(ExerciseFile::pathFor(m_settings.difficulty, platform::currentFolder()), draw);
    m_series.clearChoice();
    if (!showExercise(m_exerciseFile.loadNext()))
        return;
    startCountdown();
}

bool SeriesController::showExercise(const ExerciseFile::Loaded &loaded)
{
    if (!loaded.problem.isEmpty())
        Q_EMIT problem(ExerciseProblemTitle, loaded.problem);
    if (!loaded.exercise)
        return false;
    const ExerciseLine &exercise = *loaded.exercise;
    m_series.setExercise(exercise.word, exercise.rightChoice);
    m_answerLog.exerciseShown(exercise, hard());
    m_state = State::Choosing;
    Q_EMIT exerciseReady(platform::localPath(platform::applicationFolder(), exercise.picturePath), exercise.gappedWord,
                         QStringList(std::begin(exercise.choices), std::end(exercise.choices)));
    return true;
}

void SeriesController::choose(int group)
{
    if (m_state != State::Choosing || group < 1 || group > 3)
        return;
    m_series.choose(group);
    Q_EMIT choiceChanged(group);
}

void SeriesController::check()
{
    if (m_state != State::Choosing)
        return;
    m_countdownTimer->stop();
    m_state = State::Answered;

    const bool right = m_series.judge();
    m_answerLog.answerJudged(m_player.name(), m_series.choice(), m_series.secondsLeft() <= 0, right);
    Q_EMIT answered(right, m_series.word());
    Q_EMIT tallyChanged(tally());
    if (m_settings.soundOn && m_services.sound)
        m_services.sound->playWave(right ? m_rightSound : m_wrongSound);
    Q_EMIT answerSoundOver();

    recordBestResult();

    const bool lastOfSeries = m_series.countAnswered();
    Q_EMIT tallyChanged(tally());
    if (!lastOfSeries) {
        Q_EMIT nextAllowed();
        return;
    }

    m_series.addBonus(hard());
    Q_EMIT tallyChanged(tally());
    m_state = State::Ending;
    Q_EMIT seriesEnded(SeriesEndTitle, seriesEndQuestion(m_series.lengthText()));
}

void SeriesController::closeSeries(bool showBestResults)
{
    if (m_state != State::Ending)
        return;
    if (showBestResults) {
        recordBestResult();
        Q_EMIT bestResultsWanted();
    }
    reset();
}

void SeriesController::stop()
{
    m_countdownTimer->stop();
}

void SeriesController::recordBestResult()
{
    const BestResult result{m_player.name(), m_series.rightCount(), m_series.wrongCount(), m_series.score()};
    const BestResultsUpdater::Outcome outcome = m_bestResults.update(m_series.scoreWithoutBonus(), result);
    if (!outcome.problem.isEmpty())
        Q_EMIT problem(BestResultsUpdater::CannotSaveTitle, outcome.problem);
}

void SeriesController::next()
{
    if (m_state != State::Answered)
        return;
    m_series.clearChoice();
    if (!showExercise(m_exerciseFile.loadNextPassingOverBadLines())) {
        m_countdownTimer->stop();
        reset();
        return;
    }
    startCountdown();
}

void SeriesController::startCountdown()
{
    if (!m_settings.countdownOn)
        return;
    m_countdownTimer->start();
    restartCountdown();
}

void SeriesController::restartCountdown()
{
    m_series.restartCountdown();
    Q_EMIT countdownChanged(m_series.secondsLeft(), m_series.secondsCaption());
}

void SeriesController::countdownStep()
{
    const bool timeUp = m_series.countdownStep();
    Q_EMIT countdownChanged(m_series.secondsLeft(), m_series.secondsCaption());
    if (timeUp) {
        m_countdownTimer->stop();
        // The choice made but not confirmed does not count.
        m_series.clearChoice();
        check();
    }
}

void SeriesController::setLength(int length)
{
    m_settings.length = length;
    m_series.setLengthText(QString::number(length));
}

void SeriesController::setSoundOn(bool on)
{
    m_settings.soundOn = on;
}

void SeriesController::setCountdownOn(bool on)
{
    // A running countdown runs on; switched on, it shows 10 again.
    m_settings.countdownOn = on;
    if (on)
        restartCountdown();
}

void SeriesController::setDifficulty(ExerciseFile::Difficulty difficulty)
{
    m_settings.difficulty = difficulty;
}

SeriesController::Tally SeriesController::tally() const
{
    return Tally{m_series.rightCount(), m_series.wrongCount(), m_series.scoreWithoutBonus(), m_series.score(),
                 m_series.answeredCount(), m_series.rightCaption(), m_series.wrongCaption()};
}
