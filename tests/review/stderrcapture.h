#pragma once

#include "failurelines.h"

#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

// Collects what this process writes to its standard error (file descriptor 2) from construction
// until failureLines() is called or the object goes away.
class StderrCapture
{
public:
    StderrCapture()
    {
        if (!file.open())
            return;
        std::fflush(stderr);
        saved = ::dup(2);
        if (saved >= 0)
            ::dup2(file.handle(), 2);
    }
    ~StderrCapture() { restore(); }

    bool isValid() const { return saved >= 0; }

    // Ends the capture and returns the lines that tell why a mode failed.
    QStringList failureLines()
    {
        restore();
        file.seek(0);
        return ::failureLines(file.readAll());
    }

private:
    void restore()
    {
        if (saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved, 2);
        ::close(saved);
        saved = -1;
    }

    QTemporaryFile file;
    int saved = -1;
};
