// OptionsFuzz.cpp: the host's option parser on any command line (the input's
// NUL bytes separate the arguments): it runs, answers at once (help,
// version), or refuses with a message that starts with the program's
// name and prints, escaped, as one readable line.
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzMessage.h"
#include "platform/host/HostOptions.h"
#include "platform/host/names/HostNames.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::CommandLine line(hostnames::programName, data, size);
  host::Options options;
  char error[512];
  error[0] = '\0';
  host::ParseResult result = host::ParseOptions(line.Count(), line.argv.data(), &options, error, sizeof error);
  if (result == host::ParseResult::Run) {
    if (options.scale < 0 || options.scale > 16) fuzz::Broken("scale out of range");
    if (options.screenshot && !options.headless) fuzz::Broken("a screenshot without --headless");
    if (options.scale && options.headless) fuzz::Broken("a scale for a headless run");
  } else if (result == host::ParseResult::Error) {
    fuzz::CheckMessage(hostnames::programName, error);
  }
  return 0;
}
