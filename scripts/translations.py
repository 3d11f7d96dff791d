#!/usr/bin/env python3
"""Keeps the translation files in step with the sources.

  scripts/translations.py update   extract every text (lupdate), then fill the new
                                   entries from resources/lang/pending/*.json
  scripts/translations.py check    list the entries still unfinished (exit 1 if any)
  scripts/translations.py fold     after an update: drop the pending files whose every
                                   entry is now in the .ts files

A pending file is a JSON list of entries, written beside the change that adds the texts:
  {"context": "DialogNewWago", "source": "Ok, next",
   "de": "OK, weiter", "fr": "Ok, suivant", "es": "Aceptar, siguiente"}
For a text with %n, give each language a list of plural forms instead of one text.
Entries are matched by context and source; a comment ("disambiguation") may be given.
"""
import glob
import json
import os
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LANG_DIR = os.path.join(ROOT, "resources", "lang")
PENDING = os.path.join(LANG_DIR, "pending")
LANGS = ("de", "fr", "es")


def read_folders(path):
    with open(path, encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]


# Which folders each program's texts come from: resources/lang/<program>.folders,
# the list that the build's own update target reads too.
PROGRAMS = {os.path.basename(path)[:-len(".folders")]: read_folders(path)
            for path in sorted(glob.glob(os.path.join(LANG_DIR, "*.folders")))}


def lupdate_binary():
    for candidate in ("/usr/lib/qt6/bin/lupdate", shutil.which("lupdate6") or "", shutil.which("lupdate") or ""):
        if candidate and os.path.exists(candidate):
            return candidate
    sys.exit("lupdate is not installed (qt6-l10n-tools)")


def ts_files(program):
    return [os.path.join(LANG_DIR, "%s_%s.ts" % (program, lang)) for lang in LANGS]


def run_lupdate(program):
    folders = [os.path.join(ROOT, f) for f in PROGRAMS[program] if os.path.isdir(os.path.join(ROOT, f))]
    if not folders:
        return False
    files = ts_files(program)
    if not all(os.path.exists(f) for f in files):
        for lang, f in zip(LANGS, files):
            if not os.path.exists(f):
                with open(f, "w", encoding="utf-8") as out:
                    out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
                              '<TS version="2.1" language="%s">\n</TS>\n' % {
                                  "de": "de_DE", "fr": "fr_FR", "es": "es_ES"}[lang])
    result = subprocess.run([lupdate_binary(), "-silent", "-locations", "none", "-no-obsolete",
                    "-extensions", "cpp,h,ui,qml,js"] + folders + ["-ts"] + files,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if result.returncode != 0:
        sys.exit(result.stdout)
    return True


def load_pending():
    entries = {}
    for path in sorted(glob.glob(os.path.join(PENDING, "*.json"))):
        with open(path, encoding="utf-8") as f:
            try:
                items = json.load(f)
            except json.JSONDecodeError as e:
                sys.exit("%s: %s" % (path, e))
        for item in items:
            key = (item["context"], item["source"], item.get("comment", ""))
            entries[key] = (item, path)
    return entries


def message_key(context, message):
    source = message.findtext("source") or ""
    comment = message.findtext("comment") or ""
    return (context, source, comment)


def fill(program, entries, used):
    for lang, path in zip(LANGS, ts_files(program)):
        if not os.path.exists(path):
            continue
        tree = ET.parse(path)
        changed = False
        for context in tree.getroot().iter("context"):
            name = context.findtext("name") or ""
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is None or translation.get("type") != "unfinished":
                    continue
                key = message_key(name, message)
                if key not in entries:
                    continue
                item, source_file = entries[key]
                if lang not in item:
                    continue
                value = item[lang]
                if message.get("numerus") == "yes":
                    forms = value if isinstance(value, list) else [value]
                    for child in list(translation):
                        translation.remove(child)
                    translation.text = None
                    for form in forms:
                        ET.SubElement(translation, "numerusform").text = form
                else:
                    translation.text = value if isinstance(value, str) else value[0]
                del translation.attrib["type"]
                used.add(key)
                changed = True
        if changed:
            write_ts(tree, path)


def write_ts(tree, path):
    # Same shape lupdate writes, so the next lupdate run leaves the file alone.
    ET.indent(tree, space="    ")
    body = ET.tostring(tree.getroot(), encoding="unicode", short_empty_elements=True)
    with open(path + ".tmp", "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        f.write(body)
        f.write("\n")
    os.replace(path + ".tmp", path)


def messages(program):
    """Every message of the program's .ts files: (language, context name, message)."""
    for lang, path in zip(LANGS, ts_files(program)):
        if not os.path.exists(path):
            continue
        for context in ET.parse(path).getroot().iter("context"):
            name = context.findtext("name") or ""
            for message in context.iter("message"):
                yield lang, name, message


def is_unfinished(message):
    translation = message.find("translation")
    return translation is not None and translation.get("type") == "unfinished"


def report_unfinished(programs):
    rows = [(lang, name, message.findtext("source") or "")
            for p in programs for lang, name, message in messages(p) if is_unfinished(message)]
    for lang, context, source in rows:
        print("unfinished %s: [%s] %s" % (lang, context, source.replace("\n", "\\n")))
    return rows


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else "update"
    programs = [p for p in PROGRAMS if any(os.path.isdir(os.path.join(ROOT, f)) for f in PROGRAMS[p])]
    if command == "update":
        entries = load_pending()
        used = set()
        for program in programs:
            if program == "havrel_machinecreator" and not glob.glob(os.path.join(LANG_DIR, program + "_*.ts")):
                continue  # that program carries no translations yet
            run_lupdate(program)
            # lupdate rewrites the whole file; pass once more so every file has one shape.
            fill(program, entries, used)
            run_lupdate(program)
        print("%d unfinished entries" % len(report_unfinished(programs)))
    elif command == "check":
        sys.exit(1 if report_unfinished(programs) else 0)
    elif command == "fold":
        entries = load_pending()
        done = {}
        for program in programs:
            for lang, name, message in messages(program):
                if message.find("translation") is not None and not is_unfinished(message):
                    done.setdefault(message_key(name, message), set()).add(lang)
        by_file = {}
        for key, (item, path) in entries.items():
            by_file.setdefault(path, []).append(key)
        for path, keys in by_file.items():
            if all(done.get(k, set()) >= set(LANGS) for k in keys):
                os.remove(path)
                print("folded", os.path.relpath(path, ROOT))
            else:
                print("kept", os.path.relpath(path, ROOT), "(some entries are not in the sources)")
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
