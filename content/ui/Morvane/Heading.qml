// The serif heading of a section.
import QtQuick

Label {
    size: Theme.headingSize
    color: Theme.brassLight
    bold: true
    font.family: Theme.titleFaceFor(text)
}
