# The sources of the template tables. Those into which the firm saves its own texts say so (`kept = true`): installing
# keeps a program folder's own, and the 2020 edition makes them empty where they are missing.
file(GLOB TEMPLATE_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/templates/*.toml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TEMPLATE_SOURCES})
set(KEPT_TEMPLATES "")
foreach(source ${TEMPLATE_SOURCES})
    file(STRINGS ${source} kept REGEX "^kept = true$")
    if(kept)
        get_filename_component(name ${source} NAME_WE)
        list(APPEND KEPT_TEMPLATES ${name})
    endif()
endforeach()
