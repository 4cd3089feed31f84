#!/usr/bin/python3
"""A stand-in for a MongoDB server, for machines that have none.

mockupdb speaks the wire protocol and mongomock holds the data. Prints its connection string, then serves until its
standard input closes. It refuses a write that does not ask for majority acknowledgement. Its indexes are its own: an
index of one element, with a collation or without, unique or not, picks the documents that a look-up by that element
asks for, so that a look-up takes as long among many documents as among few, and a unique one refuses a duplicate.
"""
import copy
import itertools
import re
import sys
import threading

import bson
import mockupdb
import mongomock

BATCH_SIZE = 101
WRITES = {"insert", "update", "delete", "findAndModify", "create", "createIndexes"}
NAMESPACE_EXISTS = 48
DUPLICATE_KEY = 11000
INDEX_OPTIONS_CONFLICT = 85
INDEX_KEY_SPECS_CONFLICT = 86
CONTROL = "[\x00-\x1f]*"

client = mongomock.MongoClient()
indexes = {}  # the full name of a collection: its Index objects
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


def hashable(value):
    return bson.encode({"": value}) if isinstance(value, (dict, list)) else value


class Index:
    def __init__(self, spec):
        ((self.element, _),) = spec["key"].items()
        self.spec = spec
        self.unique = bool(spec.get("unique"))
        self.collated = "collation" in spec
        self.entries = {}  # a key: the identifiers of the documents that have it, in the order they came

    def key(self, value):
        return hashable(collate(value) if self.collated else value)

    def add(self, document):
        self.entries.setdefault(self.key(document.get(self.element)), {})[document["_id"]] = None

    def remove(self, document):
        key = self.key(document.get(self.element))
        self.entries.get(key, {}).pop(document["_id"], None)
        if not self.entries.get(key, True):
            del self.entries[key]

    def holder(self, document):
        """Another document that holds this one's key, where that is refused."""
        others = self.entries.get(self.key(document.get(self.element)), {})
        return next((each for each in others if each != document["_id"]), None) if self.unique else None


def indexes_of(collection):
    return indexes.get(collection.full_name, {}).values()


def refused(collection, document):
    for index in indexes_of(collection):
        if index.holder(document) is not None:
            key = document.get(index.element)
            return {"code": DUPLICATE_KEY, "errmsg": f"E11000 duplicate key error collection: {collection.full_name} "
                                                     f"index: {index.spec['name']} dup key: {{ {index.element}: {key!r} }}"}
    return None


def put(collection, previous, document):
    """Stores the document in place of the previous one, either perhaps None."""
    for index in indexes_of(collection):
        if previous is not None:
            index.remove(previous)
        if document is not None:
            index.add(document)
    if document is not None:
        collection._store[document["_id"]] = document
    elif previous is not None:
        del collection._store[previous["_id"]]


def equal_to(condition):
    return condition["$eq"] if isinstance(condition, dict) and set(condition) == {"$eq"} else condition


def select(collection, query, collated=False):
    """The stored documents that the query selects, in their order, narrowed by an index that serves it."""
    store = collection._store
    candidates = None
    for element, condition in query.items():
        if isinstance(condition, dict) and set(condition) != {"$eq"}:
            continue
        wanted = equal_to(condition)
        if element == "_id" and not collated:
            candidates = [wanted] if not isinstance(wanted, (dict, list)) and wanted in store else []
            break
        index = next((each for each in indexes_of(collection)
                      if each.element == element and each.collated == collated), None)
        if index:
            candidates = list(index.entries.get(index.key(wanted), {}))
            break
    documents = list(store._documents.values()) if candidates is None else [store[each] for each in candidates]
    if collated:
        ((element, condition),) = query.items()
        return [each for each in documents if collate(each.get(element)) == collate(equal_to(condition))]
    return [each for each in documents if mongomock.filtering.filter_applies(query, each)]


def find(collection, command):
    if "collation" not in command or any(index.collated for index in indexes_of(collection)):
        found = select(collection, command["filter"], collated="collation" in command)
        return batch(collection, "firstBatch", copy.deepcopy(found))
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
    found = select(collection, pipeline[0]["$match"])
    for stage in pipeline[1:-1]:
        found = found[stage["$skip"]:] if "$skip" in stage else found[:stage["$limit"]]
    n = len(found)
    return batch(collection, "firstBatch", [{"_id": pipeline[-1]["$group"]["_id"], "n": n}] if n else [])


