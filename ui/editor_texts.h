// Texts the value editors take from the language texts at run time.
#pragma once
#include <windows.h>

#include "common/language_resources.h"

// Sets control `id` of `dialog` to language text `textId`. A language
// library that lacks the text leaves the template's own text, so no button
// or box is left without a label.
void SetLanguageText(HWND dialog, int id, LanguageResources* language, UINT textId);
// The Cancel button (2) gets text 5503.
void SetCancelText(HWND dialog, LanguageResources* language);
