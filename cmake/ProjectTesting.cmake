# add_project_test(<name> SOURCES <files...> LIBS <targets...>)
# Builds one GoogleTest executable from one test file and registers it with
# CTest. Widgets run on Qt's offscreen platform, so tests need no display.
function(add_project_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
        TIMEOUT 600)
endfunction()

# add_program(<executable> <library> <main.cpp>)
# The executable of one program: its main.cpp linked with the program's
# library, placed in build/bin/.
function(add_program exe lib main)
    add_executable(${exe} ${main})
    target_link_libraries(${exe} PRIVATE ${lib})
    set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endfunction()
