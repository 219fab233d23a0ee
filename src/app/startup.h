// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

// Runs the program as the command line asks: the game, or the word-list
// checker in a terminal or in a window. Returns the exit status.
int startVindrel(int argc, char *argv[]);
