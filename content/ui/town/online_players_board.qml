// Everyone who is in the world, the highest level first.
import QtQuick
import QtQuick.Layouts
import Morvane

Dialogue {
    objectName: "onlinePlayersBoard"
    title: "Players Online"
    width: 600
    figure: "OnlinePlayersBoard"
    speaker: "The Roll"
    calling: "Everyone abroad in the world, the mightiest first"
    sky: "#6d5a3a"

    Well {
        anchors.fill: parent

        List {
            objectName: "players"
            anchors.fill: parent

            ListRow {
                enabled: false

                Glyph { shape: "diamond"; filled: true; size: 11; color: Theme.brass }
                Label { objectName: "player"; color: Theme.text; Layout.fillWidth: true }
            }
        }
    }
}
