// An item's card over the window that lists the item.
import Morvane

Overlay {
    objectName: "itemInfo"

    ItemCard {}
}
