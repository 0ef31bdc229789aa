// OptionReader.cpp: one pass over argv against a tool's option table; the
// value of an option is the rest of its word after "=", or else the next
// word, whatever it starts with.
#include "platform/host/cli/OptionReader.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace cli {

namespace {

Reading Format(const char* tool, char* error, int capacity, const char* format, va_list args) {
  if (capacity <= 0) return Reading::Error;
  int used = std::snprintf(error, capacity, "%s: ", tool);
  if (used >= 0 && used < capacity) std::vsnprintf(error + used, capacity - used, format, args);
  return Reading::Error;
}

// The table entry word names: "--name" or "--name=..." (then *value points
// after the "="), or the short "-letter".
const Option* Find(const Option* table, int count, const char* word, const char** value) {
  *value = nullptr;
  for (int i = 0; i < count; ++i) {
    const Option& option = table[i];
    if (option.letter && word[0] == '-' && word[1] == option.letter && word[2] == '\0') return &option;
    size_t length = std::strlen(option.name);
    if (std::strncmp(word, option.name, length) != 0) continue;
    if (word[length] == '\0') return &option;
    if (word[length] == '=') {
      *value = word + length + 1;
      return &option;
    }
  }
  return nullptr;
}

}  // namespace

Reading Refuse(const char* tool, char* error, int capacity, const char* format, ...) {
  va_list args;
  va_start(args, format);
  Format(tool, error, capacity, format, args);
  va_end(args);
  return Reading::Error;
}

bool ReadWholeNumber(const char* text, long long low, long long high, long long* value) {
  if (!text[0]) return false;
  // At this the value stops growing (ten times it, and a digit, still
  // fits): it is then past any range a table gives, and the digits that
  // follow still have to be digits.
  constexpr long long Ceiling = 100000000000000000ll;
  long long v = 0;
  for (const char* p = text; *p; ++p) {
    if (*p < '0' || *p > '9') return false;
    if (v < Ceiling) v = v * 10 + (*p - '0');
  }
  if (v < low || v > high) return false;
  *value = v;
  return true;
}

Reading ReadOptions(const char* tool, const Option* table, int count, int argc, char** argv, char* error,
                    int capacity) {
  if (count > MaxOptions)
    return Refuse(tool, error, capacity, "internal error: %d options, at most %d", count, MaxOptions);
  bool given[MaxOptions] = {};
  bool optionsOver = false;
  for (int i = 1; i < argc; ++i) {
    const char* word = argv[i];
    if (!optionsOver && std::strcmp(word, "--") == 0) {
      optionsOver = true;
      continue;
    }
    const char* attached = nullptr;
    const Option* option = optionsOver ? nullptr : Find(table, count, word, &attached);
    if (!option) {
      if (!optionsOver && word[0] == '-' && word[1] != '\0')
        return Refuse(tool, error, capacity, "unknown option %s (see --help)", word);
      return Refuse(tool, error, capacity, "unexpected argument \"%s\" (see --help)", word);
    }
    bool takesValue = option->kind == OptionKind::Text || option->kind == OptionKind::Number;
    if (attached && !takesValue) return Refuse(tool, error, capacity, "%s takes no value", option->name);
    if (option->kind == OptionKind::Help) return Reading::Help;
    if (option->kind == OptionKind::Version) return Reading::Version;
    int index = static_cast<int>(option - table);
    if (given[index]) return Refuse(tool, error, capacity, "%s given twice", option->name);
    given[index] = true;
    if (!takesValue) {
      *option->flag = true;
      continue;
    }
    const char* value = attached;
    if (!value) {
      if (i + 1 >= argc) return Refuse(tool, error, capacity, "%s needs a value", option->name);
      value = argv[++i];
    }
    if (option->kind == OptionKind::Text) {
      if (!value[0]) return Refuse(tool, error, capacity, "%s needs a non-empty value", option->name);
      *option->text = value;
      continue;
    }
    if (!ReadWholeNumber(value, option->low, option->high, option->number))
      return Refuse(tool, error, capacity, "%s \"%s\" is not a whole number from %lld to %lld", option->name, value,
                    option->low, option->high);
  }
  return Reading::Run;
}

}  // namespace cli
