"""The pictures the maps are made of: ground, walls, props and the town's figures."""
