# add_test_definition(<name> <folder>)
#   Compiles the test folder <folder> (its definition.json, bank and pictures) into the
#   static library <name>_definition, which provides runner::Definition() and
#   runner::ProgramTitle() (the title is <name>). A folder that breaks a rule fails the
#   build with a message naming the file, the row or field, and the rule.
#
# add_test_program(<name> <folder>)
#   The deliverable <name>: the runner's screens with the definition from <folder>; and
#   <name>_screenshots (built on demand), which writes the program's screens as PNG.
#
# Usage:
#   add_test_program(torvan_n1 national/torvan_n1)
function(add_test_definition name folder)
    get_filename_component(folder "${folder}" ABSOLUTE)
    set(generated "${CMAKE_CURRENT_BINARY_DIR}/${name}_definition.cpp")
    add_custom_command(
        OUTPUT "${generated}"
        COMMAND compile_definition "${folder}/definition.json" "${name}" "${generated}" "${generated}.d"
        DEPENDS compile_definition "${folder}/definition.json"
        DEPFILE "${generated}.d"
        COMMENT "Compiling the test definition ${name}"
        VERBATIM)
    add_library(${name}_definition STATIC "${generated}")
    target_link_libraries(${name}_definition PUBLIC runner_core)
endfunction()

function(add_test_program name folder)
    add_test_definition(${name} ${folder})
    if(TARGET runner_screens)
        qt_add_executable(${name} WIN32 "${PROJECT_SOURCE_DIR}/runner/main.cpp")
        target_link_libraries(${name} PRIVATE runner_screens ${name}_definition)
        # Renders the program's screens to PNG files, for looking at them without a display.
        qt_add_executable(${name}_screenshots "${PROJECT_SOURCE_DIR}/tools/screenshots/main.cpp")
        target_link_libraries(${name}_screenshots PRIVATE runner_screens ${name}_definition)
        if(X11_xcb_FOUND)
            target_link_libraries(${name}_screenshots PRIVATE X11::xcb)
            target_compile_definitions(${name}_screenshots PRIVATE SCREENSHOTS_HAVE_XCB)
        endif()
        set_target_properties(${name}_screenshots PROPERTIES EXCLUDE_FROM_ALL TRUE)
    endif()
endfunction()
