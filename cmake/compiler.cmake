# How every target of the two builds is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
# CMake would make the precompiled headers system headers, whose warnings nobody sees.
set(CMAKE_PCH_PROLOGUE "")

# Programs and modules share one folder, because each finds the others next to itself.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror)

if(WIN32)
  set(CMAKE_SHARED_LIBRARY_PREFIX "")
  set(CMAKE_SHARED_MODULE_PREFIX "")
  # Response files would hide the include paths from ccache's rewriting.
  set(CMAKE_CXX_USE_RESPONSE_FILE_FOR_INCLUDES OFF)
  add_compile_options(-O2 -fno-keep-inline-dllexport -Wa,-mbig-obj)
  # When it optimises, GCC 12 sees overruns in std::wstring that are not there. The sanitizers of
  # the other build find the real ones.
  add_compile_options(-Wno-array-bounds -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread)

  # GNU ld takes minutes over the library's objects, LLVM's linker seconds. The compiler looks for
  # the linker that -fuse-ld names only beside its own, so a specs file names LLVM's instead.
  find_program(LLD ld.lld REQUIRED)
  set(lld_specs ${PROJECT_BINARY_DIR}/lld.specs)
  file(CONFIGURE OUTPUT ${lld_specs} CONTENT "*linker:\n${LLD}\n")
  add_link_options(-specs=${lld_specs})

  # The library and the host pass C++ types to each other, so they share one runtime.
  foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    file(COPY ${path} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} FOLLOW_SYMLINK_CHAIN)
  endforeach()
else()
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  # AddressSanitizer reports null and stray pointers itself, so they are not checked twice.
  add_compile_options(-O0 -g1 ${sanitizers} -fno-sanitize=null,alignment,pointer-overflow
                      --param=asan-instrumentation-with-call-threshold=0)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  # The Windows headers define these two as nothing. Doing the same here refuses them as names on
  # this build too, where they would otherwise compile until the Windows build fails.
  add_compile_definitions(near= far=)
  add_link_options(${sanitizers} -fuse-ld=mold LINKER:--no-undefined)
endif()

# Paths are hashed relative to the checkout, so that several checkouts share their results.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
