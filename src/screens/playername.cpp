/*
 * Holds the global player name and maps an empty answer to the player's default name.
 */
#include "screens/playername.h"

#include "scores/player.h"

QString PlayerName;

QString playerNameFromAnswer(const QString &answer)
{
    return answer.isEmpty() ? Player::defaultName() : answer;
}
