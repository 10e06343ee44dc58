// Where a device profile lets the engine write outside the settings key: the
// level values of the platform's backlight driver, in the profile's branch.
// A run may create that branch and write its two values; afterwards the test
// puts them back as they were.
#pragma once
#include <windows.h>

#include <string>

#include "engine/device_profile.h"
#include "registry_snapshot.h"

namespace whole {

class LevelBranch {
 public:
  explicit LevelBranch(const DeviceProfile& profile);
  ~LevelBranch();  // restores the values and removes what the run created
  LevelBranch(const LevelBranch&) = delete;
  LevelBranch& operator=(const LevelBranch&) = delete;

  // True for a snapshot entry (Take's lower-case form) the engine may write.
  bool Allows(const std::wstring& entry) const;

 private:
  bool used_ = false;
  HKEY root_ = nullptr;
  std::wstring path_, full_;
  std::wstring names_[2];
  bool existed_[2] = {false, false};
  Entry old_[2];
  std::wstring createdFrom_;  // the first part of the path that did not exist
};

}  // namespace whole
