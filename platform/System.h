// System.h: the device's system services: local time, the run-time
// library's random numbers and maths, files and processes.
#pragma once

#include "platform/Base.h"

struct SYSTEMTIME {
  WORD wYear, wMonth, wDayOfWeek, wDay, wHour, wMinute, wSecond, wMilliseconds;
};

// The local wall-clock time, or the fixed time the host configured (see
// Device.h). Usable during static initialisation.
void GetLocalTime(SYSTEMTIME* time);

// The run-time library of the device: its own generator and maths, kept
// apart from the host C library's rand, whose range differs.
namespace crt {
// The standard's example generator: next = next * 1103515245 + 12345;
// rand() = (next / 65536) % 32768, uniform over 0..32767.
void srand(unsigned int seed);
int rand();
double sin(double radians);
double cos(double radians);
}  // namespace crt

// ---- Files ----
#define GENERIC_READ 0x80000000UL
#define GENERIC_WRITE 0x40000000UL
#define CREATE_NEW 1
#define CREATE_ALWAYS 2
#define OPEN_EXISTING 3
#define OPEN_ALWAYS 4
#define FILE_ATTRIBUTE_NORMAL 0x80

// A relative name lands in the device's storage folder. Returns
// INVALID_HANDLE_VALUE on failure.
HANDLE CreateFileW(LPCWSTR name, DWORD access, DWORD share, void* security, DWORD disposition, DWORD attributes,
                   HANDLE templateFile);
BOOL CloseHandle(HANDLE handle);

// ---- Processes ----
struct PROCESS_INFORMATION {
  HANDLE hProcess;
  HANDLE hThread;
  DWORD dwProcessId;
  DWORD dwThreadId;
};
// Starts a program of the device. The device knows one: its help viewer
// "PegHelp.exe", whose command line is "FILE#ANCHOR" naming a help page
// installed beside the executable. Anything else fails.
BOOL CreateProcessW(LPCWSTR application, LPWSTR commandLine, void* processSecurity, void* threadSecurity,
                    BOOL inheritHandles, DWORD flags, void* environment, LPCWSTR currentDirectory, void* startup,
                    PROCESS_INFORMATION* info);
