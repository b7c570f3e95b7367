# The programs that need the real script engines or the real OLE Automation.

add_executable(script_runner)
calvora_add_sources(script_runner tools/script_runner)
target_link_libraries(script_runner PRIVATE calvora_platform)
target_link_options(script_runner PRIVATE -municode)

add_executable(bench)
calvora_add_sources(bench bench)
target_include_directories(bench PRIVATE host)
target_link_libraries(bench PRIVATE calvora_host)
# Each figure's source is compiled alone, and most of its parsing goes into the platform's headers.
target_precompile_headers(bench PRIVATE <platform/precompiled.h>)
add_dependencies(bench calvora)
# The probe of the late-binding tests, for a call with arguments.
target_sources(bench PRIVATE tests/dispatch/probe.cpp ${probe_interfaces_TABLES})
target_include_directories(bench PRIVATE tests)
target_link_libraries(bench PRIVATE probe_interfaces type_library_writer)
