// ReadMapping.cpp: read-only file mappings in the web build, as copies on
// the module's heap (the link routes the library's mmap and munmap here).
// The module's file system lives in the worker's memory; a mapping is one
// read of the file into a heap block, freed again by munmap. Anonymous and
// writable mappings go to the runtime's own.
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern "C" {

void* __real_mmap(void* address, size_t length, int prot, int flags, int fd, off_t offset);
int __real_munmap(void* address, size_t length);

// The blocks handed out here, so that munmap knows which to free.
namespace {
constexpr int MaxMappings = 8;
void* mappings[MaxMappings];
}  // namespace

void* __wrap_mmap(void* address, size_t length, int prot, int flags, int fd, off_t offset) {
  if ((flags & MAP_ANONYMOUS) || (prot & PROT_WRITE) || fd < 0)
    return __real_mmap(address, length, prot, flags, fd, offset);
  int slot = 0;
  while (slot < MaxMappings && mappings[slot]) ++slot;
  char* block = slot < MaxMappings ? static_cast<char*>(std::malloc(length ? length : 1)) : nullptr;
  if (!block) {
    errno = ENOMEM;
    return MAP_FAILED;
  }
  size_t done = 0;
  while (done < length) {
    const ssize_t n = pread(fd, block + done, length - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      std::free(block);
      errno = EIO;
      return MAP_FAILED;
    }
    done += static_cast<size_t>(n);
  }
  mappings[slot] = block;
  return block;
}

int __wrap_munmap(void* address, size_t length) {
  for (void*& m : mappings)
    if (m == address) {
      std::free(m);
      m = nullptr;
      return 0;
    }
  return __real_munmap(address, length);
}

}  // extern "C"
