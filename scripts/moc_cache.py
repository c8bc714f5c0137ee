#!/usr/bin/env python3
"""Runs Qt's moc through a cache, for AUTOMOC.

A clean build runs moc on a few hundred widget headers, each parsing the
headers it includes: minutes of processor time that the compiler cache never
sees. This keeps moc's output (and its dependency file) keyed by its
arguments, the header and the contents of every file moc read, so a clean
build of a tree moc has already seen, in any folder, only copies files.

The first hash covers the moc program, the arguments and the files named on
the command line; it leads to a manifest listing what moc read for each
earlier run with that hash. A run whose files still hash the same reuses that
output. Paths of the source and build folders are stored as placeholders and
put back for the folder asked for. Anything unexpected falls back to moc.

Usage: moc_cache.py SOURCE_DIR BUILD_DIR MOC [moc arguments...]
Off when CCACHE_DISABLE or GLEBORA_MOC_CACHE=0 is set; the folder is
GLEBORA_MOC_CACHE_DIR, else $XDG_CACHE_HOME/glebora-moc (~/.cache/glebora-moc).
"""
import hashlib
import json
import os
import random
import sys
import time

SRC_TOKEN = "@GLEBORA_SRC@"
BIN_TOKEN = "@GLEBORA_BIN@"
OUT_TOKEN = "@GLEBORA_OUT@"
# Manifest entries kept per first hash, and days an unused entry is kept.
MAX_ENTRIES = 16
KEEP_DAYS = 14


def run_moc(moc, args):
    os.execv(moc, [moc] + args)


def digest(data):
    return hashlib.sha256(data).hexdigest()


def file_digest(path):
    # Files of the system (Qt's own headers) change only with a package, which
    # also replaces moc: their size and time are enough and save the reading.
    if path.startswith("/usr/"):
        st = os.stat(path)
        return "stat:%d:%d" % (st.st_size, st.st_mtime_ns)
    with open(path, "rb") as f:
        return digest(f.read())


def parse_dep_file(text):
    """Paths after the rule's colon of a Make-style dependency file."""
    body = text.replace("\\\n", " ")
    _, _, deps = body.partition(": ")
    paths, current, i = [], "", 0
    while i < len(deps):
        c = deps[i]
        if c == "\\" and i + 1 < len(deps) and deps[i + 1] == " ":
            current += " "
            i += 2
            continue
        if c.isspace():
            if current:
                paths.append(current)
            current = ""
        else:
            current += c
        i += 1
    if current:
        paths.append(current)
    return paths


class Folders:
    def __init__(self, src, bin_, out):
        self.src, self.bin, self.out = src, bin_, out

    def to_tokens(self, text):
        if self.out:
            text = text.replace(self.out, OUT_TOKEN)
        # The build folder often lies inside the source folder: it goes first.
        return text.replace(self.bin, BIN_TOKEN).replace(self.src, SRC_TOKEN)

    def from_tokens(self, text):
        text = text.replace(OUT_TOKEN, self.out or OUT_TOKEN)
        return text.replace(BIN_TOKEN, self.bin).replace(SRC_TOKEN, self.src)

    def absolute(self, path, cwd):
        return os.path.normpath(os.path.join(cwd, path))


