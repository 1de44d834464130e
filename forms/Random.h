#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace forms {

// The program's one uniform generator. x > 0: the next number in [0, 1);
// x == 0: the most recently returned number again. Never seeded, so every start
// gives the same sequence.
float rnd(float x);

// Tests: numbers to return instead of the generator's, one per draw with x != 0.
// An empty function restores the generator (and its start state).
void setRndSource(std::function<float()> next);
void resetRnd();

// Seconds of the current time of day, 0..59, read anew at every call.
int sec();
void setSecondsSource(std::function<int()> source);

// Sleeps until the clock's next second, at most about a second, and tells whether the
// seconds have moved on from `from`. A clock set by the tests is read once, at once.
bool waitForNextSecond(int from);

// Today's date, replaceable for tests, and its "D mmm yyyy" text in English.
QDate today();
void setTodaySource(std::function<QDate()> source);
QString dateText(const QDate& date);

} // namespace forms
