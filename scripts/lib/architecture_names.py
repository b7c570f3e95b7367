"""Fails, naming each, for the code names and paths that ARCHITECTURE.md and README.md give in
backticks and the tree does not hold, and for a family of features whose kinds ARCHITECTURE.md's
table and its folder tell apart.

A name counts where a tracked file other than a document has it as a whole word outside its
comments, so that a name which only a comment still tells of counts as gone; `A::B` needs a file
that has both. The lock of the published slots repeats the interfaces' names, and does not count.
A path counts where a tracked file or folder ends with it, or where git leaves it out as the
build's. A document's own code blocks are examples, whose names count as well; a span with a
placeholder (`<area>`) is a pattern, and is left alone."""

import fnmatch
import os
import re
import subprocess
import sys

WORD = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
SCOPED = re.compile(r"([A-Za-z_][A-Za-z0-9_]*)::([A-Za-z_][A-Za-z0-9_]*)")
PATH = re.compile(r"^[\w.*-]*(/[\w.*-]+)*/?$")
EXTENSIONS = (".h", ".cpp", ".idl", ".cmake", ".py", ".sh", ".vbs", ".js", ".expected", ".txt")
# The prefixes of the project's own names, which the document also names alone.
PREFIXES = ("_IKx", "IKx", "CKx", "CCalvora", "CApplicationCalvora", "Kx", "KX_", "RSe", "RDx",
            "MBx", "MIx", "FBx", "BKx", "IFx", "UTx", "UCx", "UFKx", "ZmGe", "DUx", "CMx")
OWN_NAME = re.compile(r"^(" + "|".join(PREFIXES) + r"|X[A-Z])\w+$")
CALLED = re.compile(r"([A-Za-z_][A-Za-z0-9_]*)\s*[(<]")
# A constant (`kHole`), a member as COM sees it (`get_Faces`) and a macro (`RSE_OBJECT`) are code
# wherever a span holds them; a span that is only a name or a dotted member is code whole.
CODE_WORD = re.compile(r"^(k[A-Z]|get_|put_|[A-Z][A-Z0-9]*_[A-Z])\w*$")
DOTTED = re.compile(r"[A-Za-z_]\w*(\.[A-Za-z_]\w*)*")

FEATURE_ROOT = "src/features"
DOCUMENTS = ("ARCHITECTURE.md", "README.md")
# Files that only repeat what others declare.
DERIVED = ("idl/slots.lock",)
C_COMMENTS = (".h", ".cpp", ".idl", ".js")
HASH_COMMENTS = (".py", ".sh", ".cmake", ".txt")


def tracked_files(root):
    listed = subprocess.run(["git", "-C", root, "ls-files", "-z"], check=True,
                            capture_output=True).stdout.decode()
    return [name for name in listed.split("\0") if name]


def entries_of(files):
    entries = set(files)
    for name in files:
        parts = name.split("/")
        for end in range(1, len(parts)):
            entries.add("/".join(parts[:end]) + "/")
    return entries


# The text of C-like code without its comments; strings and characters stay.
def without_c_comments(text):
    kept = []
    index = 0
    quote = None
    while index < len(text):
        char = text[index]
        if quote:
            kept.append(char)
            if char == "\\":
                kept.append(text[index + 1:index + 2])
                index += 1
            elif char == quote or char == "\n":
                quote = None
        elif text.startswith("//", index):
            index = text.find("\n", index)
            if index < 0:
                break
            continue
        elif text.startswith("/*", index):
            end = text.find("*/", index + 2)
            index = len(text) if end < 0 else end + 2
            kept.append(" ")
            continue
        elif char == '"' or char == "'" and not (index and text[index - 1].isalnum()):
            quote = char
            kept.append(char)
        else:
            kept.append(char)
        index += 1
    return "".join(kept)


# A comment from a `#` that starts a line or follows a blank (scripts, CMake, Python), or from a
# `'` outside a text (VBScript).
def without_line_comments(text, mark):
    lines = []
    for line in text.split("\n"):
        quoted = False
        for index, char in enumerate(line):
            if char == '"':
                quoted = not quoted
            elif char == mark and not quoted and (mark == "'" or index == 0 or
                                                   line[index - 1].isspace()):
                line = line[:index]
                break
        lines.append(line)
    return "\n".join(lines)


def code_of(name, text):
    if name.endswith(C_COMMENTS):
        return without_c_comments(text)
    if name.endswith(".vbs"):
        return without_line_comments(text, "'")
    if name.endswith(HASH_COMMENTS) or "." not in os.path.basename(name):
        return without_line_comments(text, "#")
    return text


