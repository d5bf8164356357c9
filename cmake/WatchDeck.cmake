# How libraries, tests and benchmarks are declared.

# Adds every folder directly below the given ones that has a CMakeLists.txt.
function(watchdeck_add_folders)
    foreach(parent ${ARGN})
        file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
        foreach(list ${lists})
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

# Precompiled headers are built once and shared by all targets.
function(watchdeck_precompiled_headers name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LIBRARIES" ${ARGN})
    file(CONFIGURE OUTPUT pch/${name}.cpp CONTENT "")
    add_library(pch_${name} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/pch/${name}.cpp)
    target_link_libraries(pch_${name} PRIVATE ${ARG_LIBRARIES})
    target_precompile_headers(pch_${name} PRIVATE ${ARG_HEADERS})
endfunction()

set(standard_headers <algorithm> <atomic> <chrono> <condition_variable> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <set> <string> <thread> <unordered_map> <vector>)
set(qt_headers <QAbstractItemModel> <QAction> <QApplication> <QBoxLayout> <QDateTime> <QDialog> <QDir> <QFrame>
    <QLabel> <QLineEdit> <QMenu> <QMouseEvent> <QPainter> <QPointer> <QPushButton> <QStandardItemModel> <QTimer>
    <QToolButton> <QTreeView>)
watchdeck_precompiled_headers(std HEADERS ${standard_headers})
watchdeck_precompiled_headers(qt HEADERS ${standard_headers} ${qt_headers} LIBRARIES Qt5::Widgets)
if(WATCHDECK_TESTS)
    watchdeck_precompiled_headers(test HEADERS ${standard_headers} ${qt_headers} <gmock/gmock.h>
        LIBRARIES Qt5::Widgets GTest::gmock)
endif()

# The sources, headers and forms below the current folder, without the sub-folders and files that follow.
function(watchdeck_sources out)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h *.ui)
    foreach(excluded ${ARGN})
        list(FILTER sources EXCLUDE REGEX "^${excluded}(/|$)")
    endforeach()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# By itself CMake runs moc and uic again when a source changes, but not when one is added.
function(watchdeck_autogen_follows_sources name)
    set(list ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.txt)
    file(CONFIGURE OUTPUT ${list} CONTENT "${ARGN}")
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    if(${list} IS_NEWER_THAN ${stamp})
        file(REMOVE ${stamp})
    endif()
endfunction()

# watchdeck_library(<name> [STATIC | INTERFACE] [QT] [LAYER_OF library [SHARING headers...]] [EXCLUDE paths...]
#                   [PUBLIC libraries...] [PRIVATE libraries...])
#
# Makes the current folder a library, shared unless told otherwise. QT turns on moc, uic and Qt Widgets.
# Its headers are included as <Folder/Header.h>. The include path leads to this one folder only, so an include of a
# library that is not linked does not compile.
#
# LAYER_OF makes the folder one layer of the library of the folder above, included as <Library/Folder/Header.h>.
# SHARING names headers of that library's own folder which the layer may include too. A layer links the layers
# below it, so an include that points upwards does not compile.
function(watchdeck_library name)
    cmake_parse_arguments(ARG "STATIC;INTERFACE;QT" "LAYER_OF" "SHARING;EXCLUDE;PUBLIC;PRIVATE" ${ARGN})

    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(include_root ${PROJECT_BINARY_DIR}/include/${name})
    if(ARG_LAYER_OF)
        cmake_path(GET CMAKE_CURRENT_SOURCE_DIR PARENT_PATH library_folder)
        if(IS_SYMLINK ${include_root}/${ARG_LAYER_OF})
            # Left by a build from before the library was split into layers; it leads into the sources.
            file(REMOVE ${include_root}/${ARG_LAYER_OF})
        endif()
        file(MAKE_DIRECTORY ${include_root}/${ARG_LAYER_OF})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${ARG_LAYER_OF}/${folder} SYMBOLIC)
        foreach(header ${ARG_SHARING})
            file(CREATE_LINK ${library_folder}/${header} ${include_root}/${ARG_LAYER_OF}/${header} SYMBOLIC)
        endforeach()
    else()
        file(MAKE_DIRECTORY ${include_root})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${folder} SYMBOLIC)
    endif()

    watchdeck_sources(sources ${ARG_EXCLUDE})
    if(ARG_INTERFACE)
        add_library(${name} INTERFACE ${sources})
        target_include_directories(${name} INTERFACE ${include_root})
        target_link_libraries(${name} INTERFACE ${ARG_PUBLIC})
        return()
    elseif(ARG_STATIC)
        add_library(${name} STATIC ${sources})
    else()
        add_library(${name} SHARED ${sources})
        set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
        install(TARGETS ${name} LIBRARY DESTINATION lib)
    endif()
    target_include_directories(${name} PUBLIC ${include_root})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})

    if(ARG_QT)
        # Forms get rules of their own rather than going through uic's automatic pass: that one regenerates a
        # form's header where Ninja does not see it, so the other sources that include it are rebuilt only by the
        # build after next.
        set(forms ${sources})
        list(FILTER forms INCLUDE REGEX "\\.ui$")
        if(forms)
            qt5_wrap_ui(form_headers ${forms})
            target_sources(${name} PRIVATE ${form_headers})
            target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
        endif()
        set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
        watchdeck_autogen_follows_sources(${name} ${sources})
        target_link_libraries(${name} PUBLIC Qt5::Widgets)
        target_precompile_headers(${name} REUSE_FROM pch_qt)
    else()
        target_precompile_headers(${name} REUSE_FROM pch_std)
    endif()
endfunction()

function(watchdeck_test_program name directory)
    cmake_parse_arguments(ARG "" "" "EXCLUDE;LIBRARIES" ${ARGN})
    watchdeck_sources(sources ${ARG_EXCLUDE})
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES
        AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${directory})
    watchdeck_autogen_follows_sources(${name} ${sources})
    target_link_libraries(${name} PRIVATE TestSupport ${ARG_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM pch_test)
endfunction()

# watchdeck_tests(<name> [TIMEOUT seconds] [EXCLUDE paths...] [LIBRARIES libraries...])
#
# Makes the current folder one test program. CTest runs each case in a process of its own, with fresh singletons,
# and then all of them in one process in an order that changes with every run (<name>.InOneShuffledProcess), which
# shows a test that leans on what another left behind. The order's seed is in the output, for --gtest_random_seed.
function(watchdeck_tests name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    watchdeck_test_program(${name} tests/bin ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE TestMain)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    add_test(NAME ${name}.InOneShuffledProcess COMMAND ${name} --gtest_shuffle --gtest_random_seed=0)
    set_tests_properties(${name}.InOneShuffledProcess PROPERTIES TIMEOUT 3600 LABELS OneProcess)
endfunction()

# watchdeck_benchmark(<name> [EXCLUDE paths...] [LIBRARIES libraries...])
#
# Makes the current folder one benchmark program, which brings its own main(). It is named after its folder, as
# <folder>_bench, which is how scripts/bench finds the one that it is asked for.
function(watchdeck_benchmark name)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    if(NOT name STREQUAL "${folder}_bench")
        message(FATAL_ERROR "The benchmark in bench/${folder} must be named ${folder}_bench, not ${name}")
    endif()
    watchdeck_test_program(${name} bench/bin ${ARGN})
    target_link_libraries(${name} PRIVATE benchmark::benchmark)
endfunction()
