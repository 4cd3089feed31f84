// Children one under another; hidden ones take no room.
import QtQuick.Layouts

ColumnLayout { spacing: Theme.gap }
