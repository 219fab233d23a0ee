// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "exercise/seriescontroller.h"

#include "audio/soundeffects.h"
#include "exercise/player.h"
#include "exercise/spellingpoint.h"
#include "platform/clock.h"
#include "platform/installation.h"
#include "platform/logging.h"
#include "platform/random.h"
#include "platform/soundoutput.h"

namespace {

// One tick per second, so each tick takes one second off the countdown.
constexpr int CountdownIntervalMs = 1000;

const QString ExerciseProblemTitle = QStringLiteral("Probleem met de oefeningen");

QString listSetAsideMessage(const QString &name)
{
    // The message always names the easy file, since setAside switches the difficulty to Easy.
    return QStringLiteral("De woordenlijst \"%1\" kan nu niet gebruikt worden. Je oefent met de woorden van \"%2\".")
        .arg(name, ExerciseFile::difficultyName(ExerciseFile::Difficulty::Easy));
}

} // namespace

const QString SeriesController::SeriesEndTitle = QStringLiteral("EINDE VAN DE OEFENING.");

SeriesController::SeriesController(const platform::Services &services, const platform::Installation &installation,
                                   const Player &player, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_applicationFolder(installation.applicationFolder())
    , m_exerciseFolder(installation.exerciseFolder())
    , m_rightSoundFile(installation.applicationFile(QStringLiteral("Geluid/goed.wav")))
    , m_wrongSoundFile(installation.applicationFile(QStringLiteral("Geluid/fout.wav")))
    , m_player(player)
    , m_answerLog(*services.clock, installation.answerLog())
    , m_bestResults(installation.scoreFile())
{
    // The series length text must match the settings from the start; setLength keeps the two in
    // step later.
    m_series.setLengthText(QString::number(m_settings.length));
    m_countdownTimer = m_services.clock->createTimer(this);
    m_countdownTimer->setObjectName(QStringLiteral("tmrTijd"));
    m_countdownTimer->setInterval(CountdownIntervalMs);
    connect(m_countdownTimer, &platform::Timer::timeout, this, &SeriesController::countdownStep);

    m_soundLimit = m_services.clock->createTimer(this);
    m_soundLimit->setInterval(LongestAnswerSoundMs);
    // After LongestAnswerSoundMs the sound is stopped and the series goes on as if it had ended. A
    // sound output that never reports finished cannot hold the series in Sounding.
    connect(m_soundLimit, &platform::Timer::timeout, this, [this] {
        stopSound();
        answerSoundOver();
    });
    // Without a sound output there is no finished signal; check() then goes on without sound.
    if (m_services.sound)
        connect(m_services.sound, &platform::SoundOutput::finished, this, &SeriesController::answerSoundOver);
}

void SeriesController::setState(State state)
{
    m_state = state;
    Q_EMIT stateChanged();
}

void SeriesController::load()
{
    m_countdownTimer->stop();
    // The two answer sounds are loaded here once and reused for every answer.
    m_rightSound = SoundEffects::loadSound(m_rightSoundFile);
    m_wrongSound = SoundEffects::loadSound(m_wrongSoundFile);
    reset();
}

void SeriesController::reset()
{
    // Stopping also stops the limit timer. A finished signal that still arrives is ignored by
    // answerSoundOver, because the state is no longer Sounding.
    if (m_state == State::Sounding)
        stopSound();
    m_series.reset();
    m_series.clearChoice();
    setState(State::Waiting);
}

void SeriesController::start()
{
    // A start only counts while Waiting, so a second click during a series does nothing.
    if (m_state != State::Waiting)
        return;
    m_services.random->reseedFromClock();
    // The order is practice "op maat", then the list, then the file. Each returns false when not
    // chosen or set aside. setAside clears listPath and tailored, so a rejected source falls
    // through to the easy file. When even the file shows no exercise, no countdown starts and the
    // state stays Waiting.
    if (startTailored() || startList() || startExerciseFile())
        startCountdown();
}

bool SeriesController::startExerciseFile()
{
    // next() picks its source by m_list and m_picker, so both must be cleared or an earlier
    // series' source would take over.
    m_list.reset();
    m_picker.reset();
    // m_level names the source in the answer log.
    m_level = ExerciseFile::difficultyName(m_settings.difficulty);
    m_exerciseFile.start(ExerciseFile::pathFor(m_settings.difficulty, m_exerciseFolder), m_services.random->nextUniform());
    // The first exercise uses loadNext, which does not pass over bad lines. A bad start line emits
    // the problem and the series does not start.
    return showExercise(m_exerciseFile.loadNext());
}

// A list that cannot serve is set aside before the series begins: the child
// hears so in a sentence of its own, and plays the easy file instead.
bool SeriesController::startList()
{
    if (m_settings.listPath.isEmpty())
        return false;
    ExerciseList::Read read = ExerciseList::read(m_settings.listPath);
    if (!read.list) {
        qCWarning(lcVindrel, "word list %s: %s; the easy exercise file is played instead", qUtf8Printable(m_settings.listPath),
                  qUtf8Printable(read.problem));
        // setAside emits before the false return, and start() then plays the easy file.
        setAside(listSetAsideMessage(read.name));
        return false;
    }
    m_picker.reset();
    m_list = std::move(read.list);
    m_level = m_list->name();
    m_listOrder.start(int(m_list->exercises().size()), m_services.random->nextUniform());
    // fromLines accepts only lines that parse with a right choice of 1 to 3, so a list exercise
    // always shows.
    showNextListExercise();
    return true;
}

void SeriesController::setAside(const QString &message)
{
    // The settings change for later starts too. The chosen list or practice "op maat" is dropped
    // until the user chooses again.
    m_settings.listPath.clear();
    m_settings.tailored = false;
    m_settings.difficulty = ExerciseFile::Difficulty::Easy;
    Q_EMIT listSetAside(message);
}

// Practice "op maat" draws from every list given that can serve now, with
// what the answer log knows of this child; without any list it is set aside
// as a list that cannot serve is.
bool SeriesController::startTailored()
{
    if (!m_settings.tailored)
        return false;
    // Candidate indexes point into this vector, so it is rebuilt at each start alongside the pool.
    m_tailoredExercises.clear();
    QList<PracticeCandidate> pool;
    for (const QString &path : std::as_const(m_settings.tailoredLists)) {
        const ExerciseList::Read read = ExerciseList::read(path);
        if (!read.list) {
            qCWarning(lcVindrel, "word list %s: %s; practice \"op maat\" passes it over", qUtf8Printable(path),
                      qUtf8Printable(read.problem));
            continue;
        }
        for (const ExerciseList::Entry &line : read.list->exercises()) {
            const QString point = canonicalSpellingPointLabel(line.exercise.spellingPoint);
            // The index is the position the next push_back takes, so a picked candidate leads back
            // to its line and its list's folder. The canonical point label lets the same point
            // match the log's answers.
            pool.append({line.exercise.word, point, read.list->name(), read.list->header().groep, int(m_tailoredExercises.size())});
            m_tailoredExercises.push_back({line.exercise, read.list->folder()});
        }
    }
    // fromLines never gives a list without exercises, so the pool is empty only when no path is
    // given or none can be read.
    if (pool.isEmpty()) {
        qCWarning(lcVindrel, "practice \"op maat\": no word list can serve; the easy exercise file is played instead");
        setAside(QStringLiteral("Oefenen \"%1\" kan nu niet: er is geen woordenlijst. Je oefent met de woorden van \"%2\".")
                     .arg(SeriesSettings::TailoredName, ExerciseFile::difficultyName(ExerciseFile::Difficulty::Easy)));
        return false;
    }
    m_list.reset();
    m_level = SeriesSettings::TailoredName;
    // The mastery is built from the whole log. check() adds each new answer, so later picks in
    // this series see it.
    m_mastery = MasteryModel(m_answerLog.answers());
    m_picker = std::make_unique<PracticePicker>(m_mastery, m_player.name(), pool, *m_services.random,
                                                m_services.clock->currentDateTime());
    return showNextTailoredExercise();
}

bool SeriesController::showNextTailoredExercise()
{
    const std::optional<PracticeCandidate> picked = m_picker->next();
    // When the picker gives nothing for the first exercise, start() goes on to startList() and
    // then to the exercise file of the current difficulty. In next(), nothing ends the series.
    if (!picked)
        return false;
    const TailoredExercise &chosen = m_tailoredExercises.at(picked->index);
    // The picture is looked up beside the list the exercise came from, then in the application
    // folder.
    showExercise(chosen.exercise, exerciselist::findPicture(chosen.exercise.picturePath, chosen.listFolder, m_applicationFolder));
    return true;
}

void SeriesController::showNextListExercise()
{
    const ExerciseLine &exercise = m_list->exercises().at(m_listOrder.next()).exercise;
    showExercise(exercise, exerciselist::findPicture(exercise.picturePath, m_list->folder(), m_applicationFolder));
}

bool SeriesController::showExercise(const ExerciseFile::Loaded &loaded)
{
    // A problem is emitted also when an exercise follows, as when a bad line was passed over.
    if (!loaded.problem.isEmpty())
        Q_EMIT problem(ExerciseProblemTitle, loaded.problem);
    if (!loaded.exercise)
        return false;
    const ExerciseLine &exercise = *loaded.exercise;
    // A file exercise's picture is joined to the application folder directly, without the
    // existence check that lists get.
    showExercise(exercise, platform::localPath(m_applicationFolder, exercise.picturePath));
    return true;
}

void SeriesController::showExercise(const ExerciseLine &exercise, const QString &picturePath)
{
    // Files and lists give only lines whose right group is 1, 2 or 3.
    m_series.setExercise(exercise.word, exercise.rightChoiceNumber().value_or(0));
    // Without clearing, the previous exercise's choice would carry over.
    m_series.clearChoice();
    // One point is logged by one label, however the list writes it.
    m_answerLog.exerciseShown({exercise.word, canonicalSpellingPointLabel(exercise.spellingPoint), exercise.choices, m_level});
    m_picturePath = picturePath;
    m_gappedWord = exercise.gappedWord;
    m_choices = QStringList(std::begin(exercise.choices), std::end(exercise.choices));
    setState(State::Choosing);
}

void SeriesController::choose(int group)
{
    // Clicks outside Choosing, such as during the sound or after time ran out, and groups other
    // than 1 to 3 change nothing.
    if (m_state != State::Choosing || group < 1 || group > 3)
        return;
    m_series.choose(group);
    Q_EMIT stateChanged();
}

void SeriesController::check()
{
    if (m_state != State::Choosing)
        return;
    // The countdown stops first, so no tick can call check() again while the answer is handled.
    m_countdownTimer->stop();

    m_answerRight = m_series.judge();
    // The log is told whether the time had run out. With the countdown off, the seconds stay at 10
    // and this is false.
    const std::optional<AnswerRecord> answer =
        m_answerLog.answerJudged(m_player.name(), m_series.choice(), m_series.secondsLeft() <= 0, m_answerRight);
    // The mastery is updated only in practice "op maat", and only when the log returns a record.
    if (m_picker && answer)
        m_mastery.add(*answer);
    // The face and the counts are there before the sound; the whole word
    // and "Volgende" once it is over.
    setState(State::Sounding);
    if (!m_settings.soundOn || !m_services.sound) {
        // The state is already Sounding, so answerSoundOver goes on at once.
        answerSoundOver();
        return;
    }
    // The limit starts before play, so a sound that never finishes still ends.
    m_soundLimit->start();
    m_services.sound->play(m_answerRight ? m_rightSound : m_wrongSound);
}

void SeriesController::answerSoundOver()
{
    // The finished signal and the limit timer may both fire. Only the first one while Sounding
    // acts.
    if (m_state != State::Sounding)
        return;
    m_soundLimit->stop();

    // The best result is recorded after every answer, with the score so far.
    recordBestResult();
    if (!m_series.countAnswered()) {
        setState(State::Answered);
        return;
    }
    // The bonus comes after the last record, so closeSeries records once more when the best
    // results are to be shown.
    m_series.addBonus(hard());
    setState(State::Ending);
}

void SeriesController::stopSound()
{
    m_soundLimit->stop();
    if (m_services.sound)
        m_services.sound->stop();
}

void SeriesController::closeSeries(bool showBestResults)
{
    if (m_state != State::Ending)
        return;
    if (showBestResults) {
        // This record carries the score with the bonus; m_bestResults.update is given the score
        // without it.
        recordBestResult();
        Q_EMIT bestResultsWanted();
    }
    reset();
}

void SeriesController::stop()
{
    m_countdownTimer->stop();
    // Only the timer and the sound stop; the state is kept as it was.
    if (m_state == State::Sounding)
        stopSound();
}

void SeriesController::recordBestResult()
{
    const BestResult result{m_player.name(), m_series.rightCount(), m_series.wrongCount(), m_series.score()};
    // The result holds the full score; update is given the score without the bonus alongside it.
    const BestResultsUpdater::Outcome outcome = m_bestResults.update(m_series.scoreWithoutBonus(), result);
    if (!outcome.problem.isEmpty())
        Q_EMIT problem(BestResultsUpdater::CannotSaveTitle, outcome.problem);
}

void SeriesController::next()
{
    if (m_state != State::Answered)
        return;
    // m_list and m_picker are set only for the source start() chose, so this picks the same
    // source.
    if (m_list) {
        showNextListExercise();
    } else if (m_picker ? !showNextTailoredExercise() : !showExercise(m_exerciseFile.loadNextPassingOverBadLines())) {
        // No further exercise ends the series at once: back to Waiting, without the Ending state
        // and without a bonus.
        m_countdownTimer->stop();
        reset();
        return;
    }
    startCountdown();
}

void SeriesController::confirm()
{
    // One key serves two steps: going on to the next exercise when possible, otherwise confirming
    // the choice.
    if (canGoOn())
        next();
    else if (canConfirm())
        check();
}

void SeriesController::startCountdown()
{
    if (!m_settings.countdownOn)
        return;
    m_countdownTimer->start();
    // The seconds are set back to 10 and shown for each exercise.
    restartCountdown();
}

void SeriesController::restartCountdown()
{
    m_series.restartCountdown();
    Q_EMIT stateChanged();
}

void SeriesController::countdownStep()
{
    const bool timeUp = m_series.countdownStep();
    // stateChanged fires on every tick so the window shows the new number.
    Q_EMIT stateChanged();
    if (timeUp) {
        m_countdownTimer->stop();
        // The choice made but not confirmed does not count.
        m_series.clearChoice();
        // With the choice cleared, check() counts the answer as wrong.
        check();
    }
}

QString SeriesController::seriesEndQuestion() const
{
    // The lines are broken with CR LF, and the count is the series length text.
    return QStringLiteral("Alle ") + m_series.lengthText() + QStringLiteral(" zinnen werden geprobeerd.\r\n")
        + QStringLiteral("Voor een nieuwe reeks klik je op 'Starten'.\r\n\r\n") + QStringLiteral("Wil je de scores zien ?");
}

void SeriesController::setLength(int length)
{
    m_settings.length = length;
    // The settings and the series length text are changed together, so countAnswered compares
    // against the new length.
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
        m_series.restartCountdown();
    // Turning the countdown off leaves the seconds as they were; either way the window is told.
    Q_EMIT stateChanged();
}

void SeriesController::setDifficulty(ExerciseFile::Difficulty difficulty)
{
    m_settings.difficulty = difficulty;
    // Choosing a difficulty drops a chosen list and practice "op maat".
    m_settings.listPath.clear();
    m_settings.tailored = false;
}

void SeriesController::setList(const QString &path)
{
    m_settings.listPath = path;
    // The difficulty and tailoredLists are kept, for when the list is set aside or cleared.
    m_settings.tailored = false;
}

void SeriesController::setTailored(const QStringList &listPaths)
{
    // The list path is cleared, so startList() cannot take over if practice "op maat" is set
    // aside.
    m_settings.listPath.clear();
    m_settings.tailored = true;
    m_settings.tailoredLists = listPaths;
}

SeriesController::Tally SeriesController::tally() const
{
    // The tally gives the score both without and with the bonus.
    return Tally{m_series.rightCount(), m_series.wrongCount(), m_series.scoreWithoutBonus(), m_series.score(),
                 m_series.answeredCount(), m_series.rightCaption(), m_series.wrongCaption()};
}
