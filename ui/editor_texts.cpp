/*
 * Puts language texts on dialog controls; a null language or an empty text leaves the control as
 * it was.
 */
#include "editor_texts.h"

#include "ui/editor_dialogs.h"

void SetLanguageText(HWND dialog, int id, LanguageResources* language, UINT textId) {
  if (!language) return;
  const wchar_t* text = language->Text(textId);
  if (*text) SetDlgItemTextW(dialog, id, text);
}

void SetCancelText(HWND dialog, LanguageResources* language) {
  SetLanguageText(dialog, IDCANCEL, language, IDS_EDITOR_CANCEL);
}
