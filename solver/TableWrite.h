// TableWrite.h: writing a table file so that nothing half-written is ever
// left under its name or beside it: into an unnamed file in the folder,
// linked under its name only once it is whole, with the signals that end a
// process held back until the file is in place or gone.
#pragma once

#include <signal.h>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace solver {

// The signals that end a process from outside, held back while a file is
// written; those that came meanwhile take effect when they are let through.
class HoldSignals {
 public:
  HoldSignals();
  ~HoldSignals();
  HoldSignals(const HoldSignals&) = delete;
  HoldSignals& operator=(const HoldSignals&) = delete;

 private:
  sigset_t before_;
};

// All of size bytes, retried when interrupted; false with errno set.
bool WriteAll(int fd, const void* from, std::uint64_t size);

// name.part.PID, the name a file being written had before unnamed files
// were used, and still has where the folder cannot hold an unnamed file.
std::string PartName(const std::string& name, long pid);

struct Piece {
  const void* data;
  std::uint64_t bytes;
};

// Writes folder/name: the header for kind and parameter, then the pieces
// of the payload. false with the reason.
bool WriteTable(const std::string& folder, const std::string& name, std::uint32_t kind, std::uint64_t parameter,
                std::initializer_list<Piece> pieces, char* why, int capacity);

}  // namespace solver
