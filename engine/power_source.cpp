/*
 * Reduces the power status to bit 0: 255 & 1 gives 1.
 */
#include "power_source.h"

#include "platform/ce.h"

int IsOnExternalPower() {
  SYSTEM_POWER_STATUS_EX status;
  if (!GetSystemPowerStatusEx(&status, FALSE)) return 0;
  return (status.ACLineStatus & 1) != 0;
}
