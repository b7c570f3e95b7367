# The programs that need the real script engines or the real OLE Automation.

add_executable(script_runner)
calvora_add_sources(script_runner tools/script_runner)
target_link_libraries(script_runner PRIVATE calvora_platform)
target_link_options(script_runner PRIVATE -municode)