def insert(collection, command):
    for n, document in enumerate(command["documents"]):
        document = copy.deepcopy(document)
        document.setdefault("_id", bson.ObjectId())
        error = {"code": DUPLICATE_KEY, "errmsg": "E11000 duplicate key: _id"} if document["_id"] in collection._store \
            else refused(collection, document)
        if error:
            return {"n": n, "writeErrors": [{"index": n, **error}]}
        put(collection, None, document)
    return {"n": len(command["documents"])}


def update(collection, command):
    matched = modified = 0
    for n, each in enumerate(command["updates"]):
        chosen = select(collection, each["q"])
        for previous in chosen if each.get("multi") else chosen[:1]:
            document = updated(collection, previous, each["u"])
            if error := refused(collection, document):
                return {"n": matched, "nModified": modified, "writeErrors": [{"index": n, **error}]}
            matched += 1
            modified += document != previous
            put(collection, previous, document)
    return {"n": matched, "nModified": modified}


def delete(collection, command):
    n = 0
    for each in command["deletes"]:
        doomed = select(collection, each["q"])
        for previous in doomed[:1] if each.get("limit") else doomed:
            put(collection, previous, None)
            n += 1
    return {"n": n}


def updated(collection, previous, update):
    """The document as the update leaves it; $set of whole elements and $pullAll here, the rest by mongomock."""
    if not any(name.startswith("$") for name in update):
        return {"_id": previous["_id"], **{name: value for name, value in update.items() if name != "_id"}}
    document = copy.deepcopy(previous)
    if set(update) <= {"$set", "$pullAll"} and all("." not in name for change in update.values() for name in change):
        document.update(update.get("$set", {}))
        for name, unwanted in update.get("$pullAll", {}).items():
            document[name] = [entry for entry in document.get(name, []) if entry not in unwanted]
        return document
    scratch = mongomock.MongoClient().db.scratch
    scratch.insert_one(document)
    scratch.update_one({"_id": document["_id"]}, update)
    return scratch.find_one({"_id": document["_id"]})


def find_and_modify(collection, command):
    chosen = select(collection, command["query"])[:1]
    if not chosen:
        return {"value": None}
    previous = chosen[0]
    document = None if command.get("remove") else updated(collection, previous, command["update"])
    if document is not None and (error := refused(collection, document)):
        return {"ok": 0, **error}
    put(collection, previous, document)
    return {"value": copy.deepcopy(previous)}


def create_indexes(collection, command):
    made = indexes.setdefault(collection.full_name, {})
    for spec in command["indexes"]:
        if spec["name"] in made:
            if made[spec["name"]].spec != spec:
                return {"ok": 0, "code": INDEX_KEY_SPECS_CONFLICT, "errmsg": "An index of this name has other options"}
            continue
        if any(each.spec["key"] == spec["key"] and each.spec.get("collation") == spec.get("collation")
               for each in made.values()):
            return {"ok": 0, "code": INDEX_OPTIONS_CONFLICT, "errmsg": "Index already exists with a different name"}
        index = Index(spec)
        for document in collection._store._documents.values():
            if index.unique and index.holder(document) is not None:
                key = document.get(index.element)
                return {"ok": 0, "code": DUPLICATE_KEY, "errmsg": f"E11000 duplicate key error collection: "
                        f"{collection.full_name} index: {spec['name']} dup key: {{ {index.element}: {key!r} }}"}
            index.add(document)
        made[spec["name"]] = index
    return {}


def create(collection, _command):
    try:
        collection.database.create_collection(collection.name)
        return {}
    except mongomock.CollectionInvalid:
        return {"ok": 0, "code": NAMESPACE_EXISTS, "errmsg": "the collection exists"}


COMMANDS = {"find": find, "getMore": get_more, "aggregate": aggregate, "insert": insert, "update": update,
            "delete": delete, "findAndModify": find_and_modify, "create": create, "createIndexes": create_indexes}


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
