// A small line drawing: one of the named `shape`s, or any SVG `path` on a 16 by 16 grid.
import Morvane.Native

GlyphItem {
    property string shape
    property int size: 16

    path: ({
        close: "M4 4l8 8M12 4l-8 8", check: "M3 8.5l3.5 3.5l6.5-8", plus: "M8 3v10M3 8h10", minus: "M3 8h10",
        up: "M3.5 10.5L8 6l4.5 4.5", down: "M3.5 6L8 10.5L12.5 6", left: "M10 3.5L5.5 8l4.5 4.5",
        right: "M6 3.5L10.5 8L6 12.5", resize: "M5 5.5l3-3l3 3M5 10.5l3 3l3-3", diamond: "M8 3l5 5l-5 5l-5-5z",
        chat: "M2.5 3.5h11v7h-6l-3 3v-3h-2z", arc: "M8 1.5a6.5 6.5 0 1 1-6.5 6.5"
    })[shape] ?? ""
    color: Theme.text
    implicitWidth: size
    implicitHeight: size
}