def write_atomic(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = "%s.%d.tmp" % (path, os.getpid())
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def prune(cache):
    limit = time.time() - KEEP_DAYS * 86400
    for root, _, files in os.walk(cache):
        for name in files:
            p = os.path.join(root, name)
            try:
                if os.stat(p).st_mtime < limit:
                    os.remove(p)
            except OSError:
                pass


def main():
    if len(sys.argv) < 4:
        sys.stderr.write("usage: moc_cache.py SOURCE_DIR BUILD_DIR MOC [args...]\n")
        return 2
    src, bin_, moc = sys.argv[1:4]
    args = sys.argv[4:]
    src, bin_ = os.path.normpath(src), os.path.normpath(bin_)
    off = os.environ.get("CCACHE_DISABLE") or os.environ.get("GLEBORA_MOC_CACHE") == "0"
    if off or "-o" not in args or "--output-dep-file" not in args:
        run_moc(moc, args)
    out = args[args.index("-o") + 1]
    dep_path = out + ".d"
    if "--dep-file-path" in args:
        dep_path = args[args.index("--dep-file-path") + 1]
    cwd = os.getcwd()
    out_abs = os.path.normpath(os.path.join(cwd, out))
    dep_abs = os.path.normpath(os.path.join(cwd, dep_path))
    folders = Folders(src, bin_, out_abs)
    cache = os.environ.get("GLEBORA_MOC_CACHE_DIR") or os.path.join(
        os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"), "glebora-moc")

    # First hash: moc itself, where the build folder lies, the arguments, and
    # the files they name (the header and the compiler's predefined macros).
    st = os.stat(moc)
    first = hashlib.sha256()
    first.update(("moc %s %d %d\n" % (moc, st.st_size, st.st_mtime_ns)).encode())
    first.update(("rel %s\n" % os.path.relpath(src, bin_)).encode())
    first.update(("cwd %s\n" % folders.to_tokens(cwd)).encode())
    for a in args:
        first.update(("arg %s\n" % folders.to_tokens(a)).encode())
        p = a[len("@"):] if a.startswith("@") else a
        if not a.startswith("-") and os.path.isfile(p):
            first.update(("file %s\n" % file_digest(os.path.abspath(p))).encode())
    first_key = first.hexdigest()
    manifest_path = os.path.join(cache, first_key[:2], first_key + ".json")

    try:
        with open(manifest_path) as f:
            manifest = json.load(f)
    except (OSError, ValueError):
        manifest = []

    hashed = {}

    def current(path_token):
        path = folders.from_tokens(path_token)
        if path not in hashed:
            try:
                hashed[path] = file_digest(path)
            except OSError:
                hashed[path] = None
        return hashed[path]

    for entry in manifest:
        try:
            if all(current(p) == h for p, h in entry["deps"].items()):
                base = os.path.join(cache, entry["result"][:2], entry["result"])
                with open(base + ".cpp", "rb") as f:
                    code = f.read()
                with open(base + ".d", "rb") as f:
                    deps = f.read()
                with open(base + ".log", "rb") as f:
                    log = json.loads(f.read())
                write_atomic(out_abs, folders.from_tokens(code.decode()).encode())
                write_atomic(dep_abs, folders.from_tokens(deps.decode()).encode())
                sys.stdout.write(folders.from_tokens(log["stdout"]))
                sys.stderr.write(folders.from_tokens(log["stderr"]))
                for used in (manifest_path, base + ".cpp", base + ".d", base + ".log"):
                    os.utime(used)  # kept from pruning while in use
                return 0
        except (OSError, ValueError, KeyError, UnicodeDecodeError):
            continue

    import subprocess
    done = subprocess.run([moc] + args, capture_output=True)
    sys.stdout.write(done.stdout.decode(errors="replace"))
    sys.stderr.write(done.stderr.decode(errors="replace"))
    if done.returncode != 0:
        return done.returncode
    try:
        with open(out_abs, "rb") as f:
            code = f.read().decode()
        with open(dep_abs, "rb") as f:
            deps_text = f.read().decode()
        deps = {}
        for p in parse_dep_file(deps_text):
            path = folders.absolute(p, cwd)
            deps[folders.to_tokens(path)] = file_digest(path)
        result = digest((first_key + json.dumps(deps, sort_keys=True)).encode())
        base = os.path.join(cache, result[:2], result)
        write_atomic(base + ".cpp", folders.to_tokens(code).encode())
        write_atomic(base + ".d", folders.to_tokens(deps_text).encode())
        log = {"stdout": folders.to_tokens(done.stdout.decode(errors="replace")),
               "stderr": folders.to_tokens(done.stderr.decode(errors="replace"))}
        write_atomic(base + ".log", json.dumps(log).encode())
        manifest = [e for e in manifest if e.get("result") != result]
        manifest.insert(0, {"deps": deps, "result": result})
        write_atomic(manifest_path, json.dumps(manifest[:MAX_ENTRIES]).encode())
        if random.random() < 0.01:
            prune(cache)
    except (OSError, ValueError, UnicodeDecodeError):
        pass  # moc's own output stands; only the cache missed out
    return 0


if __name__ == "__main__":
    sys.exit(main())
