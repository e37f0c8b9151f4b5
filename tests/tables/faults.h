#pragma once

/// What happens to one of the system calls that the table layer makes from now on; they count from 0.
struct Fault
{
    enum Kind {
        None,
        Kill,     ///< the process dies before it; only calls that change the disk count, and a write is left half done
        Refuse,   ///< it fails
        FullDisk, ///< it fails, and so does every later call that needs room
    };

    Kind kind = None;
    int call = 0;
};

void inject(Fault fault);
/// Ends the fault, and tells whether its call was reached.
bool faultStruck();
