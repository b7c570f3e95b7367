# Each folder tests/AREA becomes the program AREA_tests. tests/support, the *_scene.cpp files by
# which an area shows its objects to the sweep, and the sweep_scenes.cpp that lists them, are shared
# by all of them.

set(scene_pattern "(_scene|/sweep_scenes)\\.cpp$")

set(googletest /usr/src/googletest)
add_library(googletest STATIC
  ${googletest}/googletest/src/gtest-all.cc
  ${googletest}/googlemock/src/gmock-all.cc
  ${googletest}/googlemock/src/gmock_main.cc)
target_include_directories(googletest SYSTEM
  PUBLIC ${googletest}/googletest/include ${googletest}/googlemock/include
  PRIVATE ${googletest}/googletest ${googletest}/googlemock)
# The sanitizers watch the library and the host. Instrumenting assertions would double their cost.
target_compile_options(googletest PUBLIC -O0 $<$<PLATFORM_ID:Linux>:-fno-sanitize=all>)

file(GLOB_RECURSE scenes CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} tests/*_scene.cpp
     tests/*/sweep_scenes.cpp)
# The scenes of a folder are compiled eight at a time, as one, but for those of tests/sketch, which
# share private names.
set(scenes_apart ${scenes})
list(FILTER scenes_apart INCLUDE REGEX "^tests/sketch/")
list(FILTER scenes EXCLUDE REGEX "^tests/sketch/")
calvora_join_by_folder(scenes AT_MOST 8 SUFFIX _scenes)
add_library(test_support OBJECT ${scenes} ${scenes_apart})
calvora_add_sources(test_support tests/support BY_FOLDER EXCEPT ${scene_pattern})
target_include_directories(test_support PUBLIC tests host)
target_link_libraries(test_support PUBLIC calvora_host googletest)
# The test support's own headers are in most tests, and compiled once with the rest.
set(test_headers <platform/precompiled.h> <gmock/gmock.h> <support/host_test.h> <support/late.h>
    <support/points.h> <support/results.h> <support/solids.h> <support/test_document.h>
    <support/transients.h>)
target_precompile_headers(test_support PRIVATE ${test_headers})

# The fixtures that most tests of an area share, compiled once with those headers.
set(features_fixture features/feature_test.h)
set(sketch_fixture sketch/sketch_test.h)

file(GLOB areas CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/*)
list(FILTER areas EXCLUDE REGEX "^support$|\\.")
# The tests of a folder are compiled eight at a time, as one: most of their time goes into the
# same templates of GoogleTest and the support. The files of these folders share private names,
# and the sweep's allocator has options of its own: they are compiled one by one.
set(tests_apart "^tests/(sketch|assembly|components|sweep/posix)/")
foreach(area ${areas})
  add_executable(${area}_tests)
  calvora_add_sources(${area}_tests tests/${area} EXCEPT "${scene_pattern}|/server/" BY_FOLDER
                      AT_MOST 8 APART ${tests_apart})
  target_link_libraries(${area}_tests PRIVATE test_support)
  # Compiled as the shared code is, a program can use the same precompiled header.
  set_target_properties(${area}_tests PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_compile_options(${area}_tests PRIVATE -fPIC)
  if(DEFINED ${area}_fixture)
    target_precompile_headers(${area}_tests PRIVATE ${test_headers} <${${area}_fixture}>)
  else()
    target_precompile_headers(${area}_tests REUSE_FROM test_support)
  endif()
  add_dependencies(${area}_tests calvora)
endforeach()

# The sweep's program fails allocations on purpose. Its allocation functions replace those of the
# library and the host as well, so they are exported.
if(TARGET sweep_tests AND NOT WIN32)
  set(allocator tests/sweep/posix/failing_allocator.cpp)
  set_source_files_properties(${allocator} TARGET_DIRECTORY sweep_tests
                              PROPERTIES COMPILE_OPTIONS -fvisibility=default)
  set(exported ${PROJECT_BINARY_DIR}/allocation_functions.list)
  file(CONFIGURE OUTPUT ${exported} CONTENT "{ malloc; calloc; realloc; free; _Znw*; _Zna*; _Zdl*; _Zda*; };\n")
  target_link_options(sweep_tests PRIVATE LINKER:--dynamic-list=${exported})
endif()

# These test the library's mechanisms from inside: the probes of dispatch raise their events
# through the library's connection points.
foreach(area core dispatch)
  if(TARGET ${area}_tests)
    target_link_libraries(${area}_tests PRIVATE calvora_objects)
  endif()
endforeach()

calvora_add_interfaces(probe_interfaces tests/dispatch/idl DescribeProbes)
target_sources(dispatch_tests PRIVATE ${probe_interfaces_TABLES})
target_link_libraries(dispatch_tests PRIVATE probe_interfaces
                      $<$<PLATFORM_ID:Windows>:type_library_writer>)
# The probes' serving templates include the library's "core/serve.h".
target_include_directories(dispatch_tests PRIVATE ${PROJECT_SOURCE_DIR}/src)

# A server/ folder of an area is a COM server of its own: scripts create the probe source by name,
# with the library's connection points compiled in.
if(WIN32)
  add_library(probe_server MODULE tests/dispatch/server/probe_server.cpp
              tests/dispatch/probe_source.cpp ${probe_interfaces_TABLES}
              src/core/events/connection_point.cpp src/core/events/connection_point_container.cpp
              src/core/guard.cpp)
  target_include_directories(probe_server PRIVATE tests src host)
  target_link_libraries(probe_server PRIVATE probe_interfaces type_library_writer)
  calvora_export_only(probe_server DllCanUnloadNow DllGetClassObject DllRegisterServer
                      DllUnregisterServer)
endif()
