// A pending invitation to trade.
import "../social"

Invitation { objectName: "tradeRequest"; sprite: "Images/Coins"; offer: "wants to trade with you" }
