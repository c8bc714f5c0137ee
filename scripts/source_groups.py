#!/usr/bin/env python3
"""Puts the sources of a target into groups that compile as one file each.

A group is one generated source that includes its members one after another,
so each member sees what the members before it declared. Two members may share
a group only when that cannot change what either of them means:

- neither declares at namespace scope (file-private or not, in the source or
  in a header the other does not include) a name the other one uses outside a
  member access and could find: a function of other parameters would become an
  overload the other file's call may pick, a variable or type could hide the
  one it meant. Names of a named namespace count only for a file that names
  that namespace (it cannot find them otherwise), names of the global
  namespace only for functions and anonymous namespaces (another class or
  variable of the same global name fails to compile, visibly);
- a file with a namespace-scope `using namespace` (other than the literal
  operators' namespaces) comes last, and shares its group only with files of
  the very same directives; a header's directive keeps apart a file that does
  not include that header;
- a file that defines or undefines a macro it leaves behind comes last, and one
  that does so before its last #include compiles on its own (a header already
  read without the macro would not be read again).

The reading is deliberately coarse: a name is taken as clashing on any doubt,
which only makes groups smaller. Headers outside the given include folders
(Qt, the standard library) are not read.

Usage: source_groups.py --base DIR [--include DIR]... --size N --output DIR --name NAME
                        [--files LIST] [FILE...] [--check STAMP --depfile FILE]
FILEs (and the lines of LIST) are paths relative to --base. Writes
<output>/<name>_<n>.cpp (only where it changes) and prints their paths, one a
line; with --check, tells instead whether the groups written are still safe.
"""

import argparse
import os
import pickle
import re
import sys

IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
TOKEN = re.compile(r"[A-Za-z_][A-Za-z0-9_]*|\d[\w.']*|::|->|\S")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
# Directives that bring in nothing but literal operators.
HARMLESS_DIRECTIVE = re.compile(r"^(Qt::(Literals::)?\w*Literals|std::(literals|\w+_literals)(::\w+)?|"
                                r"std::literals::\w+)$")
KEYWORDS = set("""
alignas alignof asm auto bool break case catch char char8_t char16_t char32_t class concept const consteval
constexpr constinit const_cast continue co_await co_return co_yield decltype default delete do double
dynamic_cast else enum explicit export extern false float for friend goto if inline int long mutable
namespace new noexcept nullptr operator private protected public register reinterpret_cast requires
return short signed sizeof static static_assert static_cast struct switch template this thread_local
throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t while final
override""".split())
# Changes whenever what is kept of a reading changes.
CACHE_VERSION = 2
# Words before a parenthesis that never name the declaration.
NOT_A_NAME = {"decltype", "alignas", "noexcept", "__attribute__", "__declspec", "sizeof", "alignof",
              "requires", "explicit"}


def strip(text):
    """The text without comments and literals, and its preprocessor lines apart.

    Returns (code, directives): code keeps line structure; directives is a list
    of (line number, joined directive text)."""
    out = []
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if c == "/" and text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif c == "/" and text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j) or " ")
            i = j
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")
                                                       or text[i - 1] in "uU8L"):
            k = text.find("(", i + 2)
            delim = text[i + 2:k]
            j = text.find(")" + delim + '"', k)
            j = n if j < 0 else j + len(delim) + 2
            out.append('""' + "\n" * text.count("\n", i, j))
            i = j
        elif c == '"' or (c == "'" and not (i > 0 and text[i - 1].isalnum())):
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    code = "".join(out)
    lines = code.split("\n")
    directives = []
    plain = []
    k = 0
    while k < len(lines):
        line = lines[k]
        if line.lstrip().startswith("#"):
            start = k
            joined = line
            while joined.endswith("\\") and k + 1 < len(lines):
                k += 1
                plain.append("")
                joined = joined[:-1] + " " + lines[k]
            directives.append((start, joined.strip()))
            plain.append("")
        else:
            plain.append(line)
        k += 1
    return plain, directives


