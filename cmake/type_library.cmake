# The type library, which OLE itself writes from the description tables.

add_library(type_library_writer STATIC)
calvora_add_sources(type_library_writer tools/type_library_writer EXCEPT "/main\\.cpp$")
target_include_directories(type_library_writer PUBLIC tools PRIVATE host)
target_link_libraries(type_library_writer PUBLIC calvora_host)

add_executable(write_type_library tools/type_library_writer/main.cpp)
target_link_libraries(write_type_library PRIVATE type_library_writer)

block()
  # It is written again when the tables change, not whenever the host that holds them does.
  set(file ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/calvora.tlb)
  add_custom_command(OUTPUT ${file}
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/lib/in_wine $<TARGET_FILE:write_type_library>
    DEPENDS ${calvora_interfaces_TABLES} type_library_writer
    COMMENT "Writing the type library")
  add_custom_target(type_library DEPENDS ${file})
endblock()
add_dependencies(type_library calvora_interfaces_generate write_type_library)
add_dependencies(calvora type_library)
