#pragma once

// A latitude/longitude pair as the map takes it: the latitude is clamped into
// [-90, 90] and a longitude outside [-180, 180) is brought back into it.
// A coordinate that is not a number stays so.
struct LatLng {
    LatLng() = default;
    LatLng(double latitude, double longitude);

    double latitude = 0;
    double longitude = 0;
};

// The box between a south-west and a north-east corner.
struct LatLngBounds {
    LatLng southwest;
    LatLng northeast;
};
