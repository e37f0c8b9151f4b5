# add_layer(NAME FOLDER [USES target...]) makes a library of the sources that lie directly in FOLDER.
function(add_layer name folder)
    cmake_parse_arguments(PARSE_ARGV 2 layer "" "" USES)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${layer_USES})
endfunction()

# add_module(LAYER CALL library...) makes a call of platform/modules a shared library, which LAYER loads on demand.
function(add_module layer call)
    string(TOLOWER ${call} source)
    add_library(${call} MODULE platform/modules/${source}.cpp)
    target_link_libraries(${call} PRIVATE Qt6::Core ${ARGN})
    set_target_properties(${call} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${MODULE_FOLDER})
    install(TARGETS ${call} DESTINATION modules)
    add_dependencies(${layer} ${call})
endfunction()
