find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Boost 1.81 REQUIRED)
pkg_check_modules(PORTABLE REQUIRED IMPORTED_TARGET
  libcurl openssl re2 libzip zlib libbrotlidec libutf8proc fmt nlohmann_json)

# The libraries that every folder may use, on both systems.
add_library(portable_libraries INTERFACE)
target_link_libraries(portable_libraries INTERFACE PkgConfig::PORTABLE Boost::headers Threads::Threads)
target_compile_definitions(portable_libraries INTERFACE JSON_USE_IMPLICIT_CONVERSIONS=0)

# For src/platform/linux alone.
pkg_check_modules(LINUX_PLATFORM REQUIRED IMPORTED_TARGET gio-2.0 libpulse-simple libsecret-1 xcb xcb-randr)

# For src/host/gtk alone.
pkg_check_modules(GTK_HOST REQUIRED IMPORTED_TARGET webkit2gtk-4.1 x11)
