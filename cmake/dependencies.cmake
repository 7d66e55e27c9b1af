find_package(Threads REQUIRED)

# The libraries that every folder may use, on both systems.
add_library(portable_libraries INTERFACE)
target_link_libraries(portable_libraries INTERFACE Threads::Threads)
target_compile_definitions(portable_libraries INTERFACE JSON_USE_IMPLICIT_CONVERSIONS=0)

# For the system's own folder in src/platform, and for that in src/host, alone.
add_library(platform_libraries INTERFACE)
add_library(host_libraries INTERFACE)

if(WIN32)
  include(cmake/windows.cmake)
else()
  include(cmake/linux.cmake)
endif()
