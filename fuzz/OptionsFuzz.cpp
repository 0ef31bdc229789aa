// OptionsFuzz.cpp: the host's option parser on any command line (the input's
// NUL bytes separate the arguments): it runs, answers at once (help,
// version), or refuses with a message that starts with the program's
// name and prints, escaped, as one readable line.
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "platform/host/HostOptions.h"
#include "platform/host/names/HostNames.h"
#include "platform/host/script/ErrorLine.h"
#include "platform/host/script/ScriptSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words{hostnames::programName};
  std::string word;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(data[i]);
    }
  }
  if (size > 0) words.push_back(word);
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  host::Options options;
  char error[512];
  error[0] = '\0';
  host::ParseResult result =
      host::ParseOptions(static_cast<int>(words.size()), argv.data(), &options, error, sizeof error);
  if (result == host::ParseResult::Run) {
    if (options.scale < 0 || options.scale > 16) fuzz::Broken("scale out of range");
    if (options.screenshot && !options.headless) fuzz::Broken("a screenshot without --headless");
  } else if (result == host::ParseResult::Error) {
    std::string prefix = std::string(hostnames::programName) + ": ";
    if (std::strncmp(error, prefix.c_str(), prefix.size()) != 0) fuzz::Broken("error does not start with the program's name");
    // An option may hold any bytes; the line printed is the escaped message.
    char shown[2048];
    host::EscapeText(error, shown, sizeof shown);
    if (!fuzz::OneLine(shown)) fuzz::Broken("the printed error is not one readable line");
    if (!host::ValidUtf8(shown)) fuzz::Broken("the printed error is not valid UTF-8");
  }
  return 0;
}
