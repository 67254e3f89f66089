#pragma once
// Natural sizes for the display tree: installs an image sizer and a text measurer into a
// runtime's DisplayTree. Needs no renderer and no video subsystem (headless tests call it).
//
// Image sizes, in order: the real file's header (PNG or JPEG; other formats are decoded once),
// cached per path and re-read when the file's time or size changes; else the entry for the name
// in `resourceDir()/sizes.json` (read once, when the metrics are installed); else 64 × 64, and the
// names of all such pictures are logged in one line when the metrics go (at the end of the run). Text sizes come from the same layout the renderer draws with (Fonts.hpp):
// the widest line or the wrap width, by lines × line skip.
#include "engine/app/Runtime.hpp"
#include "engine/display/Images.hpp"

namespace engine::backend {

// Installs both into rt.display() and re-measures the images and texts that already exist
// (call it before the game stretches any image). The installed functions own what they use
// (fonts, caches, SDL_ttf's lifetime), so they stay valid for as long as the tree keeps them.
// Installing again replaces them.
void installMetrics(Runtime& rt);

}  // namespace engine::backend
