# Shared by the scripts (sourced, not run): timing a step, and installing
# the Debian packages that are missing.

# timed <what> <command>...: runs the command, then says how long it took,
# after the name in $stage if one is set.
timed() {
  local what=$1 start=$SECONDS
  shift
  "$@"
  echo "${stage:+$stage: }$what took $((SECONDS - start)) s"
}

# install_missing <package>...: installs those that are not installed yet,
# through sudo when not root.
install_missing() {
  local missing=() package sudo=""
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}
