#pragma once

#include <string>
#include <vector>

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

/// A call of the table layer's that changed the disk or made a change durable, as it succeeded.
struct DiskCall
{
    enum Kind {
        Open,   ///< `flags` tell whether it made the file, or emptied it
        Write,  ///< `bytes` at the end of the file
        Sync,   ///< of the file or folder
        Rename, ///< `path` to `target`
        Unlink, ///< also a removal, of a file or an empty folder
        Mkdir,
    };

    Kind kind;
    std::string path;
    std::string target = {};
    std::string bytes = {};
    int flags = 0;
};

/// Starts a new record of the calls that succeed.
void startRecording();
/// Stops it, and hands it over.
std::vector<DiskCall> stopRecording();
