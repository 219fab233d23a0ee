# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vindrel developers

"""The end-to-end tests drive the program with the tools' virtual desktop
(tools/virtualdesktop.py), which tools/screenshots.py uses too."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))

from virtualdesktop import *  # noqa: E402,F401,F403
