#pragma once
// Each run of a test program has a temporary folder of its own, made in the
// one it was given and named in TMPDIR to the program and all it starts: what
// a run leaves there is found, whatever other programs run beside it and
// share the folder they were given. A run that leaves anything there fails,
// and the folder goes in any case: at the program's end by the program, and
// when the program crashes, aborts or is killed (at ctest's time limit
// among others) by a reaper of its own, a process outside the program's
// tree that removes the folder once the program is gone. A death test's
// child, which the program starts anew, works in its parent's folder, and
// the parent checks it.

#include <string>

class RunTempFolder {
public:
    // Made before anything else in the program: the reaper is started from
    // a program of one thread, and the application reads TMPDIR.
    RunTempFolder();
    ~RunTempFolder();
    RunTempFolder(const RunTempFolder&) = delete;
    RunTempFolder& operator=(const RunTempFolder&) = delete;

    // Whether the run left nothing in the folder; what it left, or that the
    // folder could not be made, is told on the standard error. A child
    // leaves its check to its parent.
    bool leftNothing() const;

private:
    bool m_made = false;
    bool m_child = false;
    std::string m_root; // the run's own: its temporary folder, its runtime folder, the settings
    std::string m_temp;
    int m_reaper = -1; // the end of the reaper's pipe that the program holds
};
