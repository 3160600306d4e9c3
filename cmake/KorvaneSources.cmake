# The system is built in layers, each a static library that the plug-in, the tests, the
# benchmarks and the fuzzers link alike:
#
#   korvane_juce_base  the JUCE modules without any GUI (core, events, data structures, audio
#                      basics, MIDI devices, audio formats)
#   korvane_core       device link, parameters, libraries (source/core, parameters, library):
#                      sees only the base modules' headers, so a GUI include there does not build
#   korvane_juce_gui   the GUI modules (graphics, GUI basics and extras)
#   korvane_juce_processors  the audio processor and audio utility modules
#   korvane_ui         shell bases, TKX kit, widgets, sequencer, look-and-feels (source/ui)
#   korvane_tabs       the device tabs and the table of tab factories (source/tabs)
#   KORVANEplugin      what ties them: the processor (the host's entry) and the editor window
#                      (source/plugin)
#
# Every JUCE module is compiled exactly once, in one of the two module libraries. New source
# files need no edit here: each folder's files are globbed into their layer.

set(KORVANE_JUCE_BASE_MODULES
    juce_core juce_events juce_data_structures juce_audio_basics juce_audio_devices juce_audio_formats)
set(KORVANE_JUCE_GUI_MODULES juce_graphics juce_gui_basics juce_gui_extra)
set(KORVANE_JUCE_PROCESSOR_MODULES juce_audio_processors juce_audio_utils)
set(KORVANE_JUCE_MODULES ${KORVANE_JUCE_BASE_MODULES} ${KORVANE_JUCE_GUI_MODULES} ${KORVANE_JUCE_PROCESSOR_MODULES})

get_target_property(KORVANE_JUCE_MODULE_PATH juce::juce_core INTERFACE_JUCE_MODULE_PATH)

# The settings every JUCE module and every file of ours is compiled with.
set(KORVANE_JUCE_SETTINGS
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=1
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_MODAL_LOOPS_PERMITTED=1
    JUCE_STRICT_REFCOUNTEDPOINTER=1)

# Adds the modules' own sources to the target (not those of the modules they depend on, which
# live in a library of their own), with their definitions and their non-module libraries.
function(korvane_compile_juce_modules target)
    foreach(module IN LISTS ARGN)
        get_target_property(sources juce::${module} INTERFACE_SOURCES)
        list(FILTER sources INCLUDE REGEX "\\.(c|cpp)$")
        target_sources(${target} PRIVATE ${sources})

        get_target_property(definitions juce::${module} INTERFACE_COMPILE_DEFINITIONS)
        target_compile_definitions(${target} PUBLIC ${definitions})

        get_target_property(libraries juce::${module} INTERFACE_LINK_LIBRARIES)
        foreach(library IN LISTS libraries)
            string(REGEX REPLACE "^juce::" "" bare "${library}")
            if(library AND NOT bare IN_LIST KORVANE_JUCE_MODULES)
                target_link_libraries(${target} PUBLIC ${library})
            endif()
        endforeach()
    endforeach()
    target_compile_definitions(${target} PUBLIC ${KORVANE_JUCE_SETTINGS})
    target_link_libraries(${target} PRIVATE juce::juce_recommended_config_flags)
    # JUCE's own sources, compiled as upstream wrote them.
    target_compile_options(${target} PRIVATE -w)
    # The sanitizers look for faults in our code: the framework is compiled without them and without
    # coverage counters (our calls into it are still checked, its allocations still guarded), in
    # well under half the time its instrumented copy took.
    if(KORVANE_SANITIZE STREQUAL "address")
        target_compile_options(${target} PRIVATE -fno-sanitize=all)
    endif()
    # Nothing of the framework is checked in the checked build, but every test paints and lays out
    # through it: its optimised copy makes the suite's time that of our own checked code.
    target_compile_options(${target} PRIVATE $<$<CONFIG:Checked>:-O2>)
endfunction()

# --- the JUCE modules ---------------------------------------------------------------------------
add_library(korvane_juce_base STATIC)
korvane_compile_juce_modules(korvane_juce_base ${KORVANE_JUCE_BASE_MODULES})
target_include_directories(korvane_juce_base PRIVATE ${KORVANE_JUCE_MODULE_PATH})
target_link_libraries(korvane_juce_base PUBLIC juce::pkgconfig_JUCE_CURL_LINUX_DEPS PkgConfig::KORVANE_SYSTEM_LIBS)

# What core may include: the base modules and nothing else.
set(KORVANE_CORE_INCLUDE_DIR ${CMAKE_BINARY_DIR}/korvane-core-includes)
file(MAKE_DIRECTORY ${KORVANE_CORE_INCLUDE_DIR})
foreach(module IN LISTS KORVANE_JUCE_BASE_MODULES)
    if(NOT EXISTS ${KORVANE_CORE_INCLUDE_DIR}/${module})
        file(CREATE_LINK ${KORVANE_JUCE_MODULE_PATH}/${module} ${KORVANE_CORE_INCLUDE_DIR}/${module} SYMBOLIC)
    endif()
