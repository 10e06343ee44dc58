// What levelcmd writes, from its arguments and the level found at start.
// Pure logic: no Windows headers, so it builds and tests anywhere.
#pragma once
#include <stddef.h>
#include <stdint.h>

struct LevelRange {
  uint32_t minLevel;
  uint32_t maxLevel;
  uint32_t step;
};

// Memory for the list form, with realloc's contract (the list is released
// with free); tests pass one that fails. Without memory for the list the
// current level is kept.
typedef void* (*GrowFunction)(void* block, size_t bytes);

// args: the arguments after the program's path.
uint32_t DecideTarget(int count, const wchar_t* const* args, uint32_t current,
                      const LevelRange& range, GrowFunction grow = nullptr);
