// A sheet page that carries one property list. A concrete page creates its
// list in FillRows, lets the base attach it, then adds its rows.
#pragma once
#include <windows.h>

#include "ui/dialog_base.h"
#include "ui/property_list.h"
#include "ui/property_page_dialog.h"

class PropertyPage : public DialogBase {
 public:
  explicit PropertyPage(LanguageResources* language);
  ~PropertyPage();
  PropertyPage(const PropertyPage&) = delete;
  PropertyPage& operator=(const PropertyPage&) = delete;

  int OnInitDialog(HWND window, WPARAM wParam, LPARAM lParam) override;
  int HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND window, WPARAM wParam, LPARAM lParam) override;
  // Attaches list to the page's list view and prepares it; 0 without list.
  virtual int FillRows();

  PropertyList* list;

 private:
  void FitList(int width, int height);
  void ResumeDrawing();
};
