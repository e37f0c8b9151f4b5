# Run by `cmake --install`: copies PROGRAM_FOLDER beside the programs, and leaves what the user has written.
# The programs match names in any letter case, so a second spelling would hide the first: what is there keeps its own.

function(list_folder result folder mode)
    string(REGEX REPLACE "([[*?])" "[\\1]" pattern "${folder}")
    file(${mode} names RELATIVE "${folder}" "${pattern}/*")
    set(${result} "${names}" PARENT_SCOPE)
endfunction()

function(path_in_any_case result path name)
    string(REPLACE "/" ";" steps "${name}")
    foreach(step IN LISTS steps)
        if(NOT EXISTS "${path}/${step}")
            string(TOLOWER "${step}" wanted)
            list_folder(entries "${path}" GLOB)
            foreach(entry IN LISTS entries)
                string(TOLOWER "${entry}" lower)
                if(lower STREQUAL wanted)
                    set(step "${entry}")
                endif()
            endforeach()
        endif()
        string(APPEND path "/${step}")
    endforeach()
    set(${result} "${path}" PARENT_SCOPE)
endfunction()

get_filename_component(destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
list_folder(shipped "${PROGRAM_FOLDER}" GLOB_RECURSE)
# What a program that was started in the build's own folder has left there.
list(FILTER shipped EXCLUDE REGEX "(^|/)[.]|^(ceg|beall)[.]|^([0-9]+|RTF_DOK)/")

# The firm saves its own default texts into the tables of KEPT_TEMPLATES. Decided before anything is copied: a table's
# files go together.
list(JOIN KEPT_TEMPLATES "|" kept)
set(wanted "")
foreach(name IN LISTS shipped)
    if(kept AND name MATCHES "^(.*/(${kept}))[.]")
        set(table "${CMAKE_MATCH_1}")
        path_in_any_case(dbf "${destination}" "${table}.dbf")
        path_in_any_case(fpt "${destination}" "${table}.fpt")
        if(EXISTS "${dbf}" OR EXISTS "${fpt}")
            message(STATUS "Keeping: ${destination}/${name}")
            continue()
        endif()
    endif()
    list(APPEND wanted "${name}")
endforeach()

foreach(name IN LISTS wanted)
    path_in_any_case(target "${destination}" "${name}")
    message(STATUS "Installing: ${target}")
    get_filename_component(folder "${target}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    # Whole or not at all, so a full disk leaves the old file.
    file(COPY_FILE "${PROGRAM_FOLDER}/${name}" "${folder}/.installing")
    file(RENAME "${folder}/.installing" "${target}")
endforeach()
