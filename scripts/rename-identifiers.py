#!/usr/bin/env python3
"""Rename C++ identifiers across the tree from a TSV mapping.

Usage: scripts/rename-identifiers.py MAP.tsv DIR... [--dry-run]

MAP.tsv holds one `old<TAB>new[<TAB>options]` per line; `#` starts a
comment. Options, separated by spaces: `allow` accepts a new name that
already exists in the tree (another scope, or two old names merged into one);
path globs (src/core/TextBlock.*) limit the line to those files, so that one
old name can take different new names in different files (a line with globs
wins over the line without). Whole identifiers are replaced in code and
comments, never inside string or character literals (raw strings and
u8/u/U/L prefixes included, the one exception being a QtTest column name,
which QFETCH ties to a variable) and never on #include lines.
"""
import fnmatch
import re
import sys
from pathlib import Path

EXTS = {".cpp", ".h", ".hpp", ".cc", ".cxx", ".inl"}

# One token per match; literals and #include lines come first so that they
# are copied through untouched. One string is a name: QFETCH(type, name)
# reads the test data column QTest::addColumn<type>("name") made, so that
# column's name follows the variable's.
TOKEN = re.compile(r'''
    (?P<include>^[ \t]*\#[ \t]*include[^\n]*)
  | (?P<column>\bQTest::addColumn\s*<(?P<ctype>[^;"]*)>\s*\(\s*")(?P<cname>[A-Za-z_]\w*)"
  | (?P<comment>//[^\n]*|/\*(?:.|\n)*?\*/)
  | (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^()\\\s]{0,16})\((?:.|\n)*?\)(?P=delim)")
  | (?P<str>(?:u8|u|U|L)?"(?:[^"\\\n]|\\.)*")
  | (?P<chr>(?:u8|u|U|L)?'(?:[^'\\\n]|\\.)*')
  | (?P<number>\.?[0-9](?:[0-9a-zA-Z_.']|[eEpP][+-])*)
  | (?P<ident>[A-Za-z_][A-Za-z_0-9]*)
''', re.VERBOSE | re.MULTILINE)


def read_map(path):
    """Rules as {(old, globs): new}, globs a tuple (empty: every file)."""
    rules, allowed = {}, set()
    for n, line in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
        line = line.split("#", 1)[0].rstrip()
        if not line.strip():
            continue
        cols = line.split("\t")
        if len(cols) < 2 or not cols[0].strip() or not cols[1].strip():
            sys.exit(f"{path}:{n}: expected old<TAB>new")
        old, new = cols[0].strip(), cols[1].strip()
        opts = cols[2].split() if len(cols) > 2 else []
        globs = tuple(o for o in opts if o != "allow")
        if (old, globs) in rules:
            sys.exit(f"{path}:{n}: {old} mapped twice")
        rules[(old, globs)] = new
        if "allow" in opts:
            allowed.add(new)
    return rules, allowed


def mapping_for(rules, path):
    """Old -> new for one file: a rule limited to matching globs wins."""
    mapping = {old: new for (old, globs), new in rules.items() if not globs}
    for (old, globs), new in rules.items():
        if any(fnmatch.fnmatch(path, g) for g in globs):
            mapping[old] = new
    return mapping


WORD = re.compile(r"[A-Za-z_][A-Za-z_0-9]*")


def identifiers(text):
    """Identifiers in code (comments hold plain words too)."""
    return {m.group("ident") for m in TOKEN.finditer(text) if m.group("ident")}


def rewrite(text, mapping, counts):
    def word(m):
        w = m.group(0)
        if w in mapping:
            counts[(w, mapping[w])] = counts.get((w, mapping[w]), 0) + 1
            return mapping[w]
        return w

    def token(m):
        if m.group("ident"):
            return word(m)
        if m.group("comment"):
            return WORD.sub(word, m.group(0))
        if m.group("column"):
            head = m.group("column").replace(m.group("ctype"), WORD.sub(word, m.group("ctype")), 1)
            return head + WORD.sub(word, m.group("cname")) + '"'
        return m.group(0)
    return TOKEN.sub(token, text)


def main(argv):
    dry = "--dry-run" in argv
    args = [a for a in argv if a != "--dry-run"]
    if len(args) < 2:
        sys.exit(__doc__)
    rules, allowed = read_map(args[0])
    files = sorted(p for d in args[1:] for p in Path(d).rglob("*")
                   if p.is_file() and p.suffix in EXTS)
    texts = {p: p.read_text(encoding="utf-8") for p in files}

    present = set().union(*(identifiers(t) for t in texts.values())) if texts else set()
    news = list(rules.values())
    clashes = sorted({new for (old, _), new in rules.items()
                      if new in present and new not in allowed and new != old})
    clashes += sorted({new for new in news if news.count(new) > 1 and new not in allowed})
    if clashes:
        sys.exit("new names already used (mark `allow` to accept): " + ", ".join(clashes))

    counts = {}
    for p, text in texts.items():
        out = rewrite(text, mapping_for(rules, p.as_posix()), counts)
        if out != text and not dry:
            p.write_text(out, encoding="utf-8")
    for (old, globs), new in rules.items():
        print(f"{counts.get((old, new), 0):6d}  {old} -> {new}" + (" (" + " ".join(globs) + ")" if globs else ""))
    found = {old for old, _ in counts}
    unused = sorted({old for old, _ in rules if old not in found})
    if unused:
        print(f"{len(unused)} names not found: " + ", ".join(unused), file=sys.stderr)
    print(f"{sum(counts.values())} replacements, {len(found)} names", file=sys.stderr)


if __name__ == "__main__":
    main(sys.argv[1:])
