// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "grownups/grownups.h"

int main(int argc, char *argv[])
{
    return startGrownUps(argc, argv);
}
