#pragma once

#include <functional>

// A test must be able to answer a modal dialog while the code that showed it still waits. So the script runs on a
// stack of its own, in the one thread, and takes turns with the program: it can be read from top to bottom as a user's
// steps, and may look at any widget between them.

/// Makes the application, on the `offscreen` platform unless QT_QPA_PLATFORM names another, and runs the script.
int runScript(int argc, char **argv, const std::function<int()> &script);

/// From a script: lets the program do this, and comes back when the program waits for the user again, be that because
/// it has finished or because it shows a modal dialog. Whatever may show one has to go through here.
void act(std::function<void()> action);

/// From a script: lets the program run until the condition holds. False when it has not within the time.
bool waitUntil(const std::function<bool()> &condition, int milliseconds = 10000);
