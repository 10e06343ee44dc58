// The recording stand-in of the configuration program (tests/plugin/
// cfg_recorder.cpp, built as cfg_recorder.exe next to the test program):
// put in place of a folder's Cfg.exe, it notes each start in
// HKCU\Software\Lumora Tests\Cfg.
#pragma once
#include <windows.h>

#include <string>

namespace handheld {

class CfgRecorder {
 public:
  // Puts the recorder in place of folder's Cfg.exe (keeping the real one).
  explicit CfgRecorder(const std::wstring& folder);
  ~CfgRecorder();
  CfgRecorder(const CfgRecorder&) = delete;
  CfgRecorder& operator=(const CfgRecorder&) = delete;
  // The path the stand-in was started as, and its argument count, once it
  // ran; empty when it did not start within the wait (generous: a busy
  // handheld may take seconds to start a process).
  std::wstring WaitForStart(DWORD milliseconds = 20000, DWORD* arguments = nullptr);
  int Starts() const;

 private:
  std::wstring target_, kept_;
};

}  // namespace handheld
