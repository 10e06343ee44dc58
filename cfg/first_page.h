// The page the sheet opens on. No Windows headers.
#pragma once
#include <stdint.h>

const int kPageCount = 5;

// The stored page when it names one of the pages; else the first, so that
// a value only another program could have stored opens a page that exists
// (the next apply then stores the page shown).
int FirstPage(uint32_t storedPage);
