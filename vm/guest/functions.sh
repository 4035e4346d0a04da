# The shell functions the checks call in the emulated handheld (its first
# process reads this file before the commands on its serial console). Each says on the console
# what it did; every wait is for a state of the machine, in its own time.

# The programs (/etc/handheld/programs, which the first process has read):
# $game_folder, the folder of the game's files; $play, what a player starts;
# $counted and $demo, the game and the demo whose passes and pictures the
# pass counter counts; $preload, the counter to preload into them, if any.

# start_game PROGRAM [ARGUMENT...]: starts the game or the demo from the
# game's folder in the background, the pass counter preloaded where it is
# (with any VANTRELLE_STOP_* set in the environment), its standard output kept for
# end_game (its standard error, SDL's and ALSA's notes, apart). A subshell
# waits for it and keeps its exit status.
start_game() {
  rm -f /tmp/game.pid /tmp/game.status /tmp/counts
  (
    cd "$game_folder" || exit
    env ${preload:+LD_PRELOAD=$preload} VANTRELLE_PASS_COUNTS=/tmp/counts "$@" >/tmp/game.out 2>/tmp/game.err &
    echo $! >/tmp/game.pid
    wait $!
    echo $? >/tmp/game.status
  ) &
  waiter=$!
  while [ ! -s /tmp/game.pid ]; do usleep 1000; done
  game=$(cat /tmp/game.pid)
  echo "game: started"
}

# Waits until the game has stopped itself (the pass counter's SIGSTOP), or
# ended.
wait_stopped() {
  while [ ! -e /tmp/game.status ]; do
    if grep -q '^[0-9]* ([^)]*) T' "/proc/$game/stat" 2>/dev/null; then
      echo "game: stopped"
      return 0
    fi
    usleep 2000
  done
  end_game
  return 1
}

go_on() {
  kill -CONT "$game"
}

# Lets the game go on and waits until it has shown its next picture: by
# then it has run the passes it owed for the time it stood still, so a
# button pressed after this counts in the passes that come after it only.
go_on_to_next_picture() {
  shown=$(od -A n -t u8 -N 8 /tmp/counts)
  kill -CONT "$game"
  while [ "$(od -A n -t u8 -N 8 /tmp/counts)" = "$shown" ]; do usleep 1000; done
}

# Has the game stop itself right after its next picture, and waits for it:
# a picture looked at then is one the game has finished.
stop_after_next_picture() {
  kill -URG "$game"
  wait_stopped
}

# Waits for the game to end; its output, then its status.
end_game() {
  wait "$waiter"
  cat /tmp/game.out
  echo "game: ended with status $(cat /tmp/game.status)"
}

# The pictures and passes the pass counter has counted so far (it makes
# its file at the first it counts).
counts() {
  if [ -e /tmp/counts ]; then
    echo "game: counted $(od -A n -t u8 /tmp/counts | tr -s ' ' | sed 's/^ //') (pictures passes)"
  else
    echo "game: counted 0 0 (pictures passes)"
  fi
}

# start_buttons [--words PATH]: the button pusher, answering on fd 4.
start_buttons() {
  rm -f /tmp/buttons.in /tmp/buttons.out
  mkfifo /tmp/buttons.in /tmp/buttons.out
  buttons "$@" </tmp/buttons.in >/tmp/buttons.out &
  buttons=$!
  exec 3>/tmp/buttons.in 4</tmp/buttons.out
  read -r answer <&4
  echo "$answer"
}

# press COMMAND: "hold N MS", "down N" or "up N"; returns once carried out.
press() {
  echo "$*" >&3
  read -r answer <&4
  echo "$answer"
}

# Ends the button pusher; its joystick is gone when this returns.
stop_buttons() {
  exec 3>&- 4<&-
  wait "$buttons"
  while [ -e /dev/input/js0 ]; do usleep 2000; done
  echo "buttons: gone"
}

# start_recording FILE: records what is played until stop_recording,
# through the kernel's OSS emulation where it is loaded, else through ALSA.
start_recording() {
  rm -f "$1"
  if [ -e /dev/adsp ]; then recorder "$1" & else alsa_recorder "$1" & fi
  recorder=$!
  while [ ! -e "$1" ]; do usleep 2000; done
}

stop_recording() {
  kill "$recorder"
  wait "$recorder"
}
