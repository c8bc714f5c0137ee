#pragma once

// The author every report names in its metadata.
namespace ReportMetadata {
inline constexpr const char* kAuthor = "Korvane SISTEMAS";
}
