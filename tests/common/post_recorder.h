// Records what this test program asks of the system, by pointing its own
// import of a system call at a recorder that passes each call on.
//
// Posts: on Wine the desktop window belongs to explorer.exe, and Wine
// refuses to post WM_WININICHANGE at all (ERROR_MESSAGE_SYNC_ONLY), so
// nothing reaches another process to be observed there; the post has to be
// met in the calling process, where the product's call is made.
// Registry writes: Wine lists a key's values sorted by name, so the order in
// which they were written shows only in the calls.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

struct PostedMessage {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

class PostRecorder {
 public:
  PostRecorder();   // starts recording
  ~PostRecorder();  // puts the imports back
  bool active() const { return patched_; }
  std::vector<PostedMessage> Taken();        // and forgets them
  std::vector<std::wstring> ValuesWritten();  // names given to RegSetValueExW, in order

 private:
  bool patched_;
};
