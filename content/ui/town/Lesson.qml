// A scrolling page of the tutorial.
import QtQuick
import Morvane

Scroller {
    id: lesson
    default property alias topics: box.data

    anchors.fill: parent
    visible: false
    gutter: 18

    VBox { id: box; width: lesson.innerWidth; spacing: 12 }
}
