// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "app/startup.h"

int main(int argc, char *argv[])
{
    return startVindrel(argc, argv);
}
