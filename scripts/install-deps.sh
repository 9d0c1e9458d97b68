#!/usr/bin/env bash
# Installs the Debian packages that a task needs and that are missing, with sudo when not root.
#
#   scripts/install-deps.sh build|test|maps ...
#
#   build  compiler, CMake with Ninja, Python 3 (which generates the feature index), Qt 6
#          Widgets and D-Bus, TurboJPEG, XCB, fontconfig, ERFA (ephemerides of the Sun and the
#          Moon) and libnova (the independent ephemerides the astronomy tests check against):
#          enough to build and run the program and its tests
#   test   build, plus Google Benchmark, the Polish and German locales, the X server, window
#          manager, pointer driver, screen grabber, Python accessibility bindings and
#          accessibility bus that the end-to-end tests use, the desktop-file and AppStream
#          validators, lintian and devscripts' hardening-check, which check the Debian package,
#          the time zone database, whose zones' histories the tables' tests read, and poppler's
#          tools, with which the chart's tests read its PDF back
#   maps   the JPEG tools, resampler and font that derive the embedded maps and pictures
set -euo pipefail

build_packages=(g++ make cmake ninja-build pkg-config python3 qt6-base-dev libturbojpeg0-dev libxcb1-dev
  libfontconfig-dev liberfa-dev libnova-dev)
test_packages=(libbenchmark-dev locales libjpeg-turbo-progs xvfb xauth openbox xdotool wmctrl
  imagemagick x11-utils dbus at-spi2-core python3-pyatspi appstream desktop-file-utils
  lintian devscripts tzdata poppler-utils)
maps_packages=(libjpeg-turbo-progs imagemagick python3 fonts-dejavu-core)
test_locales=(pl_PL de_DE)

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

wanted=()
want_locales=0
for task in "$@"; do
  case "$task" in
    build) wanted+=("${build_packages[@]}") ;;
    test)
      wanted+=("${build_packages[@]}" "${test_packages[@]}")
      want_locales=1
      ;;
    maps) wanted+=("${maps_packages[@]}") ;;
    *)
      echo "install-deps: unknown task '$task' (build, test or maps)" >&2
      exit 2
      ;;
  esac
done

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
fi

if [ "$want_locales" -eq 1 ]; then
  for name in "${test_locales[@]}"; do
    if ! locale -a 2>/dev/null | grep -qix "${name}.utf8"; then
      echo "install-deps: generating the locale ${name}.UTF-8"
      "${as_root[@]}" localedef -i "$name" -f UTF-8 "${name}.UTF-8"
    fi
  done
fi
