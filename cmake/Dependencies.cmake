# Every outside library. Their Debian packages are listed in scripts/packages.txt.

find_package(Threads REQUIRED)
find_package(Qt5 5.15 REQUIRED COMPONENTS
    Core Gui LinguistTools Multimedia Network PrintSupport Svg Test Widgets Xml)
find_package(Boost REQUIRED)
find_package(CURL REQUIRED)
find_package(LibXml2 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Log4cxx REQUIRED IMPORTED_TARGET liblog4cxx)
pkg_check_modules(cJSON REQUIRED IMPORTED_TARGET libcjson)
pkg_check_modules(RapidJSON REQUIRED IMPORTED_TARGET RapidJSON)
pkg_check_modules(FFmpeg REQUIRED IMPORTED_TARGET libavcodec libavfilter libavformat libavutil libswresample libswscale)
pkg_check_modules(Xcb REQUIRED IMPORTED_TARGET xcb)

if(WATCHDECK_TESTS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
endif()
if(WATCHDECK_BENCHMARKS)
    find_package(benchmark REQUIRED)
endif()
