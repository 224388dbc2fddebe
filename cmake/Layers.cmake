# One library for each folder of src/, and one test program for each folder of tests/.

# The source of libraries that may have none of their own.
set(ZEPTA_EMPTY_SOURCE ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${ZEPTA_EMPTY_SOURCE} CONTENT "")

# zepta_precompile(<target> <header>...) compiles these and the common headers once, for other targets to reuse.
function(zepta_precompile target)
    add_library(${target} OBJECT ${ZEPTA_EMPTY_SOURCE})
    target_link_libraries(${target} PRIVATE Qt6::Gui)
    target_precompile_headers(${target} PRIVATE ${ARGN}
        <algorithm> <array> <chrono> <functional> <map> <memory> <optional> <span> <vector>
        <QDateTime> <QImage> <QJsonArray> <QJsonDocument> <QJsonObject> <QPainterPath> <QString> <QTransform> <QUrl>)
endfunction()

# Compiles the drawings of a folder in, as :/artwork/<name>.svg.
function(zepta_artwork target folder)
    file(GLOB drawings CONFIGURE_DEPENDS ${folder}/*.svg)
    if(drawings)
        qt_add_resources(${target} ${target}_artwork PREFIX /artwork BASE ${folder} FILES ${drawings})
    endif()
endfunction()

# zepta_layer(<folder> <dependency>...) makes zepta_<last part of the folder> of all sources below the folder.
function(zepta_layer folder)
    cmake_path(GET folder FILENAME name)
    set(target zepta_${name})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|/desktop/webengine/")

    add_library(${target} STATIC ${sources} ${ZEPTA_EMPTY_SOURCE})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC Qt6::Gui ${ARGN})
    target_precompile_headers(${target} REUSE_FROM zepta_headers)
    zepta_artwork(${target} ${folder}/artwork)
endfunction()

# zepta_tests(<folder> <dependency>...) makes <folder>_tests of all sources below the folder.
function(zepta_tests folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE zepta_test_main zepta_support ${ARGN})
    target_precompile_headers(${folder}_tests REUSE_FROM zepta_test_headers)
    zepta_artwork(${folder}_tests ${folder}/artwork)
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES LABELS ${folder} TIMEOUT 300)
endfunction()