endforeach()
target_include_directories(korvane_juce_base INTERFACE ${KORVANE_CORE_INCLUDE_DIR})

add_library(korvane_juce_gui STATIC)
korvane_compile_juce_modules(korvane_juce_gui ${KORVANE_JUCE_GUI_MODULES})
target_include_directories(korvane_juce_gui PUBLIC ${KORVANE_JUCE_MODULE_PATH})
target_link_libraries(korvane_juce_gui PUBLIC korvane_juce_base)

# The processor modules apart from the GUI ones.
add_library(korvane_juce_processors STATIC)
korvane_compile_juce_modules(korvane_juce_processors ${KORVANE_JUCE_PROCESSOR_MODULES})
target_link_libraries(korvane_juce_processors PUBLIC korvane_juce_gui)

# What a bare host (the VST3 host test, the host benchmark) needs beside those: the processor module
# again, with the VST3 hosting the plug-in has no use for, over the same GUI library. Built only
# for the targets that link it.
add_library(korvane_vst3_hosting OBJECT EXCLUDE_FROM_ALL)
korvane_compile_juce_modules(korvane_vst3_hosting juce_audio_processors)
target_compile_definitions(korvane_vst3_hosting PUBLIC JUCE_PLUGINHOST_VST3=1)
target_link_libraries(korvane_vst3_hosting PUBLIC korvane_juce_gui)

# --- our layers ---------------------------------------------------------------------------------
macro(korvane_glob out)
    file(GLOB_RECURSE ${out} CONFIGURE_DEPENDS ${ARGN})
endmacro()

