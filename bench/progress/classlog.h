// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QByteArray>

// The answer log of a class of twelve children after a school year:
// 100,000 answers on the shipped word lists, every point of them, a few every
// school day. Each child has a chance of a right answer per point, from
// nothing right to all right for the child who played last, so that the
// progress window has every kind of bar to show. The same bytes on every run.
QByteArray classYearLog();

constexpr int ClassLogAnswers = 100000;
