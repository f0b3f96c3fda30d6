// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Captures what is written to the standard error stream (both C and C++ writers) while it lives.

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

class StderrCapture {
public:
    StderrCapture() : file_(std::tmpfile()) {
        Flush();
        saved_ = dup(2);
        dup2(fileno(file_), 2);
    }
    ~StderrCapture() {
        Flush();
        dup2(saved_, 2);
        close(saved_);
        std::fclose(file_);
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    std::string Text() {
        Flush();
        std::string text;
        std::rewind(file_);
        for (int c; (c = std::fgetc(file_)) != EOF;) text += char(c);
        return text;
    }

private:
    static void Flush() {
        std::cerr.flush();
        std::fflush(stderr);
    }
    std::FILE* file_;
    int saved_ = -1;
};
