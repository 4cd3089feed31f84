// A joystick by itself.
import Morvane

Joystick { objectName: "stick"; x: 20; y: 500 }
