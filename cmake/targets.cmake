# Helpers for declaring targets.

# Stands in for the sources of a folder that has none, which CMake would refuse.
set(CALVORA_EMPTY_SOURCE ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${CALVORA_EMPTY_SOURCE} CONTENT "")

# Replaces a list of sources by one file for each folder, which includes that folder's sources;
# with AT_MOST, by one for each so many of them; SUFFIX ends their names. Most of a source's time
# goes into its headers' templates, so this builds about four times faster.
# CMake's own unity files hold absolute paths, which ccache could not share between checkouts.
function(calvora_join_by_folder list)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "AT_MOST;SUFFIX" "")
  set(units)
  foreach(source ${${list}})
    cmake_path(GET source PARENT_PATH folder)
    set(unit ${folder})
    if(arg_AT_MOST)
      if(NOT DEFINED count_${folder})
        set(count_${folder} 0)
      endif()
      math(EXPR part "${count_${folder}} / ${arg_AT_MOST}")
      math(EXPR count_${folder} "${count_${folder}} + 1")
      if(part)
        set(unit ${folder}_${part})
      endif()
    endif()
    list(APPEND units ${unit})
    string(APPEND includes_${unit} "#include \"${source}\"\n")
  endforeach()
  list(REMOVE_DUPLICATES units)

  set(joined)
  foreach(unit ${units})
    set(file ${PROJECT_BINARY_DIR}/joined/${unit}${arg_SUFFIX}.cpp)
    file(CONFIGURE OUTPUT ${file} CONTENT "${includes_${unit}}")
    list(APPEND joined ${file})
  endforeach()
  set_source_files_properties(${joined} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
  set(${list} ${joined} PARENT_SCOPE)
endfunction()

# Adds every .cpp file under the folder to the target, but those matching the EXCEPT expression.
# What lies in a subfolder named windows or posix belongs to that build alone.
# With BY_FOLDER, the sources of a folder are compiled as one and share their private names
# (with AT_MOST, so many at a time); but those matching the APART expression, which are each
# compiled alone: a source that makes objects of many classes compiles all their code, and joined
# to others would be one long step.
function(calvora_add_sources target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg BY_FOLDER "EXCEPT;APART;AT_MOST" "")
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
  if(arg_BY_FOLDER)
    set(apart)
    if(arg_APART)
      set(apart ${sources})
      list(FILTER apart INCLUDE REGEX ${arg_APART})
      list(FILTER sources EXCLUDE REGEX ${arg_APART})
    endif()
    calvora_join_by_folder(sources AT_MOST ${arg_AT_MOST})
    list(APPEND sources ${apart})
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
