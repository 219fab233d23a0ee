# Copies the installation's data folders into the application folder.
# A score file that is already there holds real results: it is never replaced.
file(GLOB_RECURSE files RELATIVE "${SOURCE}" "${SOURCE}/*")
foreach(relative IN LISTS files)
    set(target "${DESTINATION}/${relative}")
    if(relative STREQUAL "Data/vindrel.sco" AND EXISTS "${target}")
        continue()
    endif()
    get_filename_component(folder "${target}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${SOURCE}/${relative}" "${target}" ONLY_IF_DIFFERENT)
endforeach()
