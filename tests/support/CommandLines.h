// CommandLines.h: command lines for the option tests of both tools: an argv
// whose words outlive the parse (the options point into it), and the same
// line written with every value attached as --name=VALUE, so that each case
// of a table is read in both spellings.
#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

namespace testcli {

using Args = std::vector<std::string>;

// argv for tool and args, null-terminated; the words live until the test
// program ends.
inline std::vector<char*> Argv(const char* tool, const Args& args) {
  static std::deque<std::string> words;
  std::vector<char*> argv{words.emplace_back(tool).data()};
  for (const std::string& a : args) argv.push_back(words.emplace_back(a).data());
  argv.push_back(nullptr);
  return argv;
}

// args with each "NAME VALUE" pair of an option in valued joined as
// "NAME=VALUE", up to a "--" (after which nothing is an option). A
// value-taking name that ends the line stays as it is.
inline Args Attached(const Args& args, std::initializer_list<const char*> valued) {
  Args joined;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--") {
      joined.insert(joined.end(), args.begin() + static_cast<long>(i), args.end());
      break;
    }
    bool takes = false;
    for (const char* name : valued) takes = takes || args[i] == name;
    if (takes && i + 1 < args.size()) {
      joined.push_back(args[i] + "=" + args[i + 1]);
      ++i;
    } else {
      joined.push_back(args[i]);
    }
  }
  return joined;
}

inline std::string Shown(const Args& args) {
  std::string shown;
  for (const std::string& a : args) shown += "[" + a + "]";
  return shown;
}

}  // namespace testcli
