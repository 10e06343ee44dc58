// The Windows Mobile shell calls the product uses. On a CE build they come
// from the shell library; on the desktop build this layer supplies them and
// they meet the handheld's shell (its taskbar, class "HHTaskBar") by window
// class, window property and message, as on a device.
#pragma once
#include <windows.h>

#ifdef _WIN32_WCE
#include <aygshell.h>
#else

// SHInitDialog
struct SHINITDLGINFO {
  DWORD dwMask;
  HWND hDlg;
  DWORD dwFlags;
};
typedef SHINITDLGINFO* PSHINITDLGINFO;
const DWORD SHIDIM_FLAGS = 0x0001;
const DWORD SHIDIF_DONEBUTTON = 0x0001;
const DWORD SHIDIF_SIZEDLG = 0x0002;
const DWORD SHIDIF_SIZEDLGFULLSCREEN = 0x0004;
const DWORD SHIDIF_SIPDOWN = 0x0008;
const DWORD SHIDIF_FULLSCREENNOMENUBAR = 0x0010;
BOOL SHInitDialog(PSHINITDLGINFO info);

// SHCreateMenuBar: the bar's buttons come from an RCDATA resource of
// hInstRes: menu id, button count, then per button image, command, state,
// style, string id, 0, sub-menu (NOMENU); texts from hInstRes' strings.
struct SHMENUBARINFO {
  DWORD cbSize;
  HWND hwndParent;
  DWORD dwFlags;
  UINT nToolBarId;
  HINSTANCE hInstRes;
  int nBmpId;
  int cBmpImages;
  HWND hwndMB;
  COLORREF clrBk;
};
typedef SHMENUBARINFO* PSHMENUBARINFO;
const DWORD SHCMBF_EMPTYBAR = 0x0001;
const DWORD SHCMBF_HIDDEN = 0x0002;
const DWORD SHCMBF_HIDESIPBUTTON = 0x0004;
BOOL SHCreateMenuBar(PSHMENUBARINFO info);

// SHFullScreen
const DWORD SHFS_SHOWTASKBAR = 0x0001;
const DWORD SHFS_HIDETASKBAR = 0x0002;
const DWORD SHFS_SHOWSIPBUTTON = 0x0004;
const DWORD SHFS_HIDESIPBUTTON = 0x0008;
const DWORD SHFS_SHOWSTARTICON = 0x0010;
const DWORD SHFS_HIDESTARTICON = 0x0020;
BOOL SHFullScreen(HWND window, DWORD state);

// Loads the shell's extra controls (on the desktop: the common controls).
BOOL SHInitExtraControls();

// SHSipInfo: the software input panel's state. SPI_GETSIPINFO fills the
// record's flags, the visible desktop (the screen between the taskbar and
// the panel, or the menu bar while the panel is down) and the panel's own
// rectangle; cbSize must be the device's 48 or this build's size. The
// input method's data is left alone. FALSE when no panel is there.
struct SIPINFO {
  DWORD cbSize;
  DWORD fdwFlags;
  RECT rcVisibleDesktop;
  RECT rcSipRect;
  DWORD dwImDataSize;
  void* pvImData;
};
typedef SIPINFO* PSIPINFO;
const DWORD SIPF_OFF = 0x0000;
const DWORD SIPF_ON = 0x0001;
const DWORD SIPF_DOCKED = 0x0002;
#ifndef SPI_SETSIPINFO
#define SPI_SETSIPINFO 224
#endif
#ifndef SPI_GETSIPINFO
#define SPI_GETSIPINFO 225
#endif
BOOL SHSipInfo(UINT action, UINT param, PVOID info, UINT winIni);

#endif

// The sizes of SHMENUBARINFO and SIPINFO as the 32-bit device lays them out:
// what callers put in cbSize, as on the device. On the desktop build this
// layer takes these or this build's own sizes.
const DWORD kDeviceMenuBarInfoSize = 36;
const DWORD kDeviceSipInfoSize = 48;
