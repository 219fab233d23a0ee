#include "shippedexercises.h"

#include "exercise/exerciseline.h"
#include "platform/textfilereader.h"

#include <QFile>

QList<ListWord> readShippedLists(const QString &path)
{
    QList<ListWord> words;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return words;
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        if (line.endsWith(u'\n'))
            line.chop(1);
        if (line.startsWith(u'#') || line.isEmpty())
            continue;
        const QStringList fields = line.split(u'\t');
        if (fields.size() < 4)
            continue;
        words.append(ListWord {fields[0], fields[1].toInt(), fields[2], fields[3]});
    }
    return words;
}

QList<FileLine> readExerciseFile(const QString &path)
{
    QList<FileLine> lines;
    platform::TextFileReader reader;
    if (!reader.open(path))
        return lines;
    for (int number = 1; !reader.atEnd(); ++number) {
        const std::optional<ExerciseLine> exercise = parseExerciseLine(reader.readLine().value_or(QString()));
        if (exercise)
            lines.append(FileLine {number, exercise->word, exercise->spellingPoint});
    }
    return lines;
}
