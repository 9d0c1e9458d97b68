# The hardening that Debian builds its packages with, for the optimised builds (Release,
# RelWithDebInfo, MinSizeRel: _FORTIFY_SOURCE needs the optimiser): the stack protector,
# _FORTIFY_SOURCE, the format checks, a position-independent executable and RELRO with immediate
# binding. The flags come from dpkg-buildflags with every hardening feature on, as a Debian package
# build gets them; the optimisation and debug flags among them are left to the build type. Without
# dpkg-buildflags the same hardening comes from a fixed list.

set(optimised_build "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")

find_program(DPKG_BUILDFLAGS_PROGRAM dpkg-buildflags)
if(DPKG_BUILDFLAGS_PROGRAM)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    # reproducible=-all: the path of the build folder (-ffile-prefix-map) stays out of the flags.
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-all"
              ${DPKG_BUILDFLAGS_PROGRAM} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(g|O)")
    set(hardening_${kind} ${flags})
  endforeach()
  string(JOIN " " shown ${hardening_CPPFLAGS} ${hardening_CXXFLAGS} ${hardening_LDFLAGS})
  message(STATUS "Hardening flags from dpkg-buildflags: ${shown}")
else()
  set(hardening_CPPFLAGS -D_FORTIFY_SOURCE=2)
  set(hardening_CXXFLAGS -fstack-protector-strong -Wformat -Werror=format-security)
  set(hardening_LDFLAGS -Wl,-z,relro -Wl,-z,now)
endif()

foreach(flag IN LISTS hardening_CPPFLAGS hardening_CXXFLAGS)
  add_compile_options("$<${optimised_build}:${flag}>")
endforeach()
foreach(flag IN LISTS hardening_LDFLAGS)
  add_link_options("$<${optimised_build}:${flag}>")
endforeach()

# Debian's compiler makes position-independent executables by default; this asks every compiler.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
