// The program's start: identity, logging switch, log files and crash
// handlers, the three services published to QML, and the root QML file.
#pragma once

namespace quendal_app {

// The variable trimmed and lower-cased is "1", "true", "yes" or "on".
bool envFlagEnabled(const char* name);

// Has the script engine compile each function to machine code at its first
// call rather than after a few: otherwise the compiling falls into the
// user's clicks, a function at a time, long after start-up. A value the
// environment sets already is kept. Called before the engine is made.
void compileScriptsAtFirstCall();

// Everything `main` does, from the application object to the end of its
// event loop; returns the exit status.
int runTessaval(int argc, char** argv);

}  // namespace quendal_app
