// A pending request for friendship.
Invitation { objectName: "friendRequest"; sprite: "Images/Menu/Friends"; offer: "asks to be your friend" }
