// Text.cpp: text extents, metrics and drawing with the loaded glyphs.
#include "platform/gdi/Fonts.h"
#include "platform/gdi/Objects.h"

int DrawTextW(HDC hdc, LPCWSTR text, int length, RECT* rect, UINT format) {
  (void)hdc; (void)text; (void)length; (void)rect; (void)format;
  return 0;
}

BOOL GetTextExtentPoint32W(HDC hdc, LPCWSTR text, int length, SIZE* size) {
  (void)hdc; (void)text; (void)length;
  if (size != nullptr) *size = SIZE{0, 0};
  return FALSE;
}

BOOL ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT* clip, LPCWSTR text, UINT length, const int* dx) {
  (void)hdc; (void)x; (void)y; (void)options; (void)clip; (void)text; (void)length; (void)dx;
  return FALSE;
}

BOOL GetTextMetricsW(HDC hdc, TEXTMETRICW* metrics) {
  (void)hdc; (void)metrics;
  return FALSE;
}
