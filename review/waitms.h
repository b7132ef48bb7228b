#pragma once

// Blocks for ms milliseconds while the GUI thread keeps processing events (a nested event loop
// ended by a single-shot timer). Also ends when the application is told to exit.
void waitMs(int ms);
