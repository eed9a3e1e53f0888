/*
 * Seeds from the low 32 bits of the millisecond clock; equal seeds repeat the sequence.
 */
#include "platform/random.h"

#include <QDateTime>

ClockRandom::ClockRandom()
    : generator_(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch())) {}
