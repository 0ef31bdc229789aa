// Resources.cpp: the resource directory calls over a module's entries, and
// LoadStringW.
#include "platform/gdi/Resources.h"

namespace gdi {

// An HINSTANCE is used as a pointer to a ResourceModule and an HRSRC as a pointer to one of its
// entries, so looking a resource up allocates nothing. FindResourceW gives the entry, from which
// LoadResource and SizeofResource read the data pointer and the size. LoadStringW searches the
// same table itself and copies the text out.
const ResourceModule* ModuleOf(HINSTANCE instance) { return reinterpret_cast<const ResourceModule*>(instance); }

const ResourceEntry* FindEntry(const ResourceModule* module, unsigned type, unsigned id) {
  if (module == nullptr || module->entries == nullptr) return nullptr;
  // When two entries share a type and id, the earlier one wins.
  for (int i = 0; i < module->count; ++i) {
    const ResourceEntry& e = module->entries[i];
    if (e.type == type && e.id == id) return &e;
  }
  return nullptr;
}

}  // namespace gdi

// Names and types are numbers only; a named resource is never found.
HRSRC FindResourceW(HINSTANCE instance, LPCWSTR name, LPCWSTR type) {
  if (!IS_INTRESOURCE(name) || !IS_INTRESOURCE(type)) return nullptr;
  const auto id = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(name));
  const auto kind = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(type));
  const ResourceEntry* e = gdi::FindEntry(gdi::ModuleOf(instance), kind, id);
  return reinterpret_cast<HRSRC>(const_cast<ResourceEntry*>(e));
}

HGLOBAL LoadResource(HINSTANCE instance, HRSRC resource) {
  (void)instance;
  if (resource == nullptr) return nullptr;
  return reinterpret_cast<const ResourceEntry*>(resource)->data;
}

const void* LockResource(HGLOBAL resource) { return resource; }

DWORD SizeofResource(HINSTANCE instance, HRSRC resource) {
  (void)instance;
  if (resource == nullptr) return 0;
  return reinterpret_cast<const ResourceEntry*>(resource)->size;
}

int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int capacity) {
  if (buffer == nullptr || capacity <= 0) return 0;
  // Done before the lookup, so a missing string leaves an empty one in the buffer.
  buffer[0] = 0;
  const ResourceEntry* e = gdi::FindEntry(gdi::ModuleOf(instance), RT_STRING, id);
  if (e == nullptr || e->data == nullptr) return 0;
  const BYTE* bytes = static_cast<const BYTE*>(e->data);
  int length = static_cast<int>(e->size / 2);
  // One place is kept for the terminator: ten bytes of data and capacity 4 turn length 5 into 3,
  // and buffer[3] gets the zero.
  if (length > capacity - 1) length = capacity - 1;
  for (int i = 0; i < length; ++i) buffer[i] = static_cast<WCHAR>(gdi::ReadWord(bytes + 2 * i));
  buffer[length] = 0;
  return length;
}
