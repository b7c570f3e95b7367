# The interface compiler, and the headers and description tables that it makes of IDL files.

# It runs during the build, so it is built for this machine even when the rest is for Windows.
find_program(NATIVE_CXX g++ REQUIRED)
set(INTERFACE_COMPILER ${PROJECT_BINARY_DIR}/native/interface_compiler)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/native)
block()
  file(GLOB headers CONFIGURE_DEPENDS tools/interface_compiler/*.h)
  file(GLOB sources CONFIGURE_DEPENDS tools/interface_compiler/*.cpp)
  foreach(source ${sources})
    cmake_path(GET source STEM name)
    set(object ${PROJECT_BINARY_DIR}/native/${name}.o)
    add_custom_command(OUTPUT ${object} DEPENDS ${source} ${headers}
      COMMAND ${CMAKE_CXX_COMPILER_LAUNCHER} ${NATIVE_CXX} -std=c++20 -O1 -Wall -Wextra -Werror
              -c ${source} -o ${object})
    list(APPEND objects ${object})
  endforeach()
  add_custom_command(OUTPUT ${INTERFACE_COMPILER} DEPENDS ${objects}
    COMMAND ${NATIVE_CXX} ${objects} -o ${INTERFACE_COMPILER})
  add_custom_target(interface_compiler DEPENDS ${INTERFACE_COMPILER})
endblock()

# Makes a target whose users can include "idl/NAME.h" for each NAME.idl under the folder, and
# "idl/NAME_serve.h" for the templates that serve its interfaces (src/core/serve.h).
# ${target}_TABLES names the source file that defines the function giving their description.
# The slots of the interfaces' boundaries are compiled once, in a source for each folder of IDL
# files, into a static library that every user links: a module takes the slots that its classes
# point at. The layout as it stands is written to generated/${target}/slots.lock.
function(calvora_add_interfaces target folder function)
  set(output ${PROJECT_BINARY_DIR}/generated/${target})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${folder}
       ${PROJECT_SOURCE_DIR}/${folder}/*.idl)
  list(TRANSFORM files PREPEND ${PROJECT_SOURCE_DIR}/${folder}/ OUTPUT_VARIABLE inputs)
  # The slots as published, which the interfaces must keep (tools/interface_compiler/slot_lock.h).
  if(EXISTS ${PROJECT_SOURCE_DIR}/${folder}/slots.lock)
    list(APPEND inputs ${PROJECT_SOURCE_DIR}/${folder}/slots.lock)
  endif()
  list(TRANSFORM files REPLACE "(.+)\\.idl$" "${output}/idl/\\1.h" OUTPUT_VARIABLE headers)
  list(TRANSFORM files REPLACE "(.+)\\.idl$" "${output}/idl/\\1_serve.h" OUTPUT_VARIABLE serving)
  set(boundaries)
  foreach(file ${files})
    cmake_path(GET file PARENT_PATH parent)
    cmake_path(APPEND output idl ${parent} boundaries.cpp OUTPUT_VARIABLE boundary)
    list(APPEND boundaries ${boundary})
  endforeach()
  list(REMOVE_DUPLICATES boundaries)

  add_custom_command(OUTPUT ${output}/descriptions.cpp ${headers} ${serving} ${boundaries}
    COMMAND ${INTERFACE_COMPILER} ${function} ${output} ${folder} ${files}
    DEPENDS interface_compiler ${INTERFACE_COMPILER} ${inputs}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Compiling the interfaces of ${folder}")
  add_custom_target(${target}_generate DEPENDS ${output}/descriptions.cpp)

  add_library(${target}_boundaries STATIC ${boundaries})
  target_include_directories(${target}_boundaries PRIVATE ${output} ${PROJECT_SOURCE_DIR}/host/include)
  target_link_libraries(${target}_boundaries PRIVATE calvora_platform)
  # Most of a boundary file's parsing goes into the platform's headers, which are worth compiling
  # once where there are several.
  list(LENGTH boundaries count)
  if(count GREATER 2)
    target_precompile_headers(${target}_boundaries PRIVATE <platform/precompiled.h>)
  endif()
  # A slot only brackets a call between the guard's two calls into the host, which the optimiser
  # cannot shorten further: above -O1 it takes a third longer to compile, and calls no faster.
  if(WIN32)
    target_compile_options(${target}_boundaries PRIVATE -O1)
  endif()
  add_dependencies(${target}_boundaries ${target}_generate)

  add_library(${target} INTERFACE)
  target_include_directories(${target} INTERFACE ${output})
  target_link_libraries(${target} INTERFACE ${target}_boundaries)
  add_dependencies(${target} ${target}_generate)
  set(${target}_TABLES ${output}/descriptions.cpp PARENT_SCOPE)
endfunction()

calvora_add_interfaces(calvora_interfaces idl KxDescribeLibrary)
