# 32-bit ARM (ARMv7, EABI) through Debian's cross compiler, for the library's objects only: nothing is linked or run.
# The libraries' headers are the host's: the cross compiler searches /usr/include, where multiarch packages keep only
# headers that are the same for every architecture, and the JDK's jni.h takes its type sizes from the compiler.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
