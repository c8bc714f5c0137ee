#pragma once

// Channels of the platform plug-ins, as the host registers them.
namespace PlatformChannels {
inline constexpr const char* kFilePicker = "glebora/file_picker";
inline constexpr const char* kFileSelector = "glebora/file_selector";
inline constexpr const char* kScanner = "glebora/scanner";
inline constexpr const char* kInAppReview = "glebora/in_app_review";
// A mobile store's in-app update; the desktop host registers nobody for it.
inline constexpr const char* kInAppUpdate = "glebora/in_app_update";
inline constexpr const char* kLocation = "glebora/location";
inline constexpr const char* kOpenFile = "glebora/open_file";
inline constexpr const char* kPackageInfo = "glebora/package_info";
inline constexpr const char* kPathProvider = "glebora/path_provider";
inline constexpr const char* kPrinting = "glebora/printing";
inline constexpr const char* kShare = "glebora/share";
inline constexpr const char* kSharedPreferences = "glebora/shared_preferences";
inline constexpr const char* kSqflite = "glebora/sqflite";
inline constexpr const char* kUrlLauncher = "glebora/url_launcher";
inline constexpr const char* kWindowManager = "glebora/window_manager";
// Answered by the engine itself.
inline constexpr const char* kSystem = "engine/system";
} // namespace PlatformChannels
