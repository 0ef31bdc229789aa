// OptionFiles.h: the files the options name, checked against each other
// once the options are read and before anything is written: a recording
// must not replace the script it plays, nor a screenshot the recording.
#pragma once

#include "platform/host/HostOptions.h"

namespace host {

// False, with "--A X and --B Y name the same file" in error, when
// two of --script, --screenshot and --record name one file: the same
// regular file however it is spelt (links, "./", other folders' names for
// it), or the same path not made yet. Devices and pipes may be named twice.
bool FilesAreDistinct(const Options& options, char* error, int errorCapacity);

}  // namespace host
