-- A write is on the disk before it is acknowledged.
PRAGMA journal_mode = WAL;
PRAGMA synchronous = FULL;
PRAGMA foreign_keys = ON;

CREATE TABLE IF NOT EXISTS user_fields (
    user  TEXT NOT NULL,
    field TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (user, field)
) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS uploads (
    fid    TEXT PRIMARY KEY, -- known to the uploader alone
    name   TEXT NOT NULL,    -- names the picture's files, and so may become public
    effect TEXT NOT NULL,
    width  INTEGER NOT NULL,
    height INTEGER NOT NULL
) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS submissions (
    nid       INTEGER PRIMARY KEY,
    -- Counts the listed submissions 1, 2, 3 ... without gaps, so that neither the gallery's size nor any of its
    -- pages needs a scan. NULL when not listed.
    number    INTEGER UNIQUE,
    page      TEXT NOT NULL UNIQUE,
    fid       TEXT NOT NULL REFERENCES uploads,
    type      TEXT NOT NULL,
    user      TEXT NOT NULL,
    guid      TEXT NOT NULL,
    file_name TEXT NOT NULL,
    created   TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ')),
    UNIQUE (fid, type)
);
CREATE INDEX IF NOT EXISTS submissions_by_user ON submissions (user);
CREATE INDEX IF NOT EXISTS submissions_by_guid ON submissions (guid);

CREATE TABLE IF NOT EXISTS orders (
    number   INTEGER PRIMARY KEY,
    snapshot TEXT NOT NULL UNIQUE REFERENCES uploads, -- every purchase uploads its own
    creation INTEGER NOT NULL REFERENCES submissions,
    user     TEXT NOT NULL,
    product  TEXT NOT NULL,
    title    TEXT NOT NULL,
    size     TEXT NOT NULL,
    price    TEXT NOT NULL,
    currency TEXT NOT NULL,
    created  TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ'))
);
