/*
 * Answers questions from an xorshift32 generator started from a seed, so replaying the same seed
 * gives the same run of Yes, No, Cancel or to-all answers.
 */
#include "TFuzzInteraction.h"

TFuzzInteraction::TFuzzInteraction(quint32 seed)
{
    reseed(seed);
}

void TFuzzInteraction::reseed(quint32 seed)
{
    // The multiplication spreads neighbouring seeds far apart before the first shift.
    m_state = seed * 2654435761u + 1;
}

quint32 TFuzzInteraction::next()
{
    // xorshift32: never stuck at zero, since the state never becomes zero.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    // Drops the low eight bits, giving a value below 2^24.
    return m_state >> 8;
}

bool TFuzzInteraction::confirm(const QString &)
{
    return next() % 2 == 0;
}

TUserInteraction::Answer TFuzzInteraction::confirmCancel(const QString &)
{
    static constexpr Answer answers[] = {Answer::Yes, Answer::No, Answer::Cancel};
    return answers[next() % 3];
}

TUserInteraction::Answer TFuzzInteraction::confirmMany(const QString &)
{
    static constexpr Answer answers[] = {Answer::Yes, Answer::No, Answer::YesToAll, Answer::NoToAll};
    return answers[next() % 4];
}
