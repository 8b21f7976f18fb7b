set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

set(VANDREL_SANITIZERS "" CACHE STRING "Value of -fsanitize=, or empty for the optimised build")

# Designated initialisers leave out fields on purpose, and hooks often ignore their arguments.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-unused-parameter)
# GCC 12 reports these inside std::string and std::vector when it inlines them.
add_compile_options(-Wno-restrict -Wno-stringop-overread -Wno-maybe-uninitialized)
add_compile_options(-g1 -fno-math-errno)

if(VANDREL_SANITIZERS)
  add_compile_options(-O1 -fsanitize=${VANDREL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${VANDREL_SANITIZERS})
else()
  add_compile_options(-O2)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
