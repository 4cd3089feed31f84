// The button that starts a server and a client in one process, for development.
import QtQuick
import Morvane

Item {
    x: 10
    y: 10
    z: 1000
    width: 300
    height: 300

    Button { objectName: "host"; text: "Host"; width: parent.width }
}
