#pragma once
// Each run of a test program has a temporary folder of its own, made in the
// one it was given and named in TMPDIR to the program and all it starts: what
// a run leaves there is found, whatever other programs run beside it and
// share the folder they were given. A run that leaves anything there fails,
// and the folder goes in any case. A death test's child, which the program
// starts anew, works in its parent's folder, and the parent checks it.

#include <string>

class RunTempFolder {
public:
    // Made before the application, which reads TMPDIR when it needs it.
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
    std::string m_root; // the run's own: its temporary folder, the runtime folder Qt may ask for, the settings
    std::string m_temp;
};
