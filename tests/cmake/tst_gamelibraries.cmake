# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vindrel developers

cmake_minimum_required(VERSION 3.25)

# The libraries the game loads as it starts (ldd) hold up its first window:
# none may be a sound library (the sound plugin brings SDL2_mixer when the
# first sound is due), nor Qt Charts or Qt OpenGL, which no window of the
# program needs.
#   cmake -DPROGRAM=<the game> -P tst_gamelibraries.cmake

execute_process(COMMAND ldd "${PROGRAM}" OUTPUT_VARIABLE libraries ERROR_VARIABLE problem RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "ldd ${PROGRAM} fails: ${problem}")
endif()
string(REGEX MATCHALL "[^\n\t ]*(SDL|Qt6Charts|Qt6OpenGL)[^\n\t ]*" unwanted "${libraries}")
if(unwanted)
    list(REMOVE_DUPLICATES unwanted)
    message(FATAL_ERROR "the game loads ${unwanted} as it starts")
endif()
