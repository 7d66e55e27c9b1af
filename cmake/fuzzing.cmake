# Lets one sanitized build serve the tests and the fuzzer. g++ calls a function in every block of code; in every
# program that call goes to tests/fuzz/coverage.cpp, which counts where libFuzzer looks.
option(QM_FUZZING "Build the fuzzer, and tell it which code ran" OFF)
if(NOT QM_FUZZING)
  return()
endif()

add_library(coverage STATIC tests/fuzz/coverage.cpp)
target_compile_options(coverage PRIVATE -O2 -fno-sanitize=all -fno-sanitize-coverage=trace-pc)
target_link_options(coverage INTERFACE LINKER:--wrap=__sanitizer_cov_trace_pc)
link_libraries(coverage)
add_compile_options(-fsanitize-coverage=trace-pc)
