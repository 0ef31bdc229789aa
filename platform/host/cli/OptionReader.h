// OptionReader.h: the command-line reader both tools share. A tool describes
// its options as a table (name, kind, range, the field that receives the
// value) and checks how they combine itself, afterwards, on the plain
// struct the fields belong to. The reader knows nothing of any tool.
#pragma once

namespace cli {

enum class OptionKind {
  Flag,     // --name: sets a bool
  Text,     // --name VALUE or --name=VALUE: a non-empty string (points into argv)
  Number,   // --name N or --name=N: a whole number from low to high, read by value
  Help,     // --name (and -letter): stop reading, the tool shows its help
  Version,  // --name (and -letter): stop reading, the tool shows its version
};

struct Option {
  const char* name;  // with its dashes: "--scale"
  char letter;       // a short form "-h", or 0
  OptionKind kind;
  long long low, high;  // Number: the values allowed (high below 10^17)
  // The field that receives the value; the one of the option's kind is set.
  bool* flag;
  const char** text;
  long long* number;
};

inline Option FlagOption(const char* name, bool* field) {
  return {name, 0, OptionKind::Flag, 0, 0, field, nullptr, nullptr};
}
inline Option TextOption(const char* name, const char** field) {
  return {name, 0, OptionKind::Text, 0, 0, nullptr, field, nullptr};
}
inline Option NumberOption(const char* name, long long low, long long high, long long* field) {
  return {name, 0, OptionKind::Number, low, high, nullptr, nullptr, field};
}
inline Option HelpOption() { return {"--help", 'h', OptionKind::Help, 0, 0, nullptr, nullptr, nullptr}; }
inline Option VersionOption() { return {"--version", 'V', OptionKind::Version, 0, 0, nullptr, nullptr, nullptr}; }

enum class Reading { Run, Help, Version, Error };

// The most options a table may hold.
constexpr int MaxOptions = 32;

// Reads argv[1..] against the table: "--name VALUE" and "--name=VALUE"
// alike, "--" ends the options (the tools take no other arguments, so
// anything after it is unexpected). Each option may be given once. Help and
// Version stop the reading where they stand. Error: one line naming what is
// wrong, starting with "tool: ", is in error (raw: it may quote any bytes
// of argv, so it is escaped when printed).
Reading ReadOptions(const char* tool, const Option* table, int count, int argc, char** argv, char* error, int capacity);

// Writes "tool: " and the formatted text into error; returns Reading::Error.
// For the checks a tool makes on the options once they are read.
[[gnu::format(printf, 4, 5)]] Reading Refuse(const char* tool, char* error, int capacity, const char* format, ...);

// Reads text as a whole number by its value: decimal digits only (leading
// zeros allowed, no sign, no spaces), within low..high however many digits
// it has.
bool ReadWholeNumber(const char* text, long long low, long long high, long long* value);

}  // namespace cli
