# The one program, and its server build: the same main without the client and without Qt.
