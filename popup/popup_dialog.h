// The popup's window: the title and the brightness bar in a small window
// centred on the screen, an optional OK button and menu bar, polled every
// 500 ms for the level and for a settings change, closed by itself after a
// time without input.
#pragma once
#include <windows.h>

#include "ui/dialog_base.h"
#include "view/kept_picture.h"
#include "view/level_bar.h"

// The 500 ms ticks start again from now. An arrow going down starts them, so
// a tick that fell due before the press, and that a busy handheld hands over
// only after the key's hook ran, is not taken for one while the key is held.
void RestartTicks();

class PopupDialog : public DialogBase {
 public:
  PopupDialog(LanguageResources* language, HINSTANCE module);

  int OnInitDialog(HWND window, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND window, WPARAM wParam, LPARAM lParam) override;
  int HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
  int OnDestroy() override;
  // The window's content, drawn off screen.
  virtual void DrawContent(HDC memory, const RECT& client);

  // Profile, view settings, language library and layout read again; the
  // window sized, placed and shown.
  void ReloadPopup();

  LevelBar bar;

 private:
  void PlaceWindow();
  void CreateMenuBar();
  int PaintWindow();
  void OnTimer();
  void OnStylus(UINT message, LPARAM lParam);
  void FollowLevel();
  void CountDown();
  void Repaint();

  HWND menuBar_;
  // The content between paints, drawn again for another level or after a
  // reload.
  KeptPicture picture_;
};
