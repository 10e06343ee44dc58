// Counts of the calling process's own GDI objects and kernel handles, for
// tests that look for leaks. Wine answers GetGuiResources and
// GetProcessHandleCount with 0, so both are counted by asking each possible
// handle value whether it names something.
#pragma once

int CountGdiObjects();
int CountKernelHandles();