def includes(text):
    return [m.group(1) for m in (INCLUDE.match(line) for line in text.split("\n")) if m]


class Reading:
    """What one file declares at namespace scope, uses, and leaves behind."""

    def __init__(self):
        # Names declared at namespace scope: (name, enclosing namespaces, may be a
        # function, its parameters when read).
        self.declared = set()
        self.used = set()        # identifiers not reached through . or ->
        self.directives = set()  # namespace-scope using-directives that matter
        self.macros = False      # leaves a macro defined or undefined
        self.macro_before_include = False
        self.types = set()       # names of the classes, enumerations and aliases it declares

    def declare(self, name, path, function, parameters=None):
        if name and name not in KEYWORDS:
            self.declared.add((name, tuple(path), function, parameters))


def read_code(text):
    reading = Reading()
    lines, directives = strip(text)
    defined = set()
    undone = set()
    last_include = -1
    first_macro = None
    for line, directive in directives:
        body = directive[1:].strip()
        word = IDENT.match(body)
        word = word.group(0) if word else ""
        rest = body[len(word):].strip()
        if word == "include":
            last_include = line
        elif word == "define":
            name = IDENT.match(rest)
            if name:
                defined.add(name.group(0))
                undone.discard(name.group(0))
                reading.declare(name.group(0), [], True)
                first_macro = line if first_macro is None else first_macro
        elif word == "undef":
            name = IDENT.match(rest)
            if name and name.group(0) in defined:
                defined.discard(name.group(0))
            elif name:
                undone.add(name.group(0))
                first_macro = line if first_macro is None else first_macro
        elif word == "pragma" and not rest.startswith("once"):
            # A pragma may change what follows (diagnostics, packing).
            undone.add("#pragma")
            first_macro = line if first_macro is None else first_macro
        for ident in IDENT.findall(rest):
            if word != "include":
                reading.used.add(ident)
    reading.macros = bool(defined or undone)
    reading.macro_before_include = first_macro is not None and first_macro < last_include
    tokens = TOKEN.findall("\n".join(lines))
    for k, token in enumerate(tokens):
        if IDENT.fullmatch(token) and not (k > 0 and tokens[k - 1] in (".", "->")):
            reading.used.add(token)
    scan_scopes(tokens, reading)
    reading.used -= KEYWORDS
    return reading


def matching(tokens, k, open_, close):
    depth = 0
    while k < len(tokens):
        if tokens[k] == open_:
            depth += 1
        elif tokens[k] == close:
            depth -= 1
            if depth == 0:
                return k
        k += 1
    return k


def scan_scopes(tokens, reading):
    """Reads the statements at namespace scope; skips bodies of classes and functions."""
    statement = []
    # The named namespaces around the statement ("" for an anonymous one or extern "C").
    path = []
    k = 0
    n = len(tokens)
    while k < n:
        t = tokens[k]
        if t == ";":
            declare(statement, reading, path)
            statement = []
        elif t == "}":
            # The close of a namespace (bodies are skipped whole below).
            declare(statement, reading, path)
            statement = []
            if path:
                path.pop()
        elif t == "{":
            if statement and statement[0] in ("namespace", "inline") and "namespace" in statement[:2] \
                    and "=" not in statement:
                names = [x for x in statement if IDENT.fullmatch(x) and x not in ("namespace", "inline")]
                path.append("::".join(names))
                statement = []
            elif statement and statement[0] == "extern" and all(x == '"' for x in statement[1:]):
                # extern "C" { (its literal is blanked to two quotes)
                path.append("")
                statement = []
            else:
                end = matching(tokens, k, "{", "}")
                body = tokens[k + 1:end]
                head = [x for x in statement]
                if "enum" in head and not {"class", "struct"} & set(head[head.index("enum"):]):
                    # Unscoped enumerators join the enclosing scope.
                    for x in body:
                        if IDENT.fullmatch(x):
                            reading.declare(x, path, False)
                if is_type_head(head):
                    # `struct X {...} x;` goes on to its declarators.
                    statement = head + ["{}"]
                elif "=" in head or head and head[-1] in (",", "(", "["):
                    statement = head + ["{}"]
                else:
                    # A function's body: one name, whatever its initializers say.
                    declare(head, reading, path, body=True)
                    statement = []
                k = end
        else:
            statement.append(t)
        k += 1
    declare(statement, reading, path)


