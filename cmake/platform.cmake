# The platform layer holds no state, so every module links a copy of its own.

add_library(calvora_platform STATIC)
calvora_add_sources(calvora_platform platform)
target_include_directories(calvora_platform PUBLIC ${PROJECT_SOURCE_DIR})

if(WIN32)
  target_link_libraries(calvora_platform PUBLIC ole32 oleaut32 shlwapi uuid)
endif()
