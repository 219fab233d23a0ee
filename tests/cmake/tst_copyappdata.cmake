# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vindrel developers

cmake_minimum_required(VERSION 3.25)

# The application folder's data follows data/ (cmake/CopyAppData.cmake, run
# by every build): a rebuild after files were changed, added and deleted in
# the source leaves exactly the source's files, except the score file with
# its backup and lock, which hold a child's results.
#   cmake -DCOPY_SCRIPT=<CopyAppData.cmake> -DWORK=<empty folder> -P tst_copyappdata.cmake

function(write path text)
    file(WRITE "${path}" "${text}")
endfunction()

function(expect_file path text)
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "${path} is missing")
    endif()
    file(READ "${path}" actual)
    if(NOT actual STREQUAL text)
        message(FATAL_ERROR "${path} holds \"${actual}\", not \"${text}\"")
    endif()
endfunction()

function(expect_gone path)
    if(EXISTS "${path}")
        message(FATAL_ERROR "${path} was deleted from the source but stays in the application folder")
    endif()
endfunction()

function(copy_data)
    execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE=${source} -DDESTINATION=${app} -P "${COPY_SCRIPT}"
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "CopyAppData.cmake failed: ${status}")
    endif()
endfunction()

set(source "${WORK}/data")
set(app "${WORK}/app")
file(REMOVE_RECURSE "${WORK}")

write("${source}/Data/vindrel.txt" "exercises")
write("${source}/Data/vindrel.sco" "fresh table")
write("${source}/Beeld/aap.gif" "monkey")
write("${source}/Beeld/dieren/beer.gif" "bear")
write("${source}/Geluid/goed.wav" "good")
copy_data()
expect_file("${app}/Data/vindrel.sco" "fresh table")
expect_file("${app}/Beeld/dieren/beer.gif" "bear")

# Between two builds: the program played (its score file, backup and lock),
# the executable was built, and the source changed.
write("${app}/Data/vindrel.sco" "results")
write("${app}/Data/vindrel.sco.bak" "earlier results")
write("${app}/Data/vindrel.sco.lock" "12345")
write("${app}/vindrel" "executable")
write("${source}/Data/vindrel.txt" "new exercises")
write("${source}/Data/vindrel.sco" "another fresh table")
write("${source}/Beeld/appel.gif" "apple")
file(REMOVE "${source}/Beeld/aap.gif" "${source}/Beeld/dieren/beer.gif" "${source}/Geluid/goed.wav")
copy_data()

expect_file("${app}/Data/vindrel.txt" "new exercises")
expect_file("${app}/Beeld/appel.gif" "apple")
expect_gone("${app}/Beeld/aap.gif")
expect_gone("${app}/Beeld/dieren/beer.gif")
expect_gone("${app}/Geluid/goed.wav")
expect_file("${app}/Data/vindrel.sco" "results")
expect_file("${app}/Data/vindrel.sco.bak" "earlier results")
expect_file("${app}/Data/vindrel.sco.lock" "12345")
expect_file("${app}/vindrel" "executable")
