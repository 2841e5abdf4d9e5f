# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (the posix-thread compilers); the
# tests run under wine. QUARNELLE_WINDOWS_PREFIX names the folder holding expat, ICU and
# GoogleTest built for Windows, QUARNELLE_WINDOWS_QT the one holding Qt (scripts/windows.sh
# makes both).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 $ENV{QUARNELLE_WINDOWS_PREFIX} $ENV{QUARNELLE_WINDOWS_QT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs and test discovery run under wine, started again where wine could not start them
# (wine-run.sh says when that happens).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
