/* The handheld's 19 buttons, pressed on command inside the emulated
 * handheld. By default they are a uinput device with buttons BTN_TRIGGER+0
 * to +18 and no axes, which joydev presents as /dev/input/js0 and SDL as
 * joystick 0; with --words PATH they are 32-bit button words (bit i set
 * while button i is held) written to PATH, a pipe standing in for the
 * button device that the game reads itself.
 *
 *   buttons [--words PATH]
 *
 * Commands on standard input, one a line: "down N", "up N", "hold N MS"
 * (down, MS milliseconds of the machine's time, up). Each is answered on
 * standard output with "buttons: done" and the command, once carried out. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <linux/uinput.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

enum { button_count = 19 };

static int device = -1;
static int writes_words = 0;
static uint32_t held = 0;

static void sleep_ms(long ms)
{
    struct timespec wait = {ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&wait, &wait) != 0) {
    }
}

static int write_all(const void* data, size_t size)
{
    return write(device, data, size) == (ssize_t)size ? 0 : -1;
}

static int emit(int type, int code, int value)
{
    struct input_event event;
    memset(&event, 0, sizeof event);
    event.type = (unsigned short)type;
    event.code = (unsigned short)code;
    event.value = value;
    return write_all(&event, sizeof event);
}

static int set_button(int button, int down)
{
    if (down)
        held |= 1u << button;
    else
        held &= ~(1u << button);
    if (writes_words)
        return write_all(&held, sizeof held);
    if (emit(EV_KEY, BTN_TRIGGER + button, down) < 0)
        return -1;
    return emit(EV_SYN, SYN_REPORT, 0);
}

/* Waits up to 5 s for joydev's node of the new device. */
static int wait_for_joystick(void)
{
    struct stat node;
    for (int tries = 0; tries < 500; ++tries) {
        if (stat("/dev/input/js0", &node) == 0)
            return 0;
        sleep_ms(10);
    }
    return -1;
}

static int open_uinput(void)
{
    device = open("/dev/uinput", O_WRONLY | O_CLOEXEC);
    if (device < 0 || ioctl(device, UI_SET_EVBIT, EV_KEY) < 0)
        return -1;
    for (int button = 0; button < button_count; ++button)
        if (ioctl(device, UI_SET_KEYBIT, BTN_TRIGGER + button) < 0)
            return -1;
    struct uinput_setup setup;
    memset(&setup, 0, sizeof setup);
    setup.id.bustype = BUS_VIRTUAL;
    strcpy(setup.name, "handheld buttons");
    if (ioctl(device, UI_DEV_SETUP, &setup) < 0 || ioctl(device, UI_DEV_CREATE) < 0)
        return -1;
    return wait_for_joystick();
}

/* Read and write: opening a pipe's writing end alone waits for a reader. */
static int open_words(const char* path)
{
    writes_words = 1;
    device = open(path, O_RDWR | O_CLOEXEC);
    return device < 0 ? -1 : 0;
}

static int carry_out(const char* line)
{
    int button = -1;
    long ms = 0;
    if (sscanf(line, "hold %d %ld", &button, &ms) == 2 && button >= 0 && button < button_count && ms >= 0) {
        if (set_button(button, 1) < 0)
            return -1;
        sleep_ms(ms);
        return set_button(button, 0);
    }
    if (sscanf(line, "down %d", &button) == 1 && button >= 0 && button < button_count)
        return set_button(button, 1);
    if (sscanf(line, "up %d", &button) == 1 && button >= 0 && button < button_count)
        return set_button(button, 0);
    return -1;
}

int main(int argc, char** argv)
{
    int opened = argc == 3 && strcmp(argv[1], "--words") == 0 ? open_words(argv[2])
                 : argc == 1                                  ? open_uinput()
                                                              : -1;
    if (opened < 0) {
        perror("buttons: cannot make the button device");
        return 1;
    }
    setvbuf(stdout, NULL, _IOLBF, 0);
    printf("buttons: ready\n");
    char line[64];
    while (fgets(line, sizeof line, stdin)) {
        line[strcspn(line, "\n")] = '\0';
        if (carry_out(line) < 0)
            printf("buttons: cannot %s\n", line);
        else
            printf("buttons: done %s\n", line);
    }
    return 0;
}
