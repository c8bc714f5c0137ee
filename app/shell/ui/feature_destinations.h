#pragma once

// Registers in Destinations the pages of every feature present in this build.
// Called once by the start-up, before the root is shown.
void registerFeatureDestinations();
