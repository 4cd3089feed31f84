// The hero's portrait and bars, over every window, so that what the world does to the hero stays in sight.
import Morvane

Vitals {
    z: Theme.vitalsLayer
    x: Theme.vitalsMargin
    y: Theme.vitalsMargin
}
