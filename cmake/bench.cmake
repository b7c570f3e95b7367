# The benchmark, on both builds; only Windows's compares late binding with OLE's own.

add_executable(bench)
calvora_add_sources(bench bench)
target_include_directories(bench PRIVATE host bench)
target_link_libraries(bench PRIVATE calvora_host)
# Each figure's source is compiled alone, and most of its parsing goes into the platform's headers.
target_precompile_headers(bench PRIVATE <platform/precompiled.h>)
add_dependencies(bench calvora)
if(WIN32)
  # The probe of the late-binding tests, for a call with arguments.
  target_sources(bench PRIVATE tests/dispatch/probe.cpp ${probe_interfaces_TABLES})
  target_include_directories(bench PRIVATE tests)
  target_link_libraries(bench PRIVATE probe_interfaces type_library_writer)
endif()