def is_type_head(head):
    stripped = drop_template(head)
    return bool(stripped) and any(x in ("class", "struct", "union", "enum") for x in stripped[:3]) \
        and "(" not in stripped


def drop_template(head):
    head = list(head)
    while head and head[0] == "template":
        if len(head) > 1 and head[1] == "<":
            end = matching(head, 1, "<", ">")
            head = head[end + 1:]
        else:
            head = head[1:]
    return head


def declare(statement, reading, path, body=False):
    head = drop_template(statement)
    # Attributes.
    while len(head) > 1 and head[0] == "[" and head[1] == "[":
        end = matching(head, 0, "[", "]")
        head = head[end + 1:]
    if not head:
        return
    # A macro's invocation that declares (Q_LOGGING_CATEGORY(name, ...)): every name in it.
    while head and re.fullmatch(r"[A-Z][A-Z0-9_]+", head[0]) and len(head) > 1 and head[1] == "(":
        end = matching(head, 1, "(", ")")
        for x in head[2:end]:
            if IDENT.fullmatch(x):
                reading.declare(x, path, True)
        head = head[end + 1:]
    if not head:
        return
    if head[0] == "using":
        if len(head) > 1 and head[1] == "namespace":
            name = "".join(head[2:]).lstrip(":")
            if not HARMLESS_DIRECTIVE.match(name):
                reading.directives.add(name)
        elif "=" in head:
            reading.declare(head[1], path, False)
            reading.types.add(head[1])
        else:
            # A using-declaration may bring functions.
            names = [x for x in head if IDENT.fullmatch(x)]
            if names:
                reading.declare(names[-1], path, True)
        return
    if head[0] == "namespace":
        if len(head) > 1:
            reading.declare(head[1], path, False)
        return
    if head[0] in ("static_assert", "friend"):
        return
    if head[0] == "typedef":
        names = [x for x in head if IDENT.fullmatch(x)]
        if names:
            reading.declare(names[-1], path, "(" in head)
            reading.types.add(names[-1])
        return
    for kind in ("class", "struct", "union", "enum"):
        if kind in head[:4] and "(" not in head[:head.index(kind)]:
            rest = head[head.index(kind) + 1:]
            rest = [x for x in rest if x not in ("class", "struct", "final", "alignas")]
            while len(rest) > 1 and rest[0] == "[":
                end = matching(rest, 0, "[", "]")
                rest = rest[end + 1:]
            if rest and IDENT.fullmatch(rest[0]):
                reading.declare(rest[0], path, False)
                reading.types.add(rest[0])
            # Declarators after the body: `struct X {...} a, b;`.
            if "{}" in head:
                declarators(head[head.index("{}") + 1:], reading, path)
            return
    if body:
        name, function, parameters = declarator_name(head)
        if name:
            reading.declare(name, path, function, parameters)
        return
    declarators(head, reading, path)


def declarators(head, reading, path):
    """Names of a function or of variables from `type a = ..., b(...);`."""
    parts = []
    depth = 0
    current = []
    for x in head:
        if x in "([{<":
            depth += 1
        elif x in ")]}>":
            depth -= 1
        if x == "," and depth <= 0:
            parts.append(current)
            current = []
        else:
            current.append(x)
    parts.append(current)
    for part in parts:
        name, function, parameters = declarator_name(part)
        if name:
            reading.declare(name, path, function, parameters)


