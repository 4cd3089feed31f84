// Shows that something is on its way.
import QtQuick

Glyph {
    id: spinner
    shape: "arc"
    size: 40
    thickness: 1.4
    color: Theme.brassLight

    RotationAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite; running: spinner.visible }
}
