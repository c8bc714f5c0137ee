#pragma once

// Set once at start-up, read everywhere afterwards.
namespace StartFlags {
inline bool isDesktop = true;
inline bool isMobile = false;
} // namespace StartFlags
