// Dims a page up to the frame's edges, and leaves the frame's title and close button in reach.
import Morvane

Overlay {
    anchors.margins: 3 - Theme.padding
    visible: false
}
