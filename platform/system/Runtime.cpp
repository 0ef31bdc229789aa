// Runtime.cpp: the device run-time library's generator and maths.
#include <cmath>

#include "platform/System.h"

namespace crt {

static unsigned long next = 1;

void srand(unsigned int seed) { next = seed; }

int rand() {
  // Kept in 32 bits as on the device, whatever the host's long is.
  next = (next * 1103515245UL + 12345UL) & 0xFFFFFFFFUL;
  return static_cast<int>((next / 65536UL) % 32768UL);
}

double sin(double radians) { return std::sin(radians); }
double cos(double radians) { return std::cos(radians); }

}  // namespace crt
