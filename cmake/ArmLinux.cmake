# The cross build for ARM Linux (the handheld) that cmake/armhf.cmake,
# cmake/armel.cmake and cmake/arm64.cmake share, with Debian's cross
# compiler for VANTRELLE_ARM_TRIPLET and a sysroot of Debian's libraries
# made by scripts/debian-sysroot. Tests run under qemu-arm (qemu-aarch64
# for VANTRELLE_ARM_PROCESSOR aarch64), so `ctest` works in the build
# folder as usual.
#
# With VANTRELLE_HANDHELD_STATIC=ON every program is linked static, on the
# handheld's own SDL and SDL_mixer that scripts/handheld-libraries built
# into the sysroot's usr/local, and on the static libraries of the -dev
# packages that `scripts/debian-sysroot --static` put there: the programs
# need nothing of the device but its kernel.
set(CMAKE_SYSTEM_NAME Linux)
if(NOT VANTRELLE_ARM_PROCESSOR)
  set(VANTRELLE_ARM_PROCESSOR arm)
endif()
set(CMAKE_SYSTEM_PROCESSOR ${VANTRELLE_ARM_PROCESSOR})
set(CMAKE_LIBRARY_ARCHITECTURE ${VANTRELLE_ARM_TRIPLET})

set(CMAKE_C_COMPILER ${VANTRELLE_ARM_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${VANTRELLE_ARM_TRIPLET}-g++)

# The sysroot folder; by default beside this build's cache.
if(NOT VANTRELLE_SYSROOT)
  set(VANTRELLE_SYSROOT ${CMAKE_BINARY_DIR}/sysroot)
endif()
get_filename_component(VANTRELLE_SYSROOT "${VANTRELLE_SYSROOT}" ABSOLUTE)
set(VANTRELLE_SYSROOT "${VANTRELLE_SYSROOT}" CACHE PATH "ARM sysroot made by scripts/debian-sysroot")
option(VANTRELLE_HANDHELD_STATIC "Link every program static, on the handheld's own libraries" OFF)
# CMake's own compiler checks run in other folders and need them too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VANTRELLE_SYSROOT VANTRELLE_HANDHELD_STATIC)

set(_vantrelle_pkgconfig_dirs
    "${VANTRELLE_SYSROOT}/usr/lib/${VANTRELLE_ARM_TRIPLET}/pkgconfig" "${VANTRELLE_SYSROOT}/usr/share/pkgconfig")
if(VANTRELLE_HANDHELD_STATIC)
  set(_vantrelle_sdl_header "${VANTRELLE_SYSROOT}/usr/local/include/SDL/SDL.h")
  set(_vantrelle_missing "run scripts/debian-sysroot --static and scripts/handheld-libraries first")
  list(PREPEND _vantrelle_pkgconfig_dirs "${VANTRELLE_SYSROOT}/usr/local/lib/pkgconfig")
  set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
  set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
else()
  set(_vantrelle_sdl_header "${VANTRELLE_SYSROOT}/usr/include/SDL/SDL.h")
  set(_vantrelle_missing "run scripts/debian-sysroot first")
endif()
if(NOT EXISTS "${_vantrelle_sdl_header}")
  message(FATAL_ERROR "No SDL in the sysroot ${VANTRELLE_SYSROOT}: ${_vantrelle_missing}")
endif()

# The C library and libstdc++ to compile and link against come with the cross
# compiler; the sysroot adds the game's libraries. So the sysroot is searched
# as an extra root, not passed as --sysroot.
set(CMAKE_FIND_ROOT_PATH "${VANTRELLE_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

string(REPLACE ";" ":" _vantrelle_pkgconfig_path "${_vantrelle_pkgconfig_dirs}")
set(ENV{PKG_CONFIG_LIBDIR} "${_vantrelle_pkgconfig_path}")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${VANTRELLE_SYSROOT}")
set(ENV{PKG_CONFIG_PATH} "")

# The libraries we link (libSDL, libSDL_mixer...) need others in turn
# (libasound, libpulse...), which the linker must find to check symbols. A
# cross linker ignores their RUNPATH, hence PulseAudio's private folder.
# The same folders are where packaging looks up the libraries the game needs.
set(VANTRELLE_TARGET_LIBRARY_DIRS "")
set(_vantrelle_rpath_link "")
foreach(_dir lib/${VANTRELLE_ARM_TRIPLET} usr/lib/${VANTRELLE_ARM_TRIPLET} usr/lib/${VANTRELLE_ARM_TRIPLET}/pulseaudio)
  list(APPEND VANTRELLE_TARGET_LIBRARY_DIRS "${VANTRELLE_SYSROOT}/${_dir}")
  string(APPEND _vantrelle_rpath_link " -Wl,-rpath-link,${VANTRELLE_SYSROOT}/${_dir}")
endforeach()
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT "${_vantrelle_rpath_link}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${_vantrelle_rpath_link}")

# qemu-arm (or qemu-aarch64) runs the programs, loading the sysroot's
# dynamic loader and libraries where they have any, as the ABI's processor.
find_program(VANTRELLE_QEMU_ARM NAMES qemu-${VANTRELLE_ARM_PROCESSOR}-static qemu-${VANTRELLE_ARM_PROCESSOR} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VANTRELLE_QEMU_ARM} -L ${VANTRELLE_SYSROOT} ${VANTRELLE_ARM_QEMU_CPU})