def declarator_name(part):
    """The name a declarator declares, and whether it may be a function."""
    # Up to the initializer.
    cut = []
    depth = 0
    for x in part:
        if x in "([{":
            depth += 1
        elif x in ")]}":
            depth -= 1
        if x == "=" and depth == 0:
            break
        cut.append(x)
    if not cut:
        return None, False, None
    if "operator" in cut:
        k = cut.index("operator")
        return (None if k > 0 and cut[k - 1] == "::" else "operator"), True, None
    # The first parenthesis that is not part of the type.
    angle = 0
    k = 0
    while k < len(cut):
        x = cut[k]
        if x == "<":
            angle += 1
        elif x == ">":
            angle -= 1
        elif x == "(" and angle <= 0:
            before = cut[k - 1] if k > 0 else None
            if before in NOT_A_NAME:
                k = matching(cut, k, "(", ")") + 1
                continue
            if before is None or before == "*" or before == "&":
                # `void (*name)(...)`.
                inner = [y for y in cut[k + 1:] if IDENT.fullmatch(y)]
                return (inner[0] if inner else None), True, None
            if k > 1 and cut[k - 2] == "::":
                return None, False, None  # qualified: defines what a header declared
            if IDENT.fullmatch(before):
                return before, True, signature(cut[k + 1:matching(cut, k, "(", ")")])
            return None, False, None
        k += 1
    idents = []
    depth = 0
    for k, x in enumerate(cut):
        if x in "[(":
            depth += 1
        elif x in "])":
            depth -= 1
        elif depth == 0 and IDENT.fullmatch(x) and x not in KEYWORDS:
            idents.append(None if k > 0 and cut[k - 1] == "::" else x)
    if not idents:
        return None, False, None
    return idents[-1], False, None


def signature(parameters):
    """The parameters' types, without names or default arguments, as one text.

    Coarse on purpose: a declaration and a definition that read alike match,
    any other difference counts as another function."""
    types = []
    current = []
    depth = 0
    for x in parameters + [","]:
        if x in "(<[{":
            depth += 1
        elif x in ")>]}":
            depth -= 1
        if x == "," and depth == 0:
            if "=" in current:
                current = current[:current.index("=")]
            if len([y for y in current if IDENT.fullmatch(y) and y not in ("const", "volatile")]) > 1 \
                    and IDENT.fullmatch(current[-1]):
                current = current[:-1]
            types.append(" ".join(current))
            current = []
        else:
            current.append(x)
    return ",".join(types)


class Tree:
    def __init__(self, base, include_dirs, cache=None):
        self.base = base
        self.include_dirs = [base] + [d for d in include_dirs if d != base]
        self.readings = {}
        self.closures = {}
        self.includes = {}
        self.found = {}
        # What earlier runs read, by path, kept while the file's time and size stay.
        self.cache_path = cache
        self.cache = {}
        self.cache_changed = False
        if cache:
            try:
                with open(cache, "rb") as f:
                    version, self.cache = pickle.load(f)
                if version != CACHE_VERSION:
                    self.cache = {}
            except Exception:
                self.cache = {}

    def read(self, path):
        if path in self.readings:
            return
        stat = os.stat(path)
        stamp = (stat.st_mtime_ns, stat.st_size)
        kept = self.cache.get(path)
        if kept and kept[0] == stamp:
            reading = Reading()
            reading.declared, reading.used, reading.directives, reading.macros, reading.macro_before_include, \
                reading.types, included = kept[1]
        else:
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            reading = read_code(text)
            included = includes(text)
            self.cache[path] = (stamp, (reading.declared, reading.used, reading.directives, reading.macros,
                                        reading.macro_before_include, reading.types, included))
            self.cache_changed = True
        self.readings[path] = reading
        self.includes[path] = included

    def save(self):
        if not self.cache_path or not self.cache_changed:
            return
        # Written aside and moved in place: the checks of several targets may run at once.
        temporary = "%s.%d" % (self.cache_path, os.getpid())
        with open(temporary, "wb") as f:
            pickle.dump((CACHE_VERSION, self.cache), f, protocol=pickle.HIGHEST_PROTOCOL)
        os.replace(temporary, self.cache_path)

    def reading(self, path):
        self.read(path)
        return self.readings[path]

    def resolve(self, name, folder):
        key = (name, folder)
        if key not in self.found:
            self.found[key] = None
            for d in [folder] + self.include_dirs:
                candidate = os.path.normpath(os.path.join(d, name))
                if os.path.isfile(candidate):
                    self.found[key] = candidate
                    break
        return self.found[key]

    def closure(self, path):
        """The headers of the tree a file includes, directly or not."""
        if path in self.closures:
            return self.closures[path]
        seen = set()
        pending = [path]
        while pending:
            current = pending.pop()
            self.read(current)
            for name in self.includes[current]:
                found = self.resolve(name, os.path.dirname(current))
                if found and found not in seen and found != path:
                    seen.add(found)
                    pending.append(found)
        self.closures[path] = frozenset(seen)
        return self.closures[path]


