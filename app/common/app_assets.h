#pragma once

// The images and data files compiled into App (":/assets/..."). They live in
// a static library, whose resource registration the linker drops unless
// something calls it: the entry point does, and so does anything that shows
// an asset, which also covers tests.
namespace AppAssets {
void ensureLoaded();
}
