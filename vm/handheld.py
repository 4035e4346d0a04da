"""The emulated handheld, driven from outside: qemu-system-arm (or
qemu-system-aarch64) started on the machine that scripts/handheld-vm
assembled, its serial console (a shell in the guest) for commands, QMP for
pictures (screendump) and keys.

Nothing waits for a fixed time: each step waits for the line the guest
prints when it is done, and time inside the guest is the guest's own (with
--shift, qemu's -icount, it does not depend on how busy this machine is).
The time limits here only end a machine that has stopped answering.

    python3 vm/handheld.py [--window] [--depth 16|32] [--panel 640x480] [--shift N] FOLDER

boots the machine for a person: qemu's window with the game in it, or the
guest's shell on this terminal.
"""

import argparse
import json
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

from pictures import read_ppm, unscaled

BOOT_LIMIT_S = 120
COMMAND_LIMIT_S = 120
# The game's own picture, whatever the panel.
PICTURE_SIZE = (320, 240)
# The 16-bit machine's panels: the device tree of each.
PANELS = {"320x240": "vexpress-16bpp.dtb", "640x480": "vexpress-640x480.dtb"}


class GuestError(Exception):
    pass


def guest_architecture(folder):
    """The Debian architecture of the machine's kernel and helpers, which
    scripts/handheld-vm writes beside them: armhf or arm64."""
    with open(os.path.join(folder, "architecture")) as file:
        return file.read().strip()


def machine_arguments(folder, depth, shift, share, sound_file, own_time=True, panel="320x240", alsa_only=False):
    """qemu's command line for the handheld at a depth (at 16 bits, with one
    of the PANELS), without its console. With own_time, an idle machine's
    clock jumps to its next timer, so that its timings never depend on the
    host's speed; a person playing wants it to keep to the wall clock
    instead. With alsa_only, its sound card comes without the kernel's OSS
    emulation. A 64-bit machine is qemu's virt with a Cortex-A53, a 320x240
    virtio-gpu at 32 bits and the sound loopback."""
    qemu = "qemu-system-arm"
    common = ["-m", "256", "-nic", "none", "-kernel", os.path.join(folder, "vmlinuz"),
              "-initrd", os.path.join(folder, "initrd.cpio"), "-no-reboot"]
    if shift is not None:
        common += ["-icount", "shift=%d,sleep=%s" % (shift, "off" if own_time else "on")]
    if guest_architecture(folder) == "arm64":
        if depth != 32:
            raise ValueError("the 64-bit ARM handheld's depth is 32")
        qemu = "qemu-system-aarch64"
        machine = ["-M", "virt", "-cpu", "cortex-a53", "-device", "virtio-gpu-pci,xres=320,yres=240",
                   "-device", "virtio-keyboard-pci"]
        share_device = "virtio-9p-pci"
        name = "arm64"
    elif depth == 16:
        machine = ["-M", "vexpress-a9", "-dtb", os.path.join(folder, PANELS[panel]),
                   "-audiodev", "none,id=silent"]
        share_device = "virtio-9p-device"
        name = "vexpress"
    elif depth == 32:
        machine = ["-M", "virt,highmem=off", "-device", "virtio-gpu-pci,xres=320,yres=240",
                   "-device", "virtio-keyboard-pci", "-device", "qemu-xhci",
                   "-device", "usb-audio,audiodev=sound",
                   "-audiodev", "wav,id=sound,path=%s" % (sound_file or os.devnull)]
        share_device = "virtio-9p-pci"
        name = "virt"
    else:
        raise ValueError("the handheld's depth is 16 or 32")
    if share:
        machine += ["-fsdev", "local,id=share,path=%s,security_model=none" % share,
                    "-device", "%s,fsdev=share,mount_tag=share" % share_device]
    # cryptomgr.notests: the kernel's self-tests of its crypto take 8 s of
    # the machine's boot, and the handheld uses none of it.
    kernel_line = "console=ttyAMA0 rdinit=/init quiet cryptomgr.notests handheld.machine=%s" % name
    if alsa_only:
        kernel_line += " handheld.alsa-only"
    return [qemu] + common + machine, kernel_line


