#!/usr/bin/python3
"""A stand-in for a MongoDB server, for machines that have none.

mockupdb speaks the wire protocol and mongomock holds the data. Prints its connection string, then serves until its
standard input closes. It refuses a write that does not ask for majority acknowledgement.
"""
import itertools
import re
import sys
import threading

import bson
import mockupdb
import mongomock

BATCH_SIZE = 101
WRITES = {"insert", "update", "delete", "findAndModify", "create"}
NAMESPACE_EXISTS = 48
DUPLICATE_KEY = 11000
CONTROL = "[\x00-\x1f]*"

client = mongomock.MongoClient()
cursors = {}
cursor_ids = itertools.count(1)
one_at_a_time = threading.Lock()


def batch(collection, name, documents):
    cursor_id = next(cursor_ids) if len(documents) > BATCH_SIZE else 0
    cursors[cursor_id] = documents[BATCH_SIZE:]
    return {"cursor": {"id": bson.Int64(cursor_id), "ns": collection.full_name, name: documents[:BATCH_SIZE]}}


def collate(text):
    """Like a real collation of strength 2, this overlooks control characters as well as case."""
    return "".join(letter for letter in text.lower() if letter >= " ") if isinstance(text, str) else text


def find(collection, command):
    if "collation" not in command:
        return batch(collection, "firstBatch", list(collection.find(command["filter"])))
    ((element, condition),) = command["filter"].items()
    wanted = collate(condition["$eq"])
    # Copying every document of a thousand accounts to compare them takes a database's milliseconds, so a pattern picks
    # the likely ones first; beyond ASCII its case rules are not the collation's, and everything is compared.
    likely = {}
    if isinstance(wanted, str) and wanted.isascii():
        pattern = "".join(CONTROL + re.escape(letter) for letter in wanted) + CONTROL
        likely = {element: re.compile(rf"\A{pattern}\Z", re.IGNORECASE)}
    found = [each for each in collection.find(likely) if collate(each.get(element)) == wanted]
    return batch(collection, "firstBatch", found)


def get_more(collection, command):
    return batch(collection, "nextBatch", cursors.pop(command["getMore"]))


def counts(pipeline):
    """Whether the pipeline is a driver's count of documents: a match, perhaps a skip and a limit, and a sum of ones."""
    *stages, last = pipeline
    return (bool(stages) and "$match" in stages[0] and all(set(stage) <= {"$skip", "$limit"} for stage in stages[1:])
            and set(last) == {"$group"} and last["$group"].get("n") == {"$sum": 1})


def aggregate(collection, command):
    pipeline = command["pipeline"]
    if not counts(pipeline):
        return batch(collection, "firstBatch", list(collection.aggregate(pipeline)))
    # The library's own pipeline copies the whole collection first, which takes a database's milliseconds for a count
    # of a few hundred documents; a find copies only what matches.
    found = collection.find(pipeline[0]["$match"])
    for stage in pipeline[1:-1]:
        found = found.skip(stage["$skip"]) if "$skip" in stage else found.limit(stage["$limit"])
    n = len(list(found))
    return batch(collection, "firstBatch", [{"_id": pipeline[-1]["$group"]["_id"], "n": n}] if n else [])


def insert(collection, command):
    try:
        return {"n": len(collection.insert_many(command["documents"]).inserted_ids)}
    except mongomock.BulkWriteError:
        return {"n": 0, "writeErrors": [{"index": 0, "code": DUPLICATE_KEY, "errmsg": "duplicate key"}]}


def update(collection, command):
    matched = modified = 0
    for each in command["updates"]:
        change = collection.update_many if each.get("multi") else collection.update_one
        result = change(each["q"], each["u"])
        matched += result.matched_count
        modified += result.modified_count
    return {"n": matched, "nModified": modified}


def delete(collection, command):
    return {"n": sum(collection.delete_many(each["q"]).deleted_count for each in command["deletes"])}


def find_and_modify(collection, command):
    if command.get("remove"):
        return {"value": collection.find_one_and_delete(command["query"])}
    has_operators = any(name.startswith("$") for name in command["update"])
    modify = collection.find_one_and_update if has_operators else collection.find_one_and_replace
    return {"value": modify(command["query"], command["update"])}


def create(collection, _command):
    try:
        collection.database.create_collection(collection.name)
        return {}
    except mongomock.CollectionInvalid:
        return {"ok": 0, "code": NAMESPACE_EXISTS, "errmsg": "the collection exists"}


COMMANDS = {"find": find, "getMore": get_more, "aggregate": aggregate, "insert": insert, "update": update,
            "delete": delete, "findAndModify": find_and_modify, "create": create}


def answer(command):
    name = next(iter(command))
    if name.lower() in ("ismaster", "hello"):
        return {"ismaster": True, "minWireVersion": 0, "maxWireVersion": 8}
    if name in ("ping", "killCursors", "endSessions"):
        return {}
    if name in WRITES and command.get("writeConcern", {}).get("w") != "majority":
        raise ValueError("a write without majority acknowledgement")
    return COMMANDS[name](client[command["$db"]][command.get("collection", command[name])], command)


def respond(request):
    with one_at_a_time:
        try:
            reply = answer(request.doc)
        except Exception as failure:  # Whatever went wrong, the test should read it rather than wait.
            reply = {"ok": 0, "errmsg": repr(failure)}
    return request.reply({"ok": 1, **reply})


def main():
    server = mockupdb.MockupDB()
    server.autoresponds(respond)
    server.run()
    print(server.uri, flush=True)
    sys.stdin.read()


if __name__ == "__main__":
    main()
