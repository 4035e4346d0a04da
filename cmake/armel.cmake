# Cross build for ARMv5TE soft-float EABI Linux (armel: the ARM926EJ-S
# handhelds), linked static:
#   cmake -S . -B build-handheld-armel -DCMAKE_TOOLCHAIN_FILE=cmake/armel.cmake \
#         -DVANTRELLE_SYSROOT=build-handheld-armel/sysroot -DVANTRELLE_HANDHELD_STATIC=ON \
#         -DVANTRELLE_PREBUILT_DATA=<native build>/data
# Its tests run under qemu-arm as an ARM926, so that no instruction newer
# than ARMv5TE goes unnoticed (cmake/ArmLinux.cmake says more).
set(VANTRELLE_ARM_ABI armel)
set(VANTRELLE_ARM_TRIPLET arm-linux-gnueabi)
set(VANTRELLE_ARM_QEMU_CPU "-cpu;arm926")
include(${CMAKE_CURRENT_LIST_DIR}/ArmLinux.cmake)
