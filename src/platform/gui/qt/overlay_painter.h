// Bitmaps for what the world shows besides sprites: texts, speech bubbles, bars and rings.
#pragma once

#include "platform/gui/canvas.h"
#include "platform/gui/qt/bitmap.h"

namespace morvane {

// `zoom` is screen pixels for one of the art's.
const BitmapPtr& TextBitmap(BitmapCache& cache, const TextDraw& text, qreal zoom);
// The empty track, and the full bar that is shown in part over it.
const BitmapPtr& TrackBitmap(BitmapCache& cache, const BarDraw& bar, qreal zoom);
const BitmapPtr& GaugeBitmap(BitmapCache& cache, const BarDraw& bar, qreal zoom);
const BitmapPtr& RingBitmap(BitmapCache& cache, const RingDraw& ring, qreal zoom);

}  // namespace morvane
