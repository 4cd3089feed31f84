// Keeps clicks, touches and the wheel from whatever lies beneath.
import Morvane.Native

ShieldItem { anchors.fill: parent }
