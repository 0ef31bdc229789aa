// Text.h: conversion of the device's wide strings to the host's UTF-8 names.
#pragma once

#include "platform/Base.h"

namespace sys {
// Writes text as UTF-8 with a terminating zero; false when it does not fit.
bool WideToUtf8(LPCWSTR text, char* out, int capacity);
}  // namespace sys
