// Covers everything while the player enters the world or travels.
import QtQuick
import QtQuick.Layouts
import Morvane

Veil {
    objectName: "loadingScreen"
    z: Theme.loadingLayer
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.panel }
        GradientStop { position: 1; color: Theme.night }
    }

    VBox {
        anchors.centerIn: parent
        width: 320
        spacing: 18

        Spinner { size: 56; Layout.alignment: Qt.AlignHCenter }
        Title { text: "Loading"; size: 30; Layout.alignment: Qt.AlignHCenter }
        Divider { ornate: true }
    }
}
