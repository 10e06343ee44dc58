// The product's name and version as the programs show it: the Today
// item's window class (which the shell and peers look for), the popup's
// title and the About page's version line.
#pragma once

const wchar_t kProductTitle[] = L"Lumora 1.4.3";
