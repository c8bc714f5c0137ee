#pragma once

// Names of the channels the native sides answer. The application spells the
// same names on its side; the end-to-end start test proves they meet.
namespace channels {
inline constexpr const char* kFilePicker = "glebora/file_picker";
inline constexpr const char* kFileSelector = "glebora/file_selector";
inline constexpr const char* kScanner = "glebora/scanner";
inline constexpr const char* kInAppReview = "glebora/in_app_review";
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
} // namespace channels
