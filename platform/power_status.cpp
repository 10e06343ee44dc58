/*
 * Takes the AC line state from the device layer; without a reading it fails and leaves the record
 * untouched.
 */
#include <string.h>

#include "ce.h"
#include "device_seam.h"

BOOL GetSystemPowerStatusEx(PSYSTEM_POWER_STATUS_EX status, BOOL /*update*/) {
  if (!status) return FALSE;
  const ce::seam::DeviceLayer* dev = ce::seam::Devices();
  BYTE ac = 0;
  if (!dev || !dev->power(&ac)) return FALSE;
  memset(status, 0xFF, sizeof(*status));  // battery details: unknown
  status->ACLineStatus = ac;
  return TRUE;
}
