// Pictures drawn once at the screen's own resolution and kept for as long as they are in use.
#pragma once

#include <QHashFunctions>
#include <QImage>
#include <QSGTexture>
#include <memory>
#include <unordered_map>

class QQuickWindow;

namespace morvane {

struct Bitmap {
  QImage image;
  QPoint corner;  // The image's top left, measured from the point that the picture stands on.
  std::unique_ptr<QSGTexture> texture = {};

  QSGTexture* TextureFor(QQuickWindow& window);
};

using BitmapPtr = std::shared_ptr<Bitmap>;

QImage BlankImage(QSize size);

class BitmapCache {
 public:
  // The bitmap known by the hash of `keys`; `draw` makes it when there is none. The first key names the kind.
  template <class Draw, class... Keys>
  const BitmapPtr& Get(Draw&& draw, const Keys&... keys) {
    Entry& entry = _entries[qHashMulti(0, keys...)];
    entry.lastUse = _frame;
    if (!entry.bitmap) entry.bitmap = std::make_shared<Bitmap>(draw());
    return entry.bitmap;
  }

  // Called once a frame: forgets what has been out of use for a while, large pictures sooner.
  void Age();
  void Clear() { _entries.clear(); }

 private:
  struct Entry {
    BitmapPtr bitmap;
    std::int64_t lastUse = 0;
  };

  std::unordered_map<std::size_t, Entry> _entries;
  std::int64_t _frame = 0;
};

enum BitmapKind {
  kCellBitmap,
  kTextBitmap,
  kPlateBitmap,
  kGlyphBitmap,
  kGroundBitmap,
  kTrackBitmap,
  kGaugeBitmap,
  kRingBitmap
};

}  // namespace morvane
