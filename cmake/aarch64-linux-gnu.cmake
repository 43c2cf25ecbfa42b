# Cross-building for arm64 Linux on an amd64 Debian: Debian's aarch64-linux-gnu cross compilers, the
# arm64 libraries installed next to the amd64 ones through multiarch, and the amd64 Qt tools (moc,
# rcc, uic) for the steps that run on the build machine.
#
#   cmake -S . -B build-arm64 --toolchain cmake/aarch64-linux-gnu.cmake
#
# The test programs are arm64 programs: CTest starts each through qemu-aarch64, which finds the arm64
# loader and libraries through multiarch, so no binfmt_misc registration is needed.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Libraries and their CMake packages come from the arm64 multiarch folders only; programs from the
# build machine.
set(CMAKE_FIND_ROOT_PATH /usr/lib/aarch64-linux-gnu /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Qt's host tools: the amd64 ones of the same Qt version.
set(QT_HOST_PATH /usr)

find_program(LAB_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${LAB_QEMU_AARCH64})
