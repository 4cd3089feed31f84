// The seconds until the button beneath can be used again.
import Morvane

Label {
    objectName: "cooldown"
    anchors.fill: parent
    size: 22
    centered: true
    bold: true
    outlined: true
}
