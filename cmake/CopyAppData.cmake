# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vindrel developers

cmake_minimum_required(VERSION 3.25)

# Makes the application folder's data folders (Data, Beeld, Geluid) a copy of
# the installation's: what is new or changed is copied, and a file that is no
# longer in the source is removed, so a deleted picture does not live on in
# the build. What lies beside those folders (the executable) is not touched.
# A score file that is already there holds real results: it is never replaced
# or removed, nor are its backup and lock beside it.
set(score_file "Data/vindrel.sco")

file(GLOB_RECURSE files RELATIVE "${SOURCE}" "${SOURCE}/*")
foreach(relative IN LISTS files)
    set(target "${DESTINATION}/${relative}")
    if(relative STREQUAL score_file AND EXISTS "${target}")
        continue()
    endif()
    get_filename_component(folder "${target}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${SOURCE}/${relative}" "${target}" ONLY_IF_DIFFERENT)
endforeach()

file(GLOB folders LIST_DIRECTORIES true RELATIVE "${SOURCE}" "${SOURCE}/*")
foreach(folder IN LISTS folders)
    if(NOT IS_DIRECTORY "${SOURCE}/${folder}")
        continue()
    endif()
    file(GLOB_RECURSE copies RELATIVE "${DESTINATION}" "${DESTINATION}/${folder}/*")
    foreach(relative IN LISTS copies)
        string(FIND "${relative}" "${score_file}" at)
        if(NOT relative IN_LIST files AND NOT at EQUAL 0)
            file(REMOVE "${DESTINATION}/${relative}")
        endif()
    endforeach()
endforeach()
