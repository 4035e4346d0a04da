# Cross build for ARMv7 hard-float Linux (armhf: the handheld's Debian
# package, and one of its self-contained programs):
#   cmake -S . -B build-armhf -DCMAKE_TOOLCHAIN_FILE=cmake/armhf.cmake \
#         -DVANTRELLE_SYSROOT=build-armhf/sysroot \
#         -DVANTRELLE_PREBUILT_DATA=<native build>/data
# (cmake/ArmLinux.cmake says more, and how to link it static).
set(VANTRELLE_ARM_ABI armhf)
set(VANTRELLE_ARM_TRIPLET arm-linux-gnueabihf)
set(VANTRELLE_ARM_QEMU_CPU "")
include(${CMAKE_CURRENT_LIST_DIR}/ArmLinux.cmake)
