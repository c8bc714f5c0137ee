#!/usr/bin/env python3
"""Generates the text catalogue classes from catalogue.tsv.

Every key becomes a member of AppLocalizations, so a misspelt key fails the build.
The TSV keeps one row per key: key, parameters, then text and origin per language
(pt, en, es, ru, hi). In the texts, \\n is a line break, \\t a tab, \\\\ a backslash.
"""
import re
import sys

LANGS = ["pt", "en", "es", "ru", "hi"]
CLASS_ORDER = ["en", "es", "hi", "pt", "ru"]
ORIGINS = {"given", "written", "pt", "en"}
IDENT = re.compile(r"^[a-z][A-Za-z0-9]*$")
PLACEHOLDER = re.compile(r"\{([A-Za-z0-9_]+)\}")
# Keys whose text is one of the maker's settings: the member answers the setting
# (GLEBORA_<name>) and falls back to the catalogue's text when it is not set.
SETTING_KEYS = {"sobreNomeDesenvolvedor": "DEVELOPER_NAME"}


def unescape(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            n = text[i + 1]
            out.append({"n": "\n", "t": "\t", "\\": "\\"}.get(n, "\\" + n))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t") + '"'


def fail(message):
    sys.stderr.write("catalogue.tsv: " + message + "\n")
    sys.exit(1)


def read(path):
    with open(path, encoding="utf-8") as fh:
        lines = fh.read().split("\n")
    header = lines[0].split("\t")
    expected = ["key", "params"] + [x for l in LANGS for x in (l, l + "_src")]
    if header != expected:
        fail("unexpected header " + repr(header))
    rows, seen = [], set()
    for number, line in enumerate(lines[1:], start=2):
        if not line:
            continue
        cols = line.split("\t")
        if len(cols) != 12:
            fail(f"line {number}: {len(cols)} columns")
        key, params = cols[0], [p for p in cols[1].split(",") if p]
        if not IDENT.match(key) or key in seen:
            fail(f"line {number}: bad or repeated key {key!r}")
        seen.add(key)
        texts = {}
        for i, lang in enumerate(LANGS):
            text, origin = unescape(cols[2 + 2 * i]), cols[3 + 2 * i]
            if origin not in ORIGINS or (lang in ("pt", "en") and origin in ("pt", "en")):
                fail(f"line {number}: origin {origin!r} for {lang}")
            if text == "":
                fail(f"line {number}: empty {lang} text of {key}")
            found = PLACEHOLDER.findall(text)
            if sorted(found) != sorted(params):
                fail(f"line {number}: {lang} text of {key} has placeholders {found}, expected {params}")
            if origin in ("pt", "en") and text != unescape(cols[2 + 2 * LANGS.index(origin)]):
                fail(f"line {number}: {lang} text of {key} claims to copy {origin} but differs")
            texts[lang] = text
        rows.append((key, params, texts))
    return rows


def generate(rows, header_path, source_path):
    h = []
    h.append("// Generated from app/l10n/catalogue.tsv by app/l10n/gen_l10n.py. Do not edit.")
    h.append("#pragma once\n")
    h.append("#include <QString>\n")
    h.append("class QObject;\n")
    h.append("// The text catalogue: one member per key. Parameters are texts, inserted verbatim.")
    h.append("class AppLocalizations {")
    h.append("public:")
    h.append(f"    static constexpr int kKeyCount = {len(rows)};")
    h.append("    enum class Key : unsigned short {")
    for key, _, _ in rows:
        h.append(f"        {key},")
    h.append("    };\n")
    h.append("    virtual ~AppLocalizations() = default;")
    h.append("    // \"en\", \"es\", \"hi\", \"pt\" or \"ru\": the locale of every number and date format.")
    h.append("    const QString& localeName() const { return m_localeName; }")
    h.append("    // The stored text of a key (a template for parameterised keys).")
    h.append("    QString text(Key key) const;")
    h.append("    static const char* keyName(Key key);")
    h.append("    // Parameter names of a key, in member order (empty for plain texts).")
    h.append("    static const char* keyParameters(Key key);\n")
    h.append("    // The catalogue in force for a widget or object inside the application root;")
    h.append("    // null outside it (see l10n/localizations.h).")
    h.append("    static const AppLocalizations* of(const QObject* context);\n")
    for key, params, _ in rows:
        args = ", ".join(f"const QString& {p}" for p in params)
        h.append(f"    QString {key}({args}) const;")
    h.append("\nprotected:")
    h.append("    AppLocalizations(const char* localeName, const char* const* texts);\n")
    h.append("private:")
    h.append("    QString fill(Key key, std::initializer_list<std::pair<const char*, const QString*>> values) const;")
    h.append("    QString m_localeName;")
    h.append("    const char* const* m_texts;")
    h.append("};\n")
    names = {"en": "En", "es": "Es", "hi": "Hi", "pt": "Pt", "ru": "Ru"}
    for lang in CLASS_ORDER:
        h.append(f"class AppLocalizations{names[lang]} final : public AppLocalizations {{")
        h.append("public:")
        h.append(f"    AppLocalizations{names[lang]}();")
        h.append("};\n")
    with open(header_path, "w", encoding="utf-8") as out:
        out.write("\n".join(h) + "\n")

    s = []
    s.append("// Generated from app/l10n/catalogue.tsv by app/l10n/gen_l10n.py. Do not edit.")
    s.append('#include "l10n/app_localizations.h"\n')
    s.append('#include "common/app_settings.h"\n')
    s.append("#include <utility>\n")
    s.append("namespace {")
    s.append("const char* const kKeyNames[] = {")
    for key, _, _ in rows:
        s.append(f"    {c_string(key)},")
    s.append("};")
    s.append("const char* const kKeyParameters[] = {")
    for _, params, _ in rows:
        s.append(f"    {c_string(','.join(params))},")
    s.append("};")
    for lang in CLASS_ORDER:
        s.append(f"const char* const kTexts_{lang}[] = {{")
        for _, _, texts in rows:
            s.append(f"    {c_string(texts[lang])},")
        s.append("};")
    s.append("} // namespace\n")
    s.append("AppLocalizations::AppLocalizations(const char* localeName, const char* const* texts)")
    s.append("    : m_localeName(QString::fromLatin1(localeName)), m_texts(texts) {}\n")
    s.append("QString AppLocalizations::text(Key key) const { return QString::fromUtf8(m_texts[int(key)]); }\n")
    s.append("const char* AppLocalizations::keyName(Key key) { return kKeyNames[int(key)]; }\n")
    s.append("const char* AppLocalizations::keyParameters(Key key) { return kKeyParameters[int(key)]; }\n")
    s.append("QString AppLocalizations::fill(Key key, std::initializer_list<std::pair<const char*, const QString*>> values) const")
    s.append("{")
    s.append("    // One pass over the template, so a value that itself looks like \"{name}\" stays as it is.")
    s.append("    const QString pattern = text(key);")
    s.append("    QString out;")
    s.append("    out.reserve(pattern.size() + 32);")
    s.append("    qsizetype i = 0;")
    s.append("    while (i < pattern.size()) {")
    s.append("        if (pattern.at(i) == u'{') {")
    s.append("            const qsizetype close = pattern.indexOf(u'}', i + 1);")
    s.append("            if (close > i) {")
    s.append("                const QStringView name = QStringView(pattern).mid(i + 1, close - i - 1);")
    s.append("                const QString* value = nullptr;")
    s.append("                for (const auto& v : values)")
    s.append("                    if (name == QLatin1String(v.first))")
    s.append("                        value = v.second;")
    s.append("                if (value) {")
    s.append("                    out += *value;")
    s.append("                    i = close + 1;")
    s.append("                    continue;")
    s.append("                }")
    s.append("            }")
    s.append("        }")
    s.append("        out += pattern.at(i++);")
    s.append("    }")
    s.append("    return out;")
    s.append("}\n")
    for key, params, _ in rows:
        args = ", ".join(f"const QString& {p}" for p in params)
        if params:
            pairs = ", ".join(f'{{"{p}", &{p}}}' for p in params)
            s.append(f"QString AppLocalizations::{key}({args}) const {{ return fill(Key::{key}, {{{pairs}}}); }}")
        elif key in SETTING_KEYS:
            s.append(f'QString AppLocalizations::{key}() const {{ return AppSettings::value("{SETTING_KEYS[key]}", text(Key::{key})); }}')
        else:
            s.append(f"QString AppLocalizations::{key}() const {{ return text(Key::{key}); }}")
    s.append("")
    for lang in CLASS_ORDER:
        s.append(f"AppLocalizations{names[lang]}::AppLocalizations{names[lang]}() : AppLocalizations(\"{lang}\", kTexts_{lang}) {{}}")
    with open(source_path, "w", encoding="utf-8") as out:
        out.write("\n".join(s) + "\n")


def generate_calls(rows, calls_path):
    """For the tests: one switch that calls every parameterised member with the values given."""
    c = []
    c.append("// Generated from app/l10n/catalogue.tsv by app/l10n/gen_l10n.py. Do not edit.")
    c.append("// Included by tests: calls the member of a parameterised key with values[0..n-1].")
    c.append("inline QString callParameterisedMember(const AppLocalizations& l, AppLocalizations::Key key, const QStringList& values)")
    c.append("{")
    c.append("    switch (key) {")
    for key, params, _ in rows:
        if params:
            args = ", ".join(f"values.value({i})" for i in range(len(params)))
            c.append(f"    case AppLocalizations::Key::{key}: return l.{key}({args});")
    c.append("    default: return QString();")
    c.append("    }")
    c.append("}")
    with open(calls_path, "w", encoding="utf-8") as out:
        out.write("\n".join(c) + "\n")


if __name__ == "__main__":
    if len(sys.argv) not in (4, 5):
        sys.exit("usage: gen_l10n.py catalogue.tsv out.h out.cpp [calls.inc]")
    rows = read(sys.argv[1])
    generate(rows, sys.argv[2], sys.argv[3])
    if len(sys.argv) == 5:
        generate_calls(rows, sys.argv[4])
