/*
 * Reads the measure through its early-bound interface and the centre by name. The volume is read
 * first and decides whether anything else is.
 */
#include "support/mass_reading.h"

#include "idl/mass.h"
#include "support/results.h"

MassReading ReadMass(const Late& properties) {
  MassReading reading;
  const auto mass = properties.As<MassProperties>();
  reading.volumeRead = mass->get_Volume(&reading.volume);
  if (FAILED(reading.volumeRead)) {
    // Taken at once, before another failing call can replace the thread's error object.
    reading.why = ErrorInfoDescription();
    return reading;
  }
  if (reading.volume == 0) {
    return reading;
  }
  EXPECT_OK(mass->get_Area(&reading.area));
  EXPECT_OK(mass->get_Mass(&reading.mass));
  const Late center = properties(L"CenterOfMass");
  reading.center = {center(L"X").Number(), center(L"Y").Number(), center(L"Z").Number()};
  auto& t = reading.tensor;
  EXPECT_OK(mass->XYZMomentsOfInertia(&t[0], &t[1], &t[2], &t[3], &t[4], &t[5]));
  return reading;
}

MassReading ReadMassAfresh(const Late& properties) {
  // Must come before the reading; the setting is not put back afterwards.
  EXPECT_OK(properties.Put(L"CacheResults", false));
  return ReadMass(properties);
}
