# Sourced by the build scripts. Prints the CMake generator option for a build
# folder: Ninja for a new folder when ninja is there (far less overhead per
# target than make, which matters with hundreds of test executables); none for
# a folder configured before, which keeps the generator it was made with.
wc_generator_args() {
  if [[ ! -f "$1/CMakeCache.txt" ]] && command -v ninja >/dev/null 2>&1; then
    echo "-G Ninja"
  fi
}
