// ScriptFuzz.cpp: the script reader on any text: it accepts the script or
// names the line and what is wrong in one readable line, and never reads
// past the text.
#include <cstring>
#include <memory>

#include "fuzz/FuzzInput.h"
#include "platform/host/script/Script.h"
#include "platform/host/script/ScriptSupport.h"

namespace {
host::Script script;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A script file holds no NUL (the loader refuses one before parsing), so
  // the text ends at the first.
  std::unique_ptr<char[]> text(new char[size + 1]);
  std::memcpy(text.get(), data, size);
  text[size] = '\0';
  char error[512];
  error[0] = '\0';
  if (host::ParseScript("fuzz.txt", text.get(), &script, error, sizeof error)) {
    // Read again as it plays, the script gives the commands it counted.
    host::ScriptCursor cursor = host::FirstLine(script);
    host::Command command;
    char kept[host::MaxTextLength + 1];
    int read = 0;
    while (host::ReadCommand(script, &cursor, &command, kept)) ++read;
    if (read != script.count) fuzz::Broken("the commands read again are not those counted");
    return 0;
  }
  if (std::strncmp(error, "fuzz.txt:", 9) != 0) fuzz::Broken("error does not start with the file name");
  if (!fuzz::OneLine(error)) fuzz::Broken("error is not one readable line");
  if (!host::ValidUtf8(error)) fuzz::Broken("error is not valid UTF-8");
  return 0;
}