# Each layer is its folders, whole: a file belongs to the layer of the folder it sits in.
korvane_glob(KORVANE_CORE_SOURCES
    ${CMAKE_SOURCE_DIR}/source/core/*.cpp ${CMAKE_SOURCE_DIR}/source/parameters/*.cpp ${CMAKE_SOURCE_DIR}/source/library/*.cpp)
korvane_glob(KORVANE_UI_SOURCES ${CMAKE_SOURCE_DIR}/source/ui/*.cpp)
korvane_glob(KORVANE_TABS_SOURCES ${CMAKE_SOURCE_DIR}/source/tabs/*.cpp)
korvane_glob(KORVANE_PLUGIN_SOURCES ${CMAKE_SOURCE_DIR}/source/plugin/*.cpp)

set(KORVANE_OWN_SOURCES ${KORVANE_CORE_SOURCES} ${KORVANE_UI_SOURCES} ${KORVANE_TABS_SOURCES} ${KORVANE_PLUGIN_SOURCES})
# Our own sources get the full warning set. A constructor's parameters are named like the members
# they set, as across the framework: gcc's -Wshadow, unlike clang's, reports each of those, so gcc
# is asked only about locals that hide locals.
set(korvane_shadow -Wshadow)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(korvane_shadow -Wshadow=local)
endif()
# The checked build is the test command's: there a warning fails the build, so that the code stays
# free of them (a user's build with another compiler still builds).
set(KORVANE_WERROR $<$<CONFIG:Checked>:-Werror>)
set_source_files_properties(${KORVANE_OWN_SOURCES} PROPERTIES COMPILE_OPTIONS "-Wall;-Wextra;${korvane_shadow};-Wno-unused-parameter;${KORVANE_WERROR}")

add_library(korvane_core STATIC ${KORVANE_CORE_SOURCES})
target_include_directories(korvane_core PUBLIC ${CMAKE_SOURCE_DIR}/source)
target_link_libraries(korvane_core PUBLIC korvane_juce_base PRIVATE juce::juce_recommended_config_flags)

add_library(korvane_ui STATIC ${KORVANE_UI_SOURCES})
target_link_libraries(korvane_ui PUBLIC korvane_core korvane_juce_processors PRIVATE juce::juce_recommended_config_flags)

add_library(korvane_tabs STATIC ${KORVANE_TABS_SOURCES})
target_link_libraries(korvane_tabs PUBLIC korvane_ui PRIVATE juce::juce_recommended_config_flags)

# The fuzz targets steer by the coverage of our own code: the libraries they link count it.
if(KORVANE_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    foreach(layer IN ITEMS korvane_core korvane_ui korvane_tabs)
        target_compile_options(${layer} PRIVATE -fsanitize=fuzzer-no-link)
    endforeach()
endif()

# The JUCE module headers are most of what every one of our files compiles, so each layer parses
# them once, into a precompiled header. The tabs are compiled with the UI layer's very flags and
# share its header; the plug-in (whose plug-in defines differ) and the tests build their own.
set(KORVANE_CORE_PCH_HEADERS
    <juce_core/juce_core.h> <juce_events/juce_events.h> <juce_data_structures/juce_data_structures.h>
    <juce_audio_basics/juce_audio_basics.h>)
set(KORVANE_GUI_PCH_HEADERS ${KORVANE_CORE_PCH_HEADERS} <juce_graphics/juce_graphics.h> <juce_gui_basics/juce_gui_basics.h>)
# The tests and benchmarks drive the processor and the window: every module they see, and
# GoogleTest. Only the framework's headers: each of our own is still parsed where it is included,
# so a file that does not include one of ours that it uses does not build.
set(KORVANE_TEST_PCH_HEADERS ${KORVANE_GUI_PCH_HEADERS}
    <juce_audio_devices/juce_audio_devices.h> <juce_audio_formats/juce_audio_formats.h>
    <juce_audio_processors/juce_audio_processors.h> <juce_audio_utils/juce_audio_utils.h>
    <juce_gui_extra/juce_gui_extra.h> <gtest/gtest.h>)
target_precompile_headers(korvane_core PRIVATE ${KORVANE_CORE_PCH_HEADERS})
target_precompile_headers(korvane_ui PRIVATE ${KORVANE_GUI_PCH_HEADERS})
target_precompile_headers(korvane_tabs REUSE_FROM korvane_ui)

if(EXISTS ${CMAKE_SOURCE_DIR}/resources/CMakeLists.txt)
    add_subdirectory(resources)
endif()
if(TARGET KorvaneBinaryData)
    target_link_libraries(korvane_core PUBLIC KorvaneBinaryData)
endif()

# --- the plug-in --------------------------------------------------------------------------------
juce_add_plugin(KORVANEplugin
    PRODUCT_NAME "KORVANEplugin"
    VERSION 1.8.5
    COMPANY_NAME "Korvane Electronics"
    COMPANY_WEBSITE "https://www.korvane.example"
    BUNDLE_ID "com.korvane.KORVANEplugin"
    PLUGIN_MANUFACTURER_CODE Korv
    PLUGIN_CODE Kvpl
    FORMATS VST3 Standalone
    IS_SYNTH TRUE
    NEEDS_MIDI_INPUT TRUE
    NEEDS_MIDI_OUTPUT FALSE
    IS_MIDI_EFFECT FALSE
    EDITOR_WANTS_KEYBOARD_FOCUS TRUE
    NEEDS_CURL TRUE
    VST3_CATEGORIES Instrument Tools
    COPY_PLUGIN_AFTER_BUILD FALSE)

# Under the sanitizers the runtime lives in the executable that loads the bundle (the VST3 host
# test), as for any instrumented library: the bundle leaves those symbols to be bound on loading.
if(TARGET KORVANEplugin_VST3 AND KORVANE_SANITIZE)
    target_link_options(KORVANEplugin_VST3 PRIVATE "-Wl,-z,undefs")
endif()

# The VST3 binary exports its entry points only. Every other symbol of ours and of the framework is
# then bound inside the binary when it is linked, not looked up by name each time a host loads it,
# and a host or another plug-in with a framework copy of its own can never be bound to ours.
if(TARGET KORVANEplugin_VST3 AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    target_link_options(KORVANEplugin_VST3 PRIVATE "-Wl,--version-script=${CMAKE_SOURCE_DIR}/cmake/vst3-exports.map")
    set_property(TARGET KORVANEplugin_VST3 APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/vst3-exports.map)
endif()

target_sources(KORVANEplugin PRIVATE ${KORVANE_PLUGIN_SOURCES})
target_link_libraries(KORVANEplugin PUBLIC korvane_tabs PRIVATE juce::juce_recommended_config_flags)
if(KORVANE_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(KORVANEplugin PRIVATE -fsanitize=fuzzer-no-link)
endif()
target_precompile_headers(KORVANEplugin PRIVATE ${KORVANE_GUI_PCH_HEADERS})
# JUCE's own file in the plug-in target is compiled as upstream wrote it, without our header.
set_source_files_properties(${KORVANE_JUCE_MODULE_PATH}/juce_audio_plugin_client/juce_audio_plugin_client_utils.cpp
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)

# Lets other targets (tests, benchmarks, fuzzers) compile against the shared code exactly as
# the plug-in wrappers do: the module headers and generated defines, and every layer.
function(korvane_link_shared_code target)
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:KORVANEplugin,INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:KORVANEplugin,INTERFACE_COMPILE_DEFINITIONS>)
    target_link_libraries(${target} PRIVATE KORVANEplugin)
endfunction()

if(KORVANE_BUILD_TESTS)
    enable_testing()
    add_subdirectory(tests)
endif()
if(KORVANE_BUILD_BENCH)
    add_subdirectory(bench)
endif()
if(KORVANE_FUZZ AND EXISTS ${CMAKE_SOURCE_DIR}/fuzz/CMakeLists.txt)
    add_subdirectory(fuzz)
endif()