class Handheld:
    """One boot of the emulated handheld, driven through its serial shell."""

    def __init__(self, folder, depth, shift=None, share=None, sound_file=None, log=None, panel="320x240",
                 alsa_only=False):
        self.folder = folder
        self.alsa_only = alsa_only
        self.depth = depth
        self.panel = panel
        # Pixels of the bigger panel's pictures that were not the game's
        # picture scaled by a whole number and centred on black.
        self.scaling_faults = 0
        self.shift = shift
        self.share = share
        self.sound_file = sound_file
        self.sockets = tempfile.mkdtemp(prefix="handheld-")
        self.log_path = log or os.path.join(self.sockets, "serial.log")
        self.process = None
        self.serial = None
        self.qmp = None
        self.lines = []
        self.partial = b""
        self.cursor = 0

    # -- the machine -------------------------------------------------------

    def start(self):
        arguments, kernel_line = machine_arguments(self.folder, self.depth, self.shift, self.share,
                                                   self.sound_file, panel=self.panel, alsa_only=self.alsa_only)
        serial_path = os.path.join(self.sockets, "serial")
        qmp_path = os.path.join(self.sockets, "qmp")
        command = arguments + [
            "-append", kernel_line, "-display", "none",
            "-chardev", "socket,id=console,path=%s,server=on,wait=on,logfile=%s" % (serial_path, self.log_path),
            "-serial", "chardev:console",
            "-qmp", "unix:%s,server=on,wait=off" % qmp_path]
        self.process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT, start_new_session=True)
        # qemu waits for the console's client before it starts the guest.
        self.serial = self._connect(serial_path)
        self.qmp = self._connect(qmp_path)
        self.qmp_file = self.qmp.makefile("rw")
        try:
            self._qmp_read()  # the greeting
            self.qmp_command("qmp_capabilities")
        except OSError as error:
            raise GuestError("qemu ended (%s): %s" % (error, self.process.stdout.read().decode(errors="replace")))
        line = self.wait_for(r"handheld: ready after ([0-9.]+) s", BOOT_LIMIT_S)
        self.boot_s = float(line.group(1))
        return self

    def _connect(self, path):
        limit = time.monotonic() + 30
        while True:
            if self.process.poll() is not None:
                raise GuestError("qemu ended at once: %s" % self.process.stdout.read().decode(errors="replace"))
            try:
                connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                connection.connect(path)
                return connection
            except (FileNotFoundError, ConnectionRefusedError):
                connection.close()
                if time.monotonic() > limit:
                    raise GuestError("qemu made no socket %s" % path)
                time.sleep(0.05)

    def poweroff(self):
        """Ends the guest and waits for qemu to end."""
        if self.process and self.process.poll() is None:
            try:
                self.serial.sendall(b"poweroff -f\n")
                self.process.wait(timeout=30)
            except (OSError, subprocess.TimeoutExpired):
                pass
        self.close()

    def close(self):
        if self.process and self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()
        for connection in (self.serial, self.qmp):
            if connection:
                connection.close()
        shutil.rmtree(self.sockets, ignore_errors=True)

    def __enter__(self):
        return self.start()

    def __exit__(self, *exception):
        self.poweroff()

    def serial_tail(self, count=25):
        self._read_available()
        return "\n".join(self.lines[-count:])

    # -- the serial console ------------------------------------------------

    def _read_available(self, timeout=0.0):
        self.serial.settimeout(timeout)
        try:
            data = self.serial.recv(65536)
        except (socket.timeout, BlockingIOError):
            return False
        if not data:
            raise GuestError("the guest's console closed")
        self.partial += data.replace(b"\r", b"")
        *complete, self.partial = self.partial.split(b"\n")
        self.lines += [line.decode(errors="replace") for line in complete]
        return True

    def wait_for(self, pattern, limit=COMMAND_LIMIT_S):
        """The first line from the cursor on that matches; the cursor moves past it."""
        expression = re.compile(pattern)
        deadline = time.monotonic() + limit
        while True:
            while self.cursor < len(self.lines):
                line = self.lines[self.cursor]
                self.cursor += 1
                match = expression.search(line)
                if match:
                    return match
            if time.monotonic() > deadline:
                raise GuestError("no line like %r from the guest in %d s; its console's last lines:\n%s"
                                 % (pattern, limit, self.serial_tail()))
            if self.process.poll() is not None:
                raise GuestError("the machine ended; its console's last lines:\n%s" % self.serial_tail())
            self._read_available(0.2)

    def send(self, line):
        self.serial.sendall(line.encode() + b"\n")

    def run(self, command, limit=COMMAND_LIMIT_S):
        """Runs a shell command in the guest: its output lines and status."""
        start = len(self.lines)
        self.cursor = max(self.cursor, start)
        self.send("%s; echo \"@@ status $?\"" % command)
        status = int(self.wait_for(r"@@ status (\d+)$", limit).group(1))
        return self.lines[start:self.cursor - 1], status

    def guest_time(self):
        """The guest's monotonic clock, in seconds."""
        output, _ = self.run("cut -d' ' -f1 /proc/uptime")
        return float(output[-1])

    # -- QMP -----------------------------------------------------------------

    def _qmp_read(self):
        while True:
            line = self.qmp_file.readline()
            if not line:
                raise GuestError("qemu's QMP connection closed")
            message = json.loads(line)
            if "event" not in message:
                return message

    def qmp_command(self, name, **arguments):
        self.qmp_file.write(json.dumps({"execute": name, "arguments": arguments}) + "\n")
        self.qmp_file.flush()
        answer = self._qmp_read()
        if "error" in answer:
            raise GuestError("QMP %s: %s" % (name, answer["error"]))
        return answer["return"]

    def screendump(self, path, picture_format="ppm"):
        self.qmp_command("screendump", filename=path, format=picture_format)

    def picture(self):
        """The screen now (a Picture): on a bigger panel the game's picture
        as the panel shows it scaled, each pixel that is not as it should be
        counted in scaling_faults. The virt machine's framebuffer reaches
        its display through the kernel's deferred I/O, at most 50 ms of the
        machine's time after it was written: that long is waited first."""
        if self.depth == 32:
            self.run("usleep 100000")
        path = os.path.join(self.sockets, "screen.ppm")
        self.screendump(path)
        screen = read_ppm(path)
        if (screen.width, screen.height) == PICTURE_SIZE:
            return screen
        picture, faults = unscaled(screen, *PICTURE_SIZE)
        self.scaling_faults += faults
        return picture

    def keys(self, *qcodes):
        """Presses and releases keys, one after another."""
        for qcode in qcodes:
            for down in (True, False):
                self.qmp_command("input-send-event", events=[
                    {"type": "key", "data": {"down": down, "key": {"type": "qcode", "data": qcode}}}])


def boot_for_a_person(folder, depth, shift, window, panel):
    """qemu in the foreground: its window with the game, or the guest's shell here."""
    arguments, kernel_line = machine_arguments(folder, depth, shift, None, None, own_time=False, panel=panel)
    if window:
        command = arguments + [
            "-append", kernel_line + " handheld.play", "-serial", "stdio"]
    else:
        command = arguments + [
            "-append", kernel_line, "-display", "none", "-serial", "mon:stdio"]
    os.execvp(command[0], command)


def main():
    parser = argparse.ArgumentParser(description="Boots the emulated handheld.")
    parser.add_argument("--window", action="store_true")
    parser.add_argument("--depth", type=int, default=16, choices=(16, 32))
    parser.add_argument("--panel", default="320x240", choices=sorted(PANELS))
    parser.add_argument("--shift", type=int)
    parser.add_argument("folder")
    options = parser.parse_args()
    if options.panel != "320x240" and options.depth != 16:
        parser.error("the bigger panel is the 16-bit machine's")
    boot_for_a_person(options.folder, options.depth, options.shift, options.window, options.panel)


if __name__ == "__main__":
    sys.exit(main())
