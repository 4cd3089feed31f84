// The serif title of a window or a screen.
import QtQuick

Heading {
    size: Theme.titleSize
    style: outlined ? Text.Outline : Text.Raised
}
