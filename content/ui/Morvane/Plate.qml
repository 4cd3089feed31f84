// A rounded surface from `color` down to `shade`, edged from `trim` down to `trimShade`; see plate_item.h.
import Morvane.Native

PlateItem {
    radius: 6
    shade: color
    trimShade: trim
}
