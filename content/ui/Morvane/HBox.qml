// Children side by side; hidden ones take no room.
import QtQuick.Layouts

RowLayout { spacing: Theme.gap }
