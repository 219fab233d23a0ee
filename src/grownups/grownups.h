// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

// The grown-ups' program: the Voortgang window (vindrel --voortgang), the
// word-list check in a window (vindrel --controleer without files) and the
// window that makes a word list (vindrel --woordenlijst). The game
// hands those command lines on to it. Returns the exit status.
int startGrownUps(int argc, char *argv[]);
