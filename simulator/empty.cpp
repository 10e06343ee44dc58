// An empty Win32 program of the same build: the yardstick of start-up cost.
#include <windows.h>
int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) { return 0; }
