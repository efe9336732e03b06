#pragma once

namespace mirvalen {

// A write past the file-size limit (ulimit -f) raises SIGXFSZ, whose default ends the program
// with every entry in it; ignored, the write fails instead and the save says so. Call before
// anything is written; where the system has no such signal this does nothing.
void LetWritesFailAtTheFileSizeLimit();

}  // namespace mirvalen
