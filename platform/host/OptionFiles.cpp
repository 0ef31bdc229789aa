// OptionFiles.cpp: whether two options name the same file. A file that
// exists is known by its device and inode, so every name of it meets; one
// that does not exist yet by the real path of its folder and its own name.
#include "platform/host/OptionFiles.h"

#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/host/names/HostNames.h"

namespace host {
namespace {

struct FileIdentity {
  const char* option;
  const char* path;
  bool exists;      // a regular file: dev and inode say which
  bool comparable;  // false for devices, pipes and folders
  dev_t device;
  ino_t inode;
  char resolved[PATH_MAX + NAME_MAX + 2];  // for a file not made yet
};

void Identify(const char* option, const char* path, FileIdentity* id) {
  *id = FileIdentity{};
  id->option = option;
  id->path = path;
  struct stat info {};
  if (stat(path, &info) == 0) {
    id->exists = true;
    id->comparable = S_ISREG(info.st_mode);
    id->device = info.st_dev;
    id->inode = info.st_ino;
    return;
  }
  // Not there yet: its folder's real path and its name. A folder that
  // cannot be resolved fails later, when the file is made; the path as
  // given still meets the same spelling.
  id->comparable = true;
  const char* slash = std::strrchr(path, '/');
  char folder[PATH_MAX];
  if (!slash) std::snprintf(folder, sizeof folder, ".");
  else if (slash == path) std::snprintf(folder, sizeof folder, "/");
  else std::snprintf(folder, sizeof folder, "%.*s", static_cast<int>(slash - path), path);
  char real[PATH_MAX];
  const char* name = slash ? slash + 1 : path;
  if (realpath(folder, real)) std::snprintf(id->resolved, sizeof id->resolved, "%s/%s", real, name);
  else std::snprintf(id->resolved, sizeof id->resolved, "%s", path);
}

bool Same(const FileIdentity& a, const FileIdentity& b) {
  if (!a.comparable || !b.comparable || a.exists != b.exists) return false;
  if (a.exists) return a.device == b.device && a.inode == b.inode;
  return std::strcmp(a.resolved, b.resolved) == 0;
}

}  // namespace

bool FilesAreDistinct(const Options& options, char* error, int errorCapacity) {
  const struct {
    const char* option;
    const char* path;
  } named[] = {{"--script", options.script}, {"--screenshot", options.screenshot}, {"--record", options.record}};
  static FileIdentity ids[3];
  int count = 0;
  for (const auto& file : named)
    if (file.path) Identify(file.option, file.path, &ids[count++]);
  for (int i = 0; i < count; ++i)
    for (int j = i + 1; j < count; ++j)
      if (Same(ids[i], ids[j])) {
        std::snprintf(error, errorCapacity, "%s %s and %s %s name the same file", ids[i].option, ids[i].path,
                      ids[j].option, ids[j].path);
        return false;
      }
  return true;
}

}  // namespace host
