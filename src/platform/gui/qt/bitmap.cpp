/*
 * Makes textures for bitmaps on demand and drops cached bitmaps that have gone unused.
 */
#include "platform/gui/qt/bitmap.h"

#include <QQuickWindow>

namespace morvane {

QSGTexture* Bitmap::TextureFor(QQuickWindow& window) {
  if (!texture) texture.reset(window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
  return texture.get();
}

QImage BlankImage(QSize size) {
  // At least one pixel, because QPainter cannot draw on a null image.
  QImage image(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

void BitmapCache::Age() {
  constexpr int kSweepFrames = 60;
  constexpr int kSmallLifeFrames = 3600;
  constexpr int kLargeLifeFrames = 300;
  constexpr int kLargeBytes = 256 * 1024;
  if (++_frame % kSweepFrames != 0) return;
  std::erase_if(_entries, [this](const auto& item) {
    const Entry& entry = item.second;
    if (!entry.bitmap) return true;
    const int life = entry.bitmap->image.sizeInBytes() > kLargeBytes ? kLargeLifeFrames : kSmallLifeFrames;
    // A count of 1 means that only the cache holds it. At 60 frames a second, large pictures last
    // about five seconds and small ones a minute.
    return entry.bitmap.use_count() == 1 && _frame - entry.lastUse > life;
  });
}

}  // namespace morvane
