// A sprite by its resource path, fitted into the item. Animations loop; `color` tints; see picture_item.h.
import Morvane.Native

PictureItem {
    implicitWidth: 40
    implicitHeight: 40
}
