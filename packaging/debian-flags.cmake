# Initial cache for package builds (cmake -C): the compiler and linker flags Debian builds its own
# packages with, hardening included (fortified libc calls, stack protector, read-only relocations with
# immediate binding). The build type's own flags come after these, so Release keeps its -O3.
foreach(kind CXXFLAGS CPPFLAGS LDFLAGS)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get ${kind}
    WORKING_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/..
    OUTPUT_VARIABLE _value OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  set(_flags_${kind} "${_value}")
endforeach()
set(CMAKE_CXX_FLAGS "${_flags_CPPFLAGS} ${_flags_CXXFLAGS}" CACHE STRING "Debian build flags")
set(CMAKE_EXE_LINKER_FLAGS "${_flags_LDFLAGS}" CACHE STRING "Debian build flags")
