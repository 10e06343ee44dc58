// Test access to the simulated handheld: its hardware record and settings,
// the settings key, and the installed deliverables run as processes.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace handheld {

extern const wchar_t kInstallFolder[];  // with its trailing backslash

// Runs "hwctl.exe ARGS" (reset, power=external, ...); true when it succeeds.
bool Device(const std::wstring& args);
// The calls recorded since the last reset, oldest first. Power status
// queries are left out unless asked for.
std::vector<std::wstring> Calls(bool withPowerQueries = false);
DWORD PanelLevel();
// Waits for the backlight driver to take a level (it runs on its own).
DWORD WaitForPanel(DWORD expected, DWORD milliseconds = 3000);

// Starts a program and waits for it; answers its exit code, or -1. A
// desktop name starts it on that desktop instead of the caller's.
long Run(const std::wstring& program, const std::wstring& args, DWORD timeoutMs = 20000,
         const wchar_t* desktop = nullptr);
// Starts a program without waiting; its process handle (the caller closes
// it), or 0. A desktop name starts it on that desktop.
HANDLE Start(const std::wstring& program, const std::wstring& args,
             const wchar_t* desktop = nullptr);
// A deliverable from the install folder.
long RunInstalled(const std::wstring& file, const std::wstring& args);

// The Lumora keys: the settings key and the Today item key.
void ClearSettings();
void SetDword(HKEY root, const wchar_t* path, const wchar_t* name, DWORD value);
void SetText(HKEY root, const wchar_t* path, const wchar_t* name, const std::wstring& text);
void SetRaw(HKEY root, const wchar_t* path, const wchar_t* name, DWORD type,
            const void* data, DWORD bytes);
bool GetDword(HKEY root, const wchar_t* path, const wchar_t* name, DWORD* value);
bool ValueExists(HKEY root, const wchar_t* path, const wchar_t* name);
void DeleteTree(HKEY root, const wchar_t* path);

extern const wchar_t kSettings[];  // SOFTWARE\Microsoft\Today\Items\Lumora\Settings

// Resets the hardware and clears the settings key around each test.
class Fresh {
 public:
  Fresh();
};

}  // namespace handheld
