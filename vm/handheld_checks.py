"""The game on the emulated handheld's own drivers: fbcon, OSS or ALSA, the
button joystick, the button device, the console keyboard; and its speed
there.

    python3 vm/handheld_checks.py MACHINE DATA FIRST_PICTURE [--only NAMES]
        [--speed-shifts 3,4,5] [--panel 640x480] [--flicker-pictures N] [--docs PICTURE.png]

MACHINE is what scripts/handheld-vm --assemble made, DATA the native
build's data folder, FIRST_PICTURE the native build's first-picture tool.
NAMES, of 16, 32, alsa (the 16 bpp machine with ALSA and no OSS), memory
and speed, are the machines and figures to run (default 16,32,speed).
Prints one line for each check and closes with "N passed, N failed"; the
speed and flicker figures are printed as figures, never judged.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from handheld import GuestError, Handheld  # noqa: E402
from pictures import Sprite, find_sprite, quantise, read_bmp, read_png, scene_pictures  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LAYOUT = os.path.join(ROOT, "layout", "SceneLayout.h")
# The machine's nominal speed for the checks: about 125 MIPS.
CHECK_SHIFT = 3
HOLD_MS = 400
FRAME_BYTES = 4          # 16-bit stereo
BLOCK_FRAMES = 128       # the game's sound buffer
MACHINE_NAMES = {"16": "16 bpp", "32": "32 bpp", "640": "640x480 16 bpp", "alsa": "16 bpp ALSA-only",
                 "arm64": "64-bit ARM"}


class Checks:
    def __init__(self, options):
        self.options = options
        self.passed = self.failed = 0
        self.work = tempfile.mkdtemp(prefix="handheld-checks-")
        self.share = os.path.join(self.work, "share")
        os.mkdir(self.share)
        os.chmod(self.share, 0o777)
        self.pictures = scene_pictures(LAYOUT)
        self.references = {}
        self.hand_row = None
        self.last_result = time.monotonic()
        self.sprites = {}

    def result(self, name, ok, detail):
        if ok:
            self.passed += 1
        else:
            self.failed += 1
        print("check %s: %s (%s) [%.0f s]" % (name, "ok" if ok else "FAILED", detail,
                                              time.monotonic() - self.last_result), flush=True)
        self.last_result = time.monotonic()

    def figure(self, text):
        print("bench: handheld: %s" % text, flush=True)

    def machine(self, depth, shift=CHECK_SHIFT, sound_file=None, panel="320x240", alsa_only=False):
        return Handheld(self.options.machine, depth, shift, share=self.share, sound_file=sound_file,
                        log=os.path.join(self.work, "serial-%d-%d-%s%s.log"
                                         % (depth, shift, panel, "-alsa" if alsa_only else "")),
                        panel=panel, alsa_only=alsa_only)

    # -- pictures ----------------------------------------------------------------

    def reference(self, depth):
        """The native first pass at the depth and its fixed parts."""
        if depth not in self.references:
            picture = os.path.join(self.work, "first-%d.png" % depth)
            fixed = os.path.join(self.work, "fixed-%d.png" % depth)
            subprocess.run([self.options.first_picture, self.options.data, str(depth), picture, fixed],
                           check=True, stdout=subprocess.DEVNULL)
            mask = read_png(fixed)
            self.references[depth] = (read_png(picture).at_depth(depth),
                                      [i for i in range(mask.width * mask.height) if mask.rgb[3 * i]])
        return self.references[depth]

    def fixed_parts_differ(self, screen, depth):
        """How many pixels of the fixed parts differ from the native first pass."""
        native, fixed = self.reference(depth)
        rgb = screen.rgb
        return sum(1 for i in fixed if quantise(rgb[3 * i:3 * i + 3], depth) != native[i])

    def sprite(self, name, depth, frame=0):
        if (name, depth, frame) not in self.sprites:
            frames, key = self.pictures[name]
            self.sprites[name, depth, frame] = Sprite(read_bmp(os.path.join(self.options.data, name)), frames, key,
                                                      frame, depth)
        return self.sprites[name, depth, frame]

    def hand(self, screen, depth):
        """Where the hand is, or None. It moves along one row only, which
        is looked at first."""
        rows = [self.hand_row] if self.hand_row is not None else None
        places = find_sprite(screen.at_depth(depth), screen.width, screen.height,
                             self.sprite("hand.bmp", depth), 0.7, rows)
        if len(places) != 1:
            return None
        self.hand_row = places[0][1]
        return places[0]

    def hand_x(self, screen, depth):
        place = self.hand(screen, depth)
        return place[0] if place else None

    def bulbs_in_the_air(self, screen, depth):
        """Bulbs drawn above the hand's top."""
        pixels = screen.at_depth(depth)
        hand = self.hand(screen, depth)
        if not hand:
            return 0
        frames = self.pictures["bulb.bmp"][0]
        places = []
        for frame in range(frames):
            places += find_sprite(pixels, screen.width, screen.height, self.sprite("bulb.bmp", depth, frame), 0.9)
        return len([place for place in places if place[1] + self.sprite("bulb.bmp", depth).height < hand[1]])

    # -- the game in the guest ----------------------------------------------------

    @staticmethod
    def start_game(machine, program="$counted", environment=""):
        machine.run("%s start_game %s" % (environment, program))

    @staticmethod
    def end_game(machine):
        output, _ = machine.run("end_game")
        status = int(re.search(r"game: ended with status (\d+)", output[-1]).group(1))
        return output[:-1], status

    def first_picture(self, machine, depth, name):
        """(a) Starts the game, stopped on its first picture, and checks it."""
        self.start_game(machine, environment="VANTRELLE_STOP_AT_PICTURE=1")
        machine.run("wait_stopped")
        mode, _ = machine.run("cat /sys/class/graphics/fb0/virtual_size /sys/class/graphics/fb0/bits_per_pixel")
        screen = machine.picture()
        differ = self.fixed_parts_differ(screen, depth)
        _, fixed = self.reference(depth)
        self.result("%s: start-up on fbcon" % name,
                    mode[-2:] == [machine.panel.replace("x", ","), str(depth)]
                    and (screen.width, screen.height) == (320, 240) and differ == 0 and machine.scaling_faults == 0,
                    "framebuffer %s at %s bpp; %d of %d pixels of the window frame, tree and clock face "
                    "differ from the native first pass%s" % (mode[-2], mode[-1], differ, len(fixed),
                                                            self.scaling_detail(machine)))
        return screen

    @staticmethod
    def scaling_detail(machine):
        if machine.panel == "320x240":
            return ""
        return "; of the panel's pictures so far %d pixels are not the game's picture scaled by a whole number, " \
               "centred on black" % machine.scaling_faults

    def play_with_buttons(self, machine, depth, name, start_buttons, check_start_up):
        """(b, c) The hand, a throw and the quit, through a button device.
        Each picture is looked at with the game stopped right after it
        presented one: snow and lights move while it plays, and a screen read
        while it is being written would show a picture half old, half new."""
        machine.run("start_buttons %s" % start_buttons)
        if check_start_up:
            first = self.first_picture(machine, depth, name)
        else:
            self.start_game(machine, environment="VANTRELLE_STOP_AT_PICTURE=1")
            machine.run("wait_stopped")
            first = machine.picture()
        machine.run("go_on_to_next_picture")
        start_x = self.hand_x(first, depth)
        machine.run("press hold 5 %d; stop_after_next_picture" % HOLD_MS)
        right_x = self.hand_x(machine.picture(), depth)
        machine.run("go_on_to_next_picture; press hold 1 %d; stop_after_next_picture" % HOLD_MS)
        left_x = self.hand_x(machine.picture(), depth)
        machine.run("go_on")
        # The bulb is in the air a third of a second of play after the throw.
        machine.run("press hold 12 50; usleep 300000; stop_after_next_picture")
        in_the_air = self.bulbs_in_the_air(machine.picture(), depth)
        machine.run("go_on; press hold 9 50")
        output, status = self.end_game(machine)
        machine.run("stop_buttons")
        moved_right = right_x - start_x if None not in (start_x, right_x) else None
        moved_left = right_x - left_x if None not in (left_x, right_x) else None
        expected = 200 * HOLD_MS // 1000
        self.result("%s: buttons 5, 1, 12, 9" % name,
                    moved_right is not None and abs(moved_right - expected) <= 8
                    and moved_left is not None and abs(moved_left - expected) <= 8
                    and in_the_air == 1 and status == 0,
                    "5 held %d ms: hand %s -> %s; 1 held: -> %s; 12: %d bulb(s) in the air; 9: status %d"
                    % (HOLD_MS, start_x, right_x, left_x, in_the_air, status))

    def keyboard(self, machine, depth, name, throw_key=("spc", "Space")):
        """(d, g) The console keyboard alone: no joystick, no button device.
        The throw is Space, or a face button of a handheld whose buttons
        arrive as keys (Left Alt, Left Ctrl, Left Shift)."""
        qcode, key_name = throw_key
        self.start_game(machine, environment="VANTRELLE_STOP_AT_PICTURE=1")
        machine.run("wait_stopped")
        start_x = self.hand_x(machine.picture(), depth)
        machine.run("go_on")
        machine.keys("right")
        machine.run("usleep 100000")
        right_x = self.hand_x(machine.picture(), depth)
        machine.keys(qcode)
        machine.run("usleep 300000; stop_after_next_picture")
        in_the_air = self.bulbs_in_the_air(machine.picture(), depth)
        machine.run("go_on")
        machine.keys("esc")
        output, status = self.end_game(machine)
        self.result("%s: keyboard Right, %s, Escape" % (name, key_name),
                    None not in (start_x, right_x) and right_x > start_x and in_the_air == 1 and status == 0,
                    "Right: hand %s -> %s; %s: %d bulb(s) in the air; Escape: status %d"
                    % (start_x, right_x, key_name, in_the_air, status))

    def launcher(self, machine, depth, name, picture_limit=100):
        """What a player starts (for a bundle: its launcher, run from
        elsewhere, and its program, as they are on the card) shows the
        game's fixed parts and quits with Escape. The screen is looked at
        every 50 ms of the machine's time until they are there (5 s at the
        most; a game that has not shown them by then is ended)."""
        self.start_game(machine, 'sh -c "cd / && exec $play"')
        differ, looks = None, 0
        while differ != 0 and looks < picture_limit:
            looks += 1
            machine.run("usleep 50000")
            differ = self.fixed_parts_differ(machine.picture(), depth)
        if differ == 0:
            machine.keys("esc")
        else:
            machine.run("kill $game")
        output, status = self.end_game(machine)
        self.result("%s: the player's command" % name, differ == 0 and status == 0,
                    "%s pixels of the fixed parts differ after %d pictures of the screen; then status %d"
                    % (differ, looks, status))

    def without_sound(self, machine, name, hide, restore):
        """The game where the command hide has taken the sound devices
        away: "Unable to open audio!", status 1, no picture."""
        machine.run(hide)
        self.start_game(machine)
        output, status = self.end_game(machine)
        counted, _ = machine.run("counts")
        pictures = int(re.search(r"counted (\d+) (\d+)", counted[-1]).group(1))
        machine.run(restore)
        self.result(name, output == ["Unable to open audio!"] and status == 1 and pictures == 0,
                    "said %r, status %d, %d pictures" % (" | ".join(output), status, pictures))

    def failures(self, machine, name):
        """(g) No sound device (neither OSS's nor ALSA's); no right to the
        console's terminals."""
        self.without_sound(machine, "%s: without a sound device" % name,
                           "mv /dev/dsp /dev/dsp.away; mv /dev/snd /dev/snd.away",
                           "mv /dev/dsp.away /dev/dsp; mv /dev/snd.away /dev/snd")
        machine.run("chmod 666 /dev/dsp /dev/fb0")
        self.start_game(machine, "su -s /bin/sh nobody -c $counted")
        output, status = self.end_game(machine)
        counted, _ = machine.run("counts")
        pictures = int(re.search(r"counted (\d+) (\d+)", counted[-1]).group(1))
        self.result("%s: without the console's terminals" % name,
                    len(output) == 1 and output[0].startswith("Unable to") and status == 1 and pictures == 0,
                    "said %r, status %d, %d pictures" % (" | ".join(output), status, pictures))

    # -- sound -----------------------------------------------------------------

    def sound(self, name):
        with wave.open(os.path.join(self.options.data, name)) as file:
            return file.readframes(file.getnframes())

    @staticmethod
    def occurrences(recording, sound, frames=64):
        """Where the sound's first frames start in the recording, in frames."""
        head = sound[:frames * FRAME_BYTES]
        places, at = [], recording.find(head)
        while at >= 0:
            if at % FRAME_BYTES == 0:
                places.append(at // FRAME_BYTES)
            at = recording.find(head, at + 1)
        return places

    @staticmethod
    def block_faults(recording, sound, start):
        """How the recording shows the sound's 128-frame blocks after its
        start: (blocks not one block after the one before them, blocks
        missing, silent frames put between blocks, blocks, frames of the
        sound lost where a block begins before the one before it has ended,
        frames of sound heard again between blocks)."""
        block = BLOCK_FRAMES * FRAME_BYTES
        moved = missing = silence = lost = repeated = 0
        at = start * FRAME_BYTES
        blocks = len(sound) // block
        for index in range(1, blocks):
            found = recording.find(sound[index * block:(index + 1) * block], at + 1)
            if found < 0 or found % FRAME_BYTES:
                missing += 1
                at += block
                continue
            if found != at + block:
                moved += 1
                if found < at + block:
                    lost += (at + block - found) // FRAME_BYTES
                elif not any(recording[at + block:found]):
                    silence += (found - at - block) // FRAME_BYTES
                else:
                    repeated += (found - at - block) // FRAME_BYTES
            at = found
        return moved, missing, silence, blocks, lost, repeated

    @staticmethod
    def last_stretch_of_sound(recording, longest_pause_s=0.1):
        """The last stretch of the recording that sounds with no pause
        longer than given, as (first frame, frame after its end)."""
        block = BLOCK_FRAMES * FRAME_BYTES
        sounding = [any(recording[i:i + block]) for i in range(0, len(recording) - block + 1, block)]
        if True not in sounding:
            return 0, 0
        end = len(sounding) - sounding[::-1].index(True)
        start, pause = end - 1, 0
        longest_pause = int(longest_pause_s * 22050 / BLOCK_FRAMES)
        for index in range(end - 1, -1, -1):
            pause = 0 if sounding[index] else pause + 1
            if pause > longest_pause:
                break
            if sounding[index]:
                start = index
        return start * BLOCK_FRAMES, end * BLOCK_FRAMES

    def sound_check(self, name, recording, throws_expected, whole_game, through="OSS"):
        """(e) The throw's and the insertion's sounds, silence before the
        first throw and, in a whole game, the music from the finished tree on."""
        throw, insertion = self.sound("floop.wav"), self.sound("bloop.wav")
        throws = self.occurrences(recording, throw)
        insertions = self.occurrences(recording, insertion)
        silent_before = bool(throws) and not any(recording[:throws[0] * FRAME_BYTES])
        ok = silent_before and len(throws) >= throws_expected
        detail = "%d throw sounds, %d insertion sounds, silent before the first throw: %s" % (
            len(throws), len(insertions), "yes" if silent_before else "no")
        if whole_game:
            start, end = self.last_stretch_of_sound(recording)
            music_s = (end - start) / 22050
            ok = ok and bool(insertions) and start > insertions[-1] and music_s >= 1.0
            detail += "; from after the last insertion sound alone on, %.1f s of sound without a break " \
                      "(the music, to the game's end)" % music_s
        self.result("%s: sound on %s" % (name, through), ok, detail)
        self.block_figure(name, recording, throw, throws)

    def block_figure(self, name, recording, sound, starts):
        """How the sound's 128-frame blocks follow each other in the
        recording, from each of its starts."""
        totals = [0] * 6
        for start in starts:
            totals = [a + b for a, b in zip(totals, self.block_faults(recording, sound, start))]
        moved, missing, silence, blocks, lost, repeated = totals
        self.figure("%s: of %d 128-frame blocks of the throw sounds %d come late or early, %d are missing; "
                    "between them %d silent frames, %d frames heard again, %d frames lost"
                    % (name, blocks, moved, missing, silence, repeated, lost))

    def plain_writer(self, machine, name):
        """(5) The throw's sound played by a writer with the game's buffer
        and nothing else: what the sound device does to any such writer."""
        with open(os.path.join(self.share, "throw.raw"), "wb") as file:
            file.write(self.sound("floop.wav"))
        machine.run("start_recording /share/writer.raw")
        machine.run("player /share/throw.raw")
        machine.run("stop_recording")
        with open(os.path.join(self.share, "writer.raw"), "rb") as file:
            recording = file.read()
        self.block_figure(name + " (a plain writer with the game's buffer)", recording, self.sound("floop.wav"),
                          self.occurrences(recording, self.sound("floop.wav")))

    # -- the machines ----------------------------------------------------------

    def machine_16(self):
        name = "16 bpp" + self.options.label
        skip = self.options.skip.split(",")
        with self.machine(16) as machine:
            self.figure("%s machine booted in %.2f s of its time" % (name, machine.boot_s))
            record = os.path.join(self.share, "buttons.raw")
            machine.run("start_recording /share/buttons.raw")
            self.play_with_buttons(machine, 16, name, "", True)
            machine.run("stop_recording")
            with open(record, "rb") as file:
                self.sound_check(name + " (buttons game)", file.read(), 1, False)
            if "writer" not in skip:
                self.plain_writer(machine, name)
            machine.run("mkfifo /dev/GPIO")
            self.play_with_buttons(machine, 16, name + ": the button device /dev/GPIO", "--words /dev/GPIO", False)
            machine.run("rm /dev/GPIO")
            self.keyboard(machine, 16, name)
            self.keyboard(machine, 16, name, ("alt", "Left Alt"))
            self.launcher(machine, 16, name)
            if "flicker" not in skip:
                self.flicker(machine, 16, name)
            if "demo" not in skip:
                self.demo(machine, name)
            self.failures(machine, name)

    def machine_640(self):
        """(5b) The 16-bit machine with a 640x480 panel: every picture looked
        at is the game's scaled 2x pixel for pixel, centred on black; the
        first one is the native first pass, the hand moves, a bulb flies."""
        name = "640x480 16 bpp" + self.options.label
        with self.machine(16, panel="640x480") as machine:
            self.figure("%s machine booted in %.2f s of its time" % (name, machine.boot_s))
            self.play_with_buttons(machine, 16, name, "", True)
            self.result("%s: the picture scaled 2x" % name, machine.scaling_faults == 0,
                        self.scaling_detail(machine)[2:])
            self.played_memory_figure(machine, name)

    def played_memory_figure(self, machine, name):
        """The game's peak resident memory (VmHWM) after a throw and two
        seconds of play on the console keyboard."""
        self.start_game(machine)
        machine.keys("spc")
        machine.run("usleep 2000000; stop_after_next_picture")
        peak, _ = machine.run("grep VmHWM /proc/$game/status")
        machine.run("go_on")
        machine.keys("esc")
        self.end_game(machine)
        self.figure("%s: the game's peak resident memory after two seconds of play: %s"
                    % (name, " ".join(peak[-1].split()[1:])))

    def machine_32(self):
        name = "32 bpp"
        sound_file = os.path.join(self.work, "virt-sound.wav")
        with self.machine(32, sound_file=sound_file) as machine:
            self.figure("32 bpp machine booted in %.2f s of its time" % machine.boot_s)
            self.first_picture(machine, 32, name)
            machine.run("go_on")
            machine.keys("esc")
            self.end_game(machine)
            self.keyboard(machine, 32, name)

    def machine_alsa(self):
        """The 16 bpp machine whose sound card has no OSS emulation (no
        /dev/dsp): the first picture, the keyboard's Right, throw and
        Escape with the throw's sound recorded through ALSA, the player's
        command; then, with the sound card's driver unloaded, the failure."""
        name = MACHINE_NAMES["alsa"] + self.options.label
        with self.machine(16, alsa_only=True) as machine:
            self.figure("%s machine booted in %.2f s of its time" % (name, machine.boot_s))
            devices, _ = machine.run("ls /dev/dsp /dev/snd/pcmC0D0p 2>/dev/null | tr '\\n' ' '; echo")
            self.result("%s: the machine's sound devices" % name, devices[-1].split() == ["/dev/snd/pcmC0D0p"],
                        "found %r" % devices[-1].strip())
            self.first_picture(machine, 16, name)
            machine.run("go_on")
            machine.keys("esc")
            self.end_game(machine)
            machine.run("start_recording /share/alsa.raw")
            self.keyboard(machine, 16, name)
            machine.run("stop_recording")
            with open(os.path.join(self.share, "alsa.raw"), "rb") as file:
                self.sound_check(name + " (keyboard game)", file.read(), 1, False, through="ALSA")
            self.launcher(machine, 16, name)
            self.without_sound(machine, "%s: without a sound card" % name, "rmmod snd_aloop", "modprobe snd-aloop")

    def machine_arm64(self):
        """The 64-bit machine: its first picture at 32 bpp, the buttons, the
        throw's sound recorded from the loopback, the quit; the game's peak
        resident memory there."""
        name = MACHINE_NAMES["arm64"] + self.options.label
        with self.machine(32) as machine:
            self.figure("%s machine booted in %.2f s of its time" % (name, machine.boot_s))
            machine.run("start_recording /share/arm64.raw")
            self.play_with_buttons(machine, 32, name, "", True)
            machine.run("stop_recording")
            with open(os.path.join(self.share, "arm64.raw"), "rb") as file:
                self.sound_check(name + " (buttons game)", file.read(), 1, False)
            self.played_memory_figure(machine, name)

    def demo(self, machine, name):
        """(f, e) A whole game by the demo player in its window on fbcon."""
        machine.run("start_recording /share/demo.raw")
        self.start_game(machine, "$demo", "VANTRELLE_STOP_AT_QUIT=1")
        machine.run("wait_stopped", limit=600)
        last = os.path.join(self.work, "demo-last.png")
        machine.screendump(last, "png")
        self.peak_memory_figure(machine, name)
        machine.run("go_on")
        output, status = self.end_game(machine)
        machine.run("stop_recording")
        finished = [line for line in output if line.startswith("The tree is finished")]
        self.result("%s: the demo fills the tree on fbcon" % name, status == 0 and len(finished) == 1,
                    "%s; status %d" % (finished[0] if finished else " | ".join(output[-3:]), status))
        if self.options.docs:
            shutil.copyfile(last, self.options.docs)
        with open(os.path.join(self.share, "demo.raw"), "rb") as file:
            recording = file.read()
        throws = len([line for line in output if "throw" in line.lower() and "finished" not in line])
        self.sound_check(name + " (the demo's whole game)", recording, 1, True)
        self.figure("%s: the demo said %d lines about throws" % (name, throws))

    def peak_memory_figure(self, machine, name):
        """The stopped game's peak resident memory (VmHWM) so far."""
        peak, _ = machine.run("grep VmHWM /proc/$game/status")
        self.figure("%s: the demo's peak resident memory over its whole game: %s"
                    % (name, " ".join(peak[-1].split()[1:])))

    def panel_name(self):
        return ("" if self.options.panel == "320x240" else self.options.panel + " ") + "16 bpp" + self.options.label

    def memory(self):
        """(6) The peak resident memory of a whole game by the demo player."""
        with self.machine(16, panel=self.options.panel) as machine:
            self.start_game(machine, "$demo", "VANTRELLE_STOP_AT_QUIT=1")
            machine.run("wait_stopped", limit=600)
            self.peak_memory_figure(machine, self.panel_name())
            machine.run("go_on")
            self.end_game(machine)

    def flicker(self, machine, depth, name):
        """(4) Pictures taken while the game plays: how many show a fixed part
        (the window frame, the tree, the clock's face) missing or cut."""
        count = self.options.flicker_pictures
        self.start_game(machine, environment="VANTRELLE_STOP_AT_PICTURE=1")
        machine.run("wait_stopped; go_on")
        cut = 0
        for _ in range(count):
            if self.fixed_parts_differ(machine.picture(), depth):
                cut += 1
        machine.keys("esc")
        self.end_game(machine)
        self.figure("%s: %d of %d pictures taken during play show a fixed part missing or cut"
                    % (name, cut, count))

    def speed(self, shift):
        """(3) Passes, pictures, the game's CPU share and its first picture,
        all in the machine's time, at a nominal speed."""
        with self.machine(16, shift, panel=self.options.panel) as machine:
            output, _ = machine.run('(cd "$game_folder" && pace "$preload" 4 "$counted")', limit=300)
        first = re.search(r"first picture ([0-9.]+) s", " ".join(output))
        pace = re.search(r"([0-9.]+) passes/s, ([0-9.]+) pictures/s, ([0-9.]+) % of the CPU over ([0-9.]+) s",
                         " ".join(output))
        ended = re.search(r"status (\d+)", output[-1])
        if not (first and pace):
            self.result("%s: speed at shift %d" % (self.panel_name(), shift), False, " | ".join(output))
            return
        self.figure("%s, shift %d (%d MIPS): %s passes/s, %s pictures/s, the game %s %% of the CPU, "
                    "first picture %s s after the start, over %s s of the machine's time; status %s"
                    % (self.panel_name(), shift, 1000 >> shift, pace.group(1), pace.group(2), pace.group(3),
                       first.group(1), pace.group(4), ended.group(1) if ended else "?"))

    def start_up(self, shift):
        """(6) The first picture as a player's menu starts the game on a
        device: from the exec of the bundle's launcher, with the kernel's
        evdev loaded and a keyboard (the console's) and a joystick (the
        button pusher's) present. The counted game is started as the
        bundle's is, through a copy of its launcher (see handheld-vm)."""
        with self.machine(16, shift, panel=self.options.panel) as machine:
            machine.run("modprobe evdev")
            machine.run("start_buttons")
            devices, _ = machine.run("echo $(ls /dev/input)")
            output, _ = machine.run('pace "$preload" 1 "$counted"', limit=300)
            machine.run("stop_buttons")
        first = re.search(r"first picture ([0-9.]+) s", " ".join(output))
        if not first:
            self.result("%s: start-up from the launcher at shift %d" % (self.panel_name(), shift), False,
                        " | ".join(output))
            return
        self.figure("%s, shift %d (%d MIPS): first picture %s s after the launcher's exec, with evdev loaded "
                    "(/dev/input: %s)" % (self.panel_name(), shift, 1000 >> shift, first.group(1),
                                         devices[-1].strip()))

    def close(self):
        if self.failed:
            print("handheld: the machines' console logs are kept in %s" % self.work)
        else:
            shutil.rmtree(self.work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description="The game on the emulated handheld.")
    parser.add_argument("machine")
    parser.add_argument("data")
    parser.add_argument("first_picture")
    parser.add_argument("--only", default="16,32,speed",
                        help="of 16, 32, 640, alsa, arm64 (the machines), memory, speed, start-up")
    parser.add_argument("--speed-shifts", default="3,4,5")
    parser.add_argument("--panel", default="320x240", choices=("320x240", "640x480"),
                        help="the 16 bpp machine's panel for memory and speed (the 640 part has its own)")
    parser.add_argument("--flicker-pictures", type=int, default=100)
    parser.add_argument("--docs")
    parser.add_argument("--label", default="", help="said after each check's machine, e.g. ', static armel'")
    parser.add_argument("--skip", default="", help="of the 16 bpp machine's: writer, flicker, demo")
    options = parser.parse_args()
    checks = Checks(options)
    parts = options.only.split(",")
    try:
        for part, run in (("16", checks.machine_16), ("32", checks.machine_32), ("640", checks.machine_640),
                          ("alsa", checks.machine_alsa), ("arm64", checks.machine_arm64)):
            if part in parts:
                started = time.monotonic()
                try:
                    run()
                except GuestError as error:
                    checks.result("%s%s machine" % (MACHINE_NAMES[part], options.label), False, str(error))
                print("handheld: the %s%s machine took %.0f s" % (MACHINE_NAMES[part], options.label,
                                                                  time.monotonic() - started), flush=True)
        if "memory" in parts:
            try:
                checks.memory()
            except GuestError as error:
                checks.result("memory%s" % options.label, False, str(error))
        if "speed" in parts:
            for shift in options.speed_shifts.split(","):
                try:
                    checks.speed(int(shift))
                except GuestError as error:
                    checks.result("speed%s at shift %s" % (options.label, shift), False, str(error))
        if "start-up" in parts:
            try:
                checks.start_up(CHECK_SHIFT)
            except GuestError as error:
                checks.result("start-up%s" % options.label, False, str(error))
    finally:
        checks.close()
    print("%d passed, %d failed" % (checks.passed, checks.failed))
    return 1 if checks.failed else 0


if __name__ == "__main__":
    sys.exit(main())
