/*
 * Overwrites selected fields of the stock system font's description, so the others, such as
 * lfCharSet, carry over into the new font.
 */
#include "view/bar_font.h"

#include "engine/bounded_text.h"
#include "platform/ce.h"

HFONT CreateBarFont(const ViewSettings& settings) {
  LOGFONTW lf;
  // After a failed query the fields not set below are 0 instead of uninitialised.
  if (!GetObjectW(ce::GetStockObject(SYSTEM_FONT), sizeof lf, &lf)) ZeroMemory(&lf, sizeof lf);
  CopyBoundedText(lf.lfFaceName, LF_FACESIZE, settings.fontName, ViewSettings::kFontNameWidth);
  lf.lfHeight = settings.fontSize;
  lf.lfWeight = settings.fontBold ? 700 : 400;
  lf.lfItalic = settings.fontItalic;
  lf.lfQuality = settings.fontSmoothed ? 5 : 0;
  return CreateFontIndirectW(&lf);
}