def first_parameter_type(parameters):
    """The name of the class a function's first parameter is (by value, reference
    or pointer), or None when it is anything else."""
    first = parameters.split(",")[0].split()
    words = [w for w in first if w not in ("const", "&", "*", "&&") and w != "volatile"]
    if len(words) == 1 and IDENT.fullmatch(words[0]) and len(first) == len(words) + first.count("const") \
            + first.count("&") + first.count("*") + first.count("&&"):
        return words[0]
    return None


def reaches(declaration, other, types):
    """Whether a declaration could change the meaning of the other file.

    A name matters only where lookup could find it, and only if the file uses it
    outside a member access:
    - a name of a named namespace is found only from within that namespace,
      through a name qualified by it or a using-directive for it, or (a
      function) through an argument of a type of it; each has the file (or a
      header it reads) name the namespace;
    - a class, variable or alias of the global namespace hides nothing (a
      second one of the name fails to compile); one of an anonymous namespace
      may hide another;
    - a function of the global namespace (or an anonymous one) may become an
      overload of the file's call, unless no call of the file can take it: it
      has no parameters and the file declares no function of the name there
      (its calls then find another scope's function first, or fail), or its
      first parameter is a class of the tree the file never names (no argument
      of the file is of it; `types` are the tree's class names)."""
    name, path, function, parameters = declaration
    if name not in other.used:
        return False
    named = [p.split("::")[-1] for p in path if p]
    if named:
        return any(p in other.used for p in named)
    if not function:
        return "" in path
    if parameters == "":
        return name in other.global_functions
    if parameters is not None:
        first = first_parameter_type(parameters)
        if first and first in types and first not in other.used:
            return False
    return True


class Member:
    def __init__(self, tree, relative):
        self.relative = relative
        path = os.path.normpath(os.path.join(tree.base, relative))
        own = tree.reading(path)
        self.headers = tree.closure(path)
        self.own_declared = own.declared
        self.used = set(own.used)
        for header in self.headers:
            self.used |= tree.reading(header).used
        self.header_declared = {h: tree.reading(h).declared for h in self.headers}
        self.directives = frozenset(own.directives)
        # The functions of the global or an anonymous namespace it sees, by name.
        self.global_functions = {d[0] for r in [own] + [tree.reading(h) for h in self.headers]
                                 for d in r.declared if d[2] and not any(d[1])}
        self.macros = own.macros
        self.alone = own.macro_before_include
        self.tree = tree

    def brings(self, other):
        """Declarations this file would newly make visible to the other."""
        names = set(self.own_declared)
        for header in self.headers - other.headers:
            names |= self.header_declared[header]
        # What the other's headers declare alike (a function defined here) is no news to it.
        for header in other.headers:
            names -= self.tree.reading(header).declared
        return names

    def clashes(self, other):
        # A header's file-wide using-directive reaches every file after it.
        if any(self.tree.reading(h).directives for h in self.headers ^ other.headers):
            return True
        types = self.tree.types
        return any(reaches(d, other, types) for d in self.brings(other)) or \
            any(reaches(d, self, types) for d in other.brings(self))

    @property
    def last(self):
        return bool(self.directives) or self.macros


