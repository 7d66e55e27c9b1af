# The pages, built by Vite and compressed into the object library `pages`, which only programs with a host link.
set(npm_tools "${PROJECT_SOURCE_DIR}/node_modules/.bin")
set(pages_folder "${CMAKE_BINARY_DIR}/pages")
set(pages_table "${CMAKE_BINARY_DIR}/embedded_assets.cpp")

file(GLOB_RECURSE page_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/ui/*")
list(FILTER page_sources EXCLUDE REGEX "\\.test\\.ts$|/ui/node_modules/")

add_custom_command(
  OUTPUT "${pages_table}"
  COMMAND "${npm_tools}/vite" build --config ui/vite.config.ts --logLevel warn --outDir "${pages_folder}"
  COMMAND "${npm_tools}/tsx" scripts/embed-pages.ts "${pages_folder}" "${pages_table}" "$<IF:$<CONFIG:Debug>,1,11>"
  DEPENDS ${page_sources} "${PROJECT_SOURCE_DIR}/package-lock.json" "${PROJECT_SOURCE_DIR}/scripts/embed-pages.ts"
  WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
  COMMENT "Building the pages"
  VERBATIM)

add_library(pages OBJECT "${pages_table}")
target_include_directories(pages PRIVATE "${PROJECT_SOURCE_DIR}/src")

# Lets `target` include a text file as a string literal, under the file's name with ".inc" added.
function(embed_text target file)
  cmake_path(GET file FILENAME name)
  file(READ "${file}" text)
  file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/texts/${name}.inc" CONTENT "R\"text(@text@)text\"" @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
  target_include_directories(${target} PRIVATE "${CMAKE_BINARY_DIR}/texts")
endfunction()
