enable_language(RC)

add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0A00)
# Templates make more sections than the plain object format can count.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wa,-mbig-obj>)
add_link_options(LINKER:--gc-sections $<$<CONFIG:Release>:-s>)

target_include_directories(portable_libraries SYSTEM INTERFACE "${windows_libraries}/include")
target_link_directories(portable_libraries INTERFACE "${windows_libraries}/lib")
target_compile_definitions(portable_libraries INTERFACE CURL_STATICLIB UTF8PROC_STATIC ZIP_STATIC)
target_link_libraries(portable_libraries INTERFACE
  curl ssl crypto re2 zip z brotlidec utf8proc fmt bcrypt crypt32 mswsock ws2_32)

target_link_libraries(platform_libraries INTERFACE dxgi runtimeobject shcore winmm)
target_link_libraries(host_libraries INTERFACE comctl32 dwmapi shcore shlwapi)

# These calls go to src/platform/windows/file_calls.cpp and folder_calls.cpp, whoever makes them.
set(replaced_calls
  _wchmod _wfopen _wmkdir _wopen _wstat64 _wutime64
  CreateFileW DeleteFileW GetFileAttributesExW MoveFileExW RemoveDirectoryW)
list(TRANSFORM replaced_calls PREPEND __imp_)
foreach(call IN LISTS replaced_calls ITEMS _wopendir _wreaddir _wclosedir)
  target_link_options(platform_libraries INTERFACE "LINKER:--wrap=${call},--undefined=__wrap_${call}")
endforeach()

# Makes `program` a window program with its icon, version and manifest, and adds the target `installer`.
function(package_for_windows program)
  set(packaging "${PROJECT_SOURCE_DIR}/packaging")
  set(resources "${CMAKE_BINARY_DIR}/resources.rc")
  configure_file("${packaging}/windows/resources.rc.in" "${resources}" @ONLY)
  set_source_files_properties("${resources}" PROPERTIES
    OBJECT_DEPENDS "${packaging}/icons/icon.ico;${packaging}/windows/application.manifest")
  target_sources(${program} PRIVATE "${resources}")
  set_target_properties(${program} PROPERTIES WIN32_EXECUTABLE ON)

  set(installer "${CMAKE_BINARY_DIR}/${program}-${PROJECT_VERSION}-setup.exe")
  add_custom_command(
    OUTPUT "${installer}"
    COMMAND env LC_ALL=C.UTF-8 makensis -V2 -WX -INPUTCHARSET UTF8 "-DVERSION=${PROJECT_VERSION}"
            "-DPROGRAM=$<TARGET_FILE:${program}>" "-DOUTPUT=${installer}" "-DCOMPRESS=$<IF:$<CONFIG:Debug>,off,auto>"
            "${packaging}/windows/installer.nsi"
    DEPENDS ${program} "${packaging}/windows/installer.nsi"
    COMMENT "Building the installer"
    VERBATIM)
  add_custom_target(installer ALL DEPENDS "${installer}")
endfunction()
