/*
 * Finds the sprite when its path changes, and follows the stage's advances only if that sprite has
 * a frame rate. Picture records the frame and the pivot it used: the advance handler compares the
 * frame to skip needless updates, and Anchor returns the pivot.
 */
#include "platform/gui/qt/picture_item.h"

#include "platform/gui/qt/stage.h"

namespace morvane {

PictureItem::PictureItem(QQuickItem* parent) : BitmapItem(parent) {
  connect(this, &PictureItem::spriteChanged, this, &PictureItem::Load);
}

void PictureItem::Load() {
  Stage& stage = Stage::Of(*this);
  _sprite = stage.FindSprite(_path.toStdString());
  disconnect(_playing);
  if (_sprite && _sprite->fps > 0) {
    _playing = connect(&stage, &Stage::advanced, this, [this, &stage] {
      if (isVisible() && FrameNow(stage) != _shownFrame) update();
    });
  }
  update();
}

// Needs a loaded sprite. Held frames wrap as well: 7 of 4 cells shows cell 3.
int PictureItem::FrameNow(const Stage& stage) const {
  const auto frame = _heldFrame >= 0 ? _heldFrame : static_cast<std::int64_t>(stage.Time() * _sprite->fps);
  return static_cast<int>(frame % std::ssize(_sprite->cells));
}

BitmapPtr PictureItem::Picture(Stage& stage, QSize pixels) {
  if (!_sprite) return nullptr;
  const SpriteSheet& sheet = *_sprite->sheet;
  // The cell's box around its pivot. Mirroring swaps the sides: width 64 with pivot 20 spans -44
  // to 20.
  QRectF fitted(_mirrored ? sheet.pivotX - sheet.cellWidth : -sheet.pivotX, -sheet.pivotY, sheet.cellWidth,
                sheet.cellHeight);
  if (_tight) {
    const Bitmap& first = *stage.sprites.Cell(sheet, _sprite->cells.front(), {.mirrored = _mirrored});
    fitted = QRectF(first.corner, first.image.size());
  }
  const qreal zoom = std::min(pixels.width() / fitted.width(), pixels.height() / fitted.height());
  _pivot = (QRectF({}, pixels).center() - fitted.center() * zoom).toPoint();
  _shownFrame = FrameNow(stage);
  return stage.sprites.Cell(sheet, _sprite->cells[static_cast<std::size_t>(_shownFrame)],
                            {.zoom = zoom, .mirrored = _mirrored, .tint = _color.rgba()});
}

}  // namespace morvane
