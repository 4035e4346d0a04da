# Cross build for 64-bit ARM Linux (arm64, AArch64: the handhelds with
# 64-bit kernels and userlands), linked static:
#   cmake -S . -B build-handheld-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/arm64.cmake \
#         -DVANTRELLE_SYSROOT=build-handheld-arm64/sysroot -DVANTRELLE_HANDHELD_STATIC=ON \
#         -DVANTRELLE_PREBUILT_DATA=<native build>/data
# Its tests run under qemu-aarch64 (cmake/ArmLinux.cmake says more).
set(VANTRELLE_ARM_ABI arm64)
set(VANTRELLE_ARM_TRIPLET aarch64-linux-gnu)
set(VANTRELLE_ARM_PROCESSOR aarch64)
set(VANTRELLE_ARM_QEMU_CPU "")
include(${CMAKE_CURRENT_LIST_DIR}/ArmLinux.cmake)
