#include "view/bar_font.h"

#include <wchar.h>

HFONT CreateBarFont(const ViewSettings& settings) {
  LOGFONTW lf;
  if (!GetObjectW(GetStockObject(SYSTEM_FONT), sizeof lf, &lf)) ZeroMemory(&lf, sizeof lf);
  size_t nameChars = wcsnlen(settings.fontName, ViewSettings::kFontNameWidth);
  if (nameChars >= LF_FACESIZE) nameChars = LF_FACESIZE - 1;
  wmemcpy(lf.lfFaceName, settings.fontName, nameChars);
  lf.lfFaceName[nameChars] = 0;
  lf.lfHeight = settings.fontSize;
  lf.lfWeight = settings.fontBold ? 700 : 400;
  lf.lfItalic = settings.fontItalic;
  lf.lfQuality = settings.fontSmoothed ? 5 : 0;
  return CreateFontIndirectW(&lf);
}
