find_package(PkgConfig REQUIRED)
find_package(Boost 1.81 REQUIRED)
pkg_check_modules(PORTABLE REQUIRED IMPORTED_TARGET
  libcurl openssl re2 libzip zlib libbrotlidec libutf8proc fmt nlohmann_json)
target_link_libraries(portable_libraries INTERFACE PkgConfig::PORTABLE Boost::headers)

pkg_check_modules(LINUX_PLATFORM REQUIRED IMPORTED_TARGET gio-2.0 libpulse-simple libsecret-1 xcb xcb-randr)
target_link_libraries(platform_libraries INTERFACE PkgConfig::LINUX_PLATFORM)

pkg_check_modules(GTK_HOST REQUIRED IMPORTED_TARGET webkit2gtk-4.1 x11)
target_link_libraries(host_libraries INTERFACE PkgConfig::GTK_HOST)
# The test programs link the host too, and start much sooner without a toolkit that they never call.
target_link_options(host_libraries INTERFACE LINKER:--as-needed)
