// A button device for tests: a named pipe the test writes button words
// into. Each read by the device takes the oldest word; a read with none
// waiting gives nothing, like a device with nothing to say.
#ifndef BUTTON_PIPE_H
#define BUTTON_PIPE_H

#include <stdexcept>
#include <string>

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TempFolder.h"

class ButtonPipe {
public:
    // The pipe is held open at both ends, so that it never reads as ended.
    ButtonPipe() : path(folder.path("buttons"))
    {
        if (mkfifo(path.c_str(), 0600) != 0)
            throw std::runtime_error("no pipe at " + path);
        held_reader = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        writer = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (held_reader < 0 || writer < 0)
            throw std::runtime_error("the pipe at " + path + " does not open");
    }
    ~ButtonPipe()
    {
        close(writer);
        close(held_reader);
    }
    ButtonPipe(const ButtonPipe&) = delete;
    ButtonPipe& operator=(const ButtonPipe&) = delete;

    void push(Uint32 word)
    {
        if (write(writer, &word, sizeof word) != ssize_t(sizeof word))
            throw std::runtime_error("the pipe is full");
    }

private:
    TempFolder folder;

public:
    const std::string path;

private:
    int held_reader = -1;
    int writer = -1;
};

#endif
