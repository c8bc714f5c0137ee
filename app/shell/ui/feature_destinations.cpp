#include "shell/ui/feature_destinations.h"

#include "common/ui/destinations.h"

// Each feature adds its pages here as it arrives, for example
//     Destinations::setPage(Destination::analises, [] { return new AnalisesPage; });
//     Destinations::setRecordPage<CulturaApi>(Destination::cultura,
//         [](const CulturaApi& c) { return new CulturaPage(c); });
// Until then the home screen shows the feature's card disabled and the side
// menu's pickers offer no form.
void registerFeatureDestinations() {}
