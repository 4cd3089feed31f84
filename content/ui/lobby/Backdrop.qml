// The painted valley, covering the screen whatever its shape, with a few of its people and beasts.
import QtQuick
import Morvane

Item {
    id: backdrop
    property bool peopled: true
    readonly property real zoom: Math.max(width / 1280, height / 720)

    // Stands with its feet at a point of the 1280 by 720 painting.
    component Figure: Picture {
        property point feet
        property real tall

        visible: parent.peopled
        tight: true
        height: tall * parent.zoom
        width: 2 * height
        x: feet.x * parent.zoom - width / 2
        y: feet.y * parent.zoom - height
    }

    Picture {
        readonly property real zoom: backdrop.zoom
        readonly property bool peopled: backdrop.peopled

        anchors.centerIn: parent
        width: Math.ceil(1280 * zoom) + 2
        height: Math.ceil(720 * zoom) + 2
        sprite: "Images/LobbyBackdrop"

        Figure { sprite: "Sprites/Player/female_2"; feet: Qt.point(215, 640); tall: 132 }
        Figure { sprite: "Sprites/Player/male_1"; feet: Qt.point(320, 660); tall: 142 }
        Figure { sprite: "Sprites/Monsters/Boar/idle"; feet: Qt.point(640, 668); tall: 92; mirrored: true }
        Figure { sprite: "Sprites/Monsters/Crab/idle"; feet: Qt.point(505, 690); tall: 66; mirrored: true }
    }
}
