# Cross build for 64-bit Arm Linux with clang and lld against a Debian arm64 sysroot (made by
# scripts/arm64-sysroot). Pass -DWW_ARM64_SYSROOT=<dir>; test programs run under qemu-aarch64.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# try_compile re-reads this file in a fresh project: hand it the sysroot too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES WW_ARM64_SYSROOT)
if(NOT WW_ARM64_SYSROOT)
  message(FATAL_ERROR "Set WW_ARM64_SYSROOT to the arm64 sysroot folder")
endif()

set(CMAKE_SYSROOT ${WW_ARM64_SYSROOT})
set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_C_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-fuse-ld=lld")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-fuse-ld=lld")

# Libraries, headers and CMake/pkg-config files come from the sysroot only; programs from the host.
set(CMAKE_FIND_ROOT_PATH ${WW_ARM64_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${WW_ARM64_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR}
    "${WW_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${WW_ARM64_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# CTest and test discovery run the arm64 programs through the emulator; -L finds the arm64 loader
# and shared libraries in the sysroot.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${WW_ARM64_SYSROOT})
# Discovery lists each program's tests when CTest starts, not after every link (emulated runs are slow).
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
