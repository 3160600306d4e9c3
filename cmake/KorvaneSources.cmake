# Every .cpp under source/ belongs to the one static library that the plug-in formats,
# the tests and the benchmarks all link: new files need no edit here.
file(GLOB_RECURSE KORVANE_SOURCES CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/source/*.cpp ${CMAKE_SOURCE_DIR}/source/*.h)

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

target_sources(KORVANEplugin PRIVATE ${KORVANE_SOURCES})
target_include_directories(KORVANEplugin PUBLIC ${CMAKE_SOURCE_DIR}/source)

target_compile_definitions(KORVANEplugin PUBLIC
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=1
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_MODAL_LOOPS_PERMITTED=1
    JUCE_STRICT_REFCOUNTEDPOINTER=1)

if(EXISTS ${CMAKE_SOURCE_DIR}/resources/CMakeLists.txt)
    add_subdirectory(resources)
endif()
if(TARGET KorvaneBinaryData)
    target_link_libraries(KORVANEplugin PRIVATE KorvaneBinaryData)
endif()

target_link_libraries(KORVANEplugin
    PRIVATE
        juce::juce_audio_utils
        juce::juce_audio_processors
        juce::juce_audio_formats
        juce::juce_audio_devices
        juce::juce_gui_extra
    PUBLIC
        PkgConfig::KORVANE_SYSTEM_LIBS
        juce::juce_recommended_config_flags)

# Our own sources get the full warning set; JUCE's module sources are left as upstream wrote them.
set_source_files_properties(${KORVANE_SOURCES} PROPERTIES COMPILE_OPTIONS "-Wall;-Wextra;-Wshadow;-Wno-unused-parameter")

# Lets other targets (tests, benchmarks, fuzzers) compile against the shared code exactly as
# the plug-in wrappers do: the module headers and generated defines, without re-linking modules.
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
