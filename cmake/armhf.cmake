# Cross build for 32-bit ARM Linux (the handheld), with Debian's cross
# compiler and a sysroot of Debian's armhf libraries made by
# scripts/armhf-sysroot:
#   cmake -S . -B build-armhf -DCMAKE_TOOLCHAIN_FILE=cmake/armhf.cmake \
#         -DVANTRELLE_ARMHF_SYSROOT=build-armhf/sysroot \
#         -DVANTRELLE_PREBUILT_DATA=<native build>/data
# Tests run under qemu-arm, so `ctest` works in the build folder as usual.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)

set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)

# The sysroot folder; by default beside this build's cache.
if(NOT VANTRELLE_ARMHF_SYSROOT)
  set(VANTRELLE_ARMHF_SYSROOT ${CMAKE_BINARY_DIR}/sysroot)
endif()
get_filename_component(VANTRELLE_ARMHF_SYSROOT "${VANTRELLE_ARMHF_SYSROOT}" ABSOLUTE)
set(VANTRELLE_ARMHF_SYSROOT "${VANTRELLE_ARMHF_SYSROOT}" CACHE PATH "armhf sysroot made by scripts/armhf-sysroot")
# CMake's own compiler checks run in other folders and need it too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VANTRELLE_ARMHF_SYSROOT)
if(NOT EXISTS "${VANTRELLE_ARMHF_SYSROOT}/usr/include/SDL/SDL.h")
  message(FATAL_ERROR "No armhf sysroot in ${VANTRELLE_ARMHF_SYSROOT}: run scripts/armhf-sysroot first")
endif()

# The C library and libstdc++ to compile and link against come with the cross
# compiler; the sysroot adds the game's libraries. So the sysroot is searched
# as an extra root, not passed as --sysroot.
set(CMAKE_FIND_ROOT_PATH "${VANTRELLE_ARMHF_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(ENV{PKG_CONFIG_LIBDIR}
    "${VANTRELLE_ARMHF_SYSROOT}/usr/lib/arm-linux-gnueabihf/pkgconfig:${VANTRELLE_ARMHF_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${VANTRELLE_ARMHF_SYSROOT}")
set(ENV{PKG_CONFIG_PATH} "")

# The libraries we link (libSDL, libSDL_mixer...) need others in turn
# (libasound, libpulse...), which the linker must find to check symbols. A
# cross linker ignores their RUNPATH, hence PulseAudio's private folder.
# The same folders are where packaging looks up the libraries the game needs.
set(VANTRELLE_TARGET_LIBRARY_DIRS "")
set(_vantrelle_armhf_rpath_link "")
foreach(_dir lib/arm-linux-gnueabihf usr/lib/arm-linux-gnueabihf usr/lib/arm-linux-gnueabihf/pulseaudio)
  list(APPEND VANTRELLE_TARGET_LIBRARY_DIRS "${VANTRELLE_ARMHF_SYSROOT}/${_dir}")
  string(APPEND _vantrelle_armhf_rpath_link " -Wl,-rpath-link,${VANTRELLE_ARMHF_SYSROOT}/${_dir}")
endforeach()
set(CMAKE_EXE_LINKER_FLAGS_INIT "${_vantrelle_armhf_rpath_link}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${_vantrelle_armhf_rpath_link}")

# qemu-arm loads the sysroot's dynamic loader and libraries.
find_program(VANTRELLE_QEMU_ARM NAMES qemu-arm-static qemu-arm REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${VANTRELLE_QEMU_ARM};-L;${VANTRELLE_ARMHF_SYSROOT}")
