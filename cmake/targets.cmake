# Helpers for declaring targets.

# Stands in for the sources of a folder that has none, which CMake would refuse.
set(CALVORA_EMPTY_SOURCE ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${CALVORA_EMPTY_SOURCE} CONTENT "")

# Adds every .cpp file under the folder to the target, but those matching the EXCEPT expression.
# What lies in a subfolder named windows or posix belongs to that build alone.
function(calvora_add_sources target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" EXCEPT "")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
       ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX /posix/)
  else()
    list(FILTER sources EXCLUDE REGEX /windows/)
  endif()
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
  endif()
  if(NOT sources)
    set(sources ${CALVORA_EMPTY_SOURCE})
  endif()
  target_sources(${target} PRIVATE ${sources})
endfunction()

# Makes the named C functions the only exports of a module.
function(calvora_export_only target)
  if(WIN32)
    set(exports ${PROJECT_BINARY_DIR}/${target}.def)
    list(JOIN ARGN "\n  " names)
    file(CONFIGURE OUTPUT ${exports} CONTENT "EXPORTS\n  ${names}\n")
    target_sources(${target} PRIVATE ${exports})
  else()
    set(exports ${PROJECT_BINARY_DIR}/${target}.map)
    file(CONFIGURE OUTPUT ${exports} CONTENT "{ global: ${ARGN}; local: *; };\n")
    target_link_options(${target} PRIVATE LINKER:--version-script=${exports})
  endif()
endfunction()
