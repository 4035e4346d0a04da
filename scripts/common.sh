# Shared by the scripts (sourced, not run): timing a step and a whole
# stage, installing the Debian packages that are missing, and downloading
# packages without installing them.

# timed <what> <command>...: runs the command, then says how long it took,
# after the name in $stage if one is set.
timed() {
  local what=$1 start=$SECONDS
  shift
  "$@"
  echo "${stage:+$stage: }$what took $((SECONDS - start)) s"
}

# stage_timer <name>: says how long the stage took when the script ends.
stage_timer() {
  stage_start=$SECONDS
  trap "echo \"$1: stage took \$((SECONDS - stage_start)) s\"" EXIT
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

# download_packages <folder> <package>...: downloads the packages' files
# into the folder without installing them, reading the package lists afresh
# once when they are out of date. As root it downloads as root: apt's own
# user cannot write into root's folders.
download_packages() {
  local folder=$1
  shift
  mkdir -p "$folder"
  (cd "$folder" && apt-get download -qq -o APT::Sandbox::User=root "$@" 2>/dev/null) ||
    { apt-get update -qq && (cd "$folder" && apt-get download -qq -o APT::Sandbox::User=root "$@"); }
}
