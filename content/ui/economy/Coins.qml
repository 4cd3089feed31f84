// An amount of coins behind their picture.
import QtQuick
import QtQuick.Layouts
import Morvane

Label {
    leftPadding: 30
    bold: true
    size: 16
    color: Theme.brassLight
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 8

    Picture {
        anchors.verticalCenter: parent.verticalCenter
        visible: parent.text
        sprite: "Images/Coins"
        width: 24
        height: 24
    }
}
