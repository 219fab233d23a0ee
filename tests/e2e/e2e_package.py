#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vindrel developers

"""Checks the Debian package as Debian and a parent meet it.

lintian finds no error in it (its warnings and notes are printed); apt can
meet its dependencies here; unpacked with dpkg -x into a throw-away root it
holds every installed file, its desktop entry, software-centre entry and
manual page pass their validators, and the program started from the unpacked
launcher plays one exercise. The launcher finds the application folder
relative to itself, so the unpacked root serves as /usr would.

Run as root (as on CI), the test plays as the ordinary user nobody, for whom
the unpacked installation is read-only as a system-wide one is for every
player: the results must then go to the player's own data folder.
"""

import argparse
import os
import pwd
import subprocess
import sys

from desktop import LARGE_SCREEN, Failure, program_environment, run_test
from e2e_install import check_files, play_one_exercise

LAUNCHER = "games/vindrel"
DESKTOP_ENTRY = "share/applications/vindrel.desktop"
METAINFO = "share/metainfo/example.melbrix.vindrel.metainfo.xml"
INSTALLED_SCORES = "lib/vindrel/Data/vindrel.sco"


def run(what, command, show=True):
    """Runs a checker and fails when it fails; shows what it says, or on
    show=False only what it says on its error output."""
    result = subprocess.run(command, capture_output=True, text=True)
    said = (result.stdout + result.stderr) if show else result.stderr
    print("== %s\n%s" % (what, said.rstrip()))
    if result.returncode != 0:
        raise Failure("%s fails (status %d)" % (what, result.returncode))
    return result


def check_package(deb):
    run("lintian", ["lintian", "--fail-on", "error", "--display-info", "--pedantic", deb])
    run("dependencies", ["apt-get", "install", "--simulate", "--no-install-recommends", os.path.abspath(deb)])


def check_unpacked(prefix):
    check_files(prefix, LAUNCHER)
    run("desktop entry", ["desktop-file-validate", os.path.join(prefix, DESKTOP_ENTRY)])
    run("software-centre entry", ["appstreamcli", "validate", "--no-net", os.path.join(prefix, METAINFO)])
    # "man vindrel" looks in the sections in turn; here only in the unpacked tree.
    page = run("manual page", ["man", "--warnings", "--manpath", os.path.join(prefix, "share/man"), "-P", "cat",
                               "vindrel"], show=False)
    if page.stderr:
        raise Failure("the manual page has faults")
    if "controleer" not in page.stdout:
        raise Failure("the manual page lacks the word-list checker")


def ordinary_player(work, display):
    """The command that runs the program as nobody, whose own folders are
    made ready in work; none when not run as root."""
    if os.geteuid() != 0:
        return ()
    nobody = pwd.getpwnam("nobody")
    os.chmod(work, 0o711)
    env = program_environment(display.name, work)
    for folder in (env["XDG_RUNTIME_DIR"], env["XDG_DATA_HOME"], env["XDG_CONFIG_HOME"]):
        os.makedirs(folder, 0o700, exist_ok=True)
        os.chown(folder, nobody.pw_uid, nobody.pw_gid)
    # A change of user clears the wish to die with the test: setpriv makes it again.
    return ("setpriv", "--reuid=%d" % nobody.pw_uid, "--regid=%d" % nobody.pw_gid, "--clear-groups", "--pdeathsig", "KILL")


def read(path):
    with open(path, "rb") as file:
        return file.read()


def unpack_and_play(deb, work, display):
    check_package(deb)
    root = os.path.join(work, "root")
    subprocess.run(["dpkg", "-x", deb, root], check=True)
    prefix = os.path.join(root, "usr")
    check_unpacked(prefix)
    installed_scores = read(os.path.join(prefix, INSTALLED_SCORES))
    player = ordinary_player(work, display)
    env = play_one_exercise(os.path.join(prefix, os.path.dirname(LAUNCHER)), work, display, player)
    if player:
        if read(os.path.join(prefix, INSTALLED_SCORES)) != installed_scores:
            raise Failure("a player changed the installed score file")
        if not os.path.isfile(os.path.join(env["XDG_DATA_HOME"], "Vindrel", "vindrel.sco")):
            raise Failure("the player has no score file of their own")
    print("package clean, installed files valid, one exercise played from the unpacked launcher"
          + (" by an ordinary user" if player else ""))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--deb", required=True, help="the package, vindrel_<version>_amd64.deb")
    args = parser.parse_args()
    # The main window zooms to its size here, as in the installation test.
    return run_test(lambda work, display: unpack_and_play(args.deb, work, display), screen=LARGE_SCREEN)


if __name__ == "__main__":
    sys.exit(main())