def words_of(root, files):
    everywhere = set()
    by_file = {}
    for name in files:
        if name.endswith(".md") or name in DERIVED:
            continue
        try:
            with open(os.path.join(root, name), encoding="utf-8", errors="replace") as file:
                words = set(WORD.findall(code_of(name, file.read())))
        except OSError:
            continue
        by_file[name] = words
        everywhere |= words
    return everywhere, by_file


# A path without a closing slash may name a file or a folder.
def path_exists(path, entries):
    wanted = [path] if path.endswith("/") else [path, path + "/"]
    if "*" in path:
        return any(fnmatch.fnmatch(entry, pattern) or fnmatch.fnmatch(entry, "*/" + pattern)
                   for entry in entries for pattern in wanted)
    return any(entry == name or entry.endswith("/" + name) for entry in entries for name in wanted)


# A file that the build writes is named in the source that writes it.
def is_written_by_the_build(name, root):
    return subprocess.run(["git", "-C", root, "grep", "-qF", name, "--", ":!*.md"]).returncode == 0


# What the build makes lies where git leaves it out (`build/`).
def is_left_out(path, root):
    ignored = subprocess.run(["git", "-C", root, "check-ignore", "-q", "--no-index", path])
    return ignored.returncode == 0


def is_path(span):
    return PATH.match(span) is not None and ("/" in span or span.endswith(EXTENSIONS))


# `src/AREA/routes.cpp`, `<area>` and `.cpp` stand for many.
def is_pattern(span):
    return (re.search(r"<[a-z][\w ]*>", span) is not None or re.search(r"\b[A-Z]{3,}\b", span) and
            is_path(span) or span.startswith("."))


def names_to_check(span):
    names = {name for name in WORD.findall(span) if OWN_NAME.match(name)}
    names |= {name for name in CALLED.findall(span) if name[0].isupper() or OWN_NAME.match(name)}
    names |= {name for name in WORD.findall(span) if CODE_WORD.match(name)}
    if DOTTED.fullmatch(span):
        names |= set(WORD.findall(span))
    return names - set(PREFIXES)


def family_faults(text, entries):
    faults = []
    table = re.search(r"^\| Family \| Kinds built \|.*?\n((?:\|.*\n)+)", text, re.MULTILINE)
    if not table:
        return ["the table of the families of features is missing"]
    named = set(re.findall(r"`([\w/]+/)`", text))
    for row in table.group(1).splitlines()[1:]:
        cells = [cell.strip() for cell in row.strip("|").split("|")]
        family = cells[0].strip("`").rstrip("/")
        kinds = {kind.strip() for kind in cells[1].split(",") if kind.strip()}
        folder = f"{FEATURE_ROOT}/{family}/"
        if folder not in entries:
            faults.append(f"family {family}: no folder {folder}")
            continue
        depth = folder.count("/") + 1
        present = {entry[len(folder):-1] for entry in entries
                   if entry.startswith(folder) and entry.endswith("/") and
                   entry.count("/") == depth}
        for kind in sorted(kinds - present - {family}):
            faults.append(f"family {family}: kind {kind} has no folder {folder}{kind}/")
        for sub in sorted(present - kinds):
            if f"{family}/{sub}/" not in named:
                faults.append(f"family {family}: folder {folder}{sub}/ is neither a kind in the "
                              f"table nor named as `{family}/{sub}/`")
    return faults


def document_faults(text, entries, everywhere, by_file, root):
    fence = re.compile(r"^[ \t]*```.*?^[ \t]*```", flags=re.MULTILINE | re.DOTALL)
    prose = fence.sub("", text)
    known = set(everywhere)
    for block in fence.findall(text):
        known |= set(WORD.findall(block))

    faults = []
    for span in dict.fromkeys(re.findall(r"`([^`]+)`", prose)):
        span = " ".join(span.split())
        if is_pattern(span):
            continue
        if is_path(span):
            if not path_exists(span, entries) and not is_left_out(span, root) and not (
                    "/" not in span and is_written_by_the_build(span, root)):
                faults.append(f"path `{span}`")
            continue
        for name in sorted(names_to_check(span)):
            if name not in known:
                faults.append(f"name {name} (in `{span}`)")
        for scope, member in SCOPED.findall(span):
            if not any(scope in words and member in words for words in by_file.values()):
                faults.append(f"name {scope}::{member}: no file has both")
    return prose, faults


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    files = tracked_files(root)
    entries = entries_of(files)
    everywhere, by_file = words_of(root, files)

    failed = False
    for document in DOCUMENTS:
        with open(os.path.join(root, document), encoding="utf-8") as file:
            text = file.read()
        prose, faults = document_faults(text, entries, everywhere, by_file, root)
        if document == "ARCHITECTURE.md":
            faults += family_faults(prose, entries)
        for fault in faults:
            print(f"{document} names what the tree does not hold: {fault}")
        failed = failed or bool(faults)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