def fits(member, group, size):
    if len(group) >= size or member.alone or any(m.alone for m in group):
        return False
    tails = [m for m in group if m.last]
    if member.last and tails:
        # Only files of the very same directives, none leaving a macro.
        if member.macros or any(m.macros for m in tails):
            return False
        if any(m.directives != member.directives for m in tails):
            return False
    if any(m.clashes(member) for m in group):
        return False
    return True


def plan(tree, files, size):
    """Groups in the order of the files; each file joins the first group it fits."""
    members = [Member(tree, f) for f in files]
    tree.types = {t for r in tree.readings.values() for t in r.types}
    groups = []
    for member in members:
        for group in groups:
            if fits(member, group, size):
                group.append(member)
                break
        else:
            groups.append([member])
    # The files that leave something behind go last in their group.
    return [[m.relative for m in sorted(g, key=lambda m: m.last)] for g in groups]


def write_if_changed(path, content):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == content:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(content)


def written_groups(folder, name):
    """The groups a run before wrote: lists of member paths, by number."""
    groups = []
    while True:
        path = os.path.join(folder, "%s_%d.cpp" % (name, len(groups)))
        try:
            with open(path, encoding="utf-8") as f:
                text = f.read()
        except OSError:
            return groups
        groups.append(includes(text))


def safe(tree, groups, size):
    members = {f: Member(tree, f) for group in groups for f in group}
    tree.types = {t for r in tree.readings.values() for t in r.types}
    for group in groups:
        placed = []
        for f in group:
            if not os.path.isfile(os.path.join(tree.base, f)) or not fits(members[f], placed, size):
                return False
            placed.append(members[f])
    return True


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("--base", required=True)
    parser.add_argument("--include", action="append", default=[])
    parser.add_argument("--size", type=int, default=8)
    parser.add_argument("--output", required=True)
    parser.add_argument("--name", required=True)
    parser.add_argument("--header", default="// Made by CMake (cmake/source_groups.cmake): one compile for these files.\n")
    parser.add_argument("--files", help="a file that lists the files, one a line")
    parser.add_argument("--check", metavar="STAMP",
                        help="check that the groups written before are still safe; if not, mark the list "
                             "of files changed (CMake then groups again) and fail")
    parser.add_argument("--depfile", help="with --check: where to write the files read, for the build tool")
    parser.add_argument("--cache", help="a file that keeps what was read for the next run")
    parser.add_argument("sources", nargs="*")
    args = parser.parse_args(argv)
    files = list(args.sources)
    if args.files:
        with open(args.files, encoding="utf-8") as f:
            files += [line.strip() for line in f if line.strip()]
    tree = Tree(os.path.abspath(args.base), [os.path.abspath(d) for d in args.include], args.cache)
    try:
        return run(args, tree, files)
    finally:
        tree.save()


def run(args, tree, files):
    if args.check:
        groups = written_groups(args.output, args.name)
        ok = safe(tree, groups, args.size)
        if args.depfile:
            read = sorted(set(tree.readings) | {p for c in tree.closures.values() for p in c})
            write_if_changed(args.depfile, "%s: %s\n" % (args.check.replace(" ", "\\ "),
                                                         " ".join(p.replace(" ", "\\ ") for p in read)))
        if not ok:
            # A new time stamp on the list makes the build tool run CMake again, which groups anew.
            if args.files:
                os.utime(args.files)
            sys.stderr.write("The sources of %s changed so that two files of one group must now be "
                             "compiled apart. CMake groups them again when you build again.\n" % args.name)
            return 1
        with open(args.check, "w", encoding="utf-8"):
            pass
        return 0
    groups = plan(tree, sorted(files), args.size)
    for index, group in enumerate(groups):
        content = args.header + "".join('#include "%s"\n' % member for member in group)
        path = os.path.join(args.output, "%s_%d.cpp" % (args.name, index))
        write_if_changed(path, content)
        print(path)
    # Groups a longer list left behind would be read back by a check.
    index = len(groups)
    while os.path.exists(os.path.join(args.output, "%s_%d.cpp" % (args.name, index))):
        os.remove(os.path.join(args.output, "%s_%d.cpp" % (args.name, index)))
        index += 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
