// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace testsupport {

// How long a test waits for a helper process to get somewhere before it
// counts as hung: on a busy machine a helper's second of work takes many.
inline constexpr int HelperWaitMilliseconds = 120000;

// Makes the process that process.start() begins die with this test, also
// when the test itself is killed (by a watchdog, by ctest's time-out): a
// helper that wrote on after its test had gone once filled the disk. The
// system kills the child when the thread that started it ends; the check of
// the parent closes the gap in which the test died before the child asked.
inline void endWithTheTest(QProcess &process)
{
    const pid_t test = ::getpid();
    process.setChildProcessModifier([test] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != test)
            ::_exit(127);
    });
}

// As endWithTheTest, and no file that the process writes can grow past
// bytes: a write beyond fails as on a full disk (with EFBIG where a full
// disk gives ENOSPC), without the signal that would otherwise end the
// process. Needs no root and no disk of its own.
inline void endWithTheTestOnAFullDisk(QProcess &process, rlim_t bytes)
{
    const pid_t test = ::getpid();
    process.setChildProcessModifier([test, bytes] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != test)
            ::_exit(127);
        ::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit limit{bytes, bytes};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(126);
    });
}

} // namespace testsupport
