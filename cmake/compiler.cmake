set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# No contraction: the same seed and touches give the same run on every processor.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wnon-virtual-dtor -Werror -Wno-missing-field-initializers)
# GCC 12 reports these falsely inside the standard library.
add_compile_options(-Wno-maybe-uninitialized -Wno-restrict)
add_compile_definitions(GLM_FORCE_CTOR_INIT)

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let precompiled headers be cached, and several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)

# The app packs its relative relocations: the table that the loader reads at every start, and the process then
# holds, shrinks from 0.9 MB to a few KB. mold 1.10's packed relocations do not load with glibc 2.36 and GNU ld's
# do, so the app is linked by GNU ld where both know them.
include(CheckCXXSourceRuns)
set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=bfd -Wl,-z,pack-relative-relocs)
check_cxx_source_runs([[
  static const char* const kWords[] = {"packed", "relocations"};
  int main(int count, char**) { return kWords[count - 1][0] != 'p'; }
]] PACKS_RELATIVE_RELOCATIONS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
if(PACKS_RELATIVE_RELOCATIONS)
  set(APP_LINK_OPTIONS -fuse-ld=bfd -Wl,-z,pack-relative-relocs)
endif()
