"""Fails when the code uses a key without an English text or a resource that no table provides."""
import html
import re
import sys
from collections import Counter

from generate import SKIN_PREFIX
from tables import HERE, rows, texts

LITERAL = r'"((?:\\.|[^"\\\n])*)"'
KEY_IN_CODE = re.compile(rf'\b(?:(?:tr|QT_TR_NOOP)\(|(?:translate|QT_TRANSLATE_NOOP)\(\s*"[^"]*",)\s*{LITERAL}')
KEY_IN_FORM = re.compile(r"<string>([^<]+)</string>")
RESOURCE = re.compile(r":/[\w/.@-]+\.(?:svg|png|gif|qss)\b")


def sources():
    for folder in ("host", "platform", "src", "resources/skin"):
        for path in sorted((HERE.parent / folder).rglob("*")):
            if path.suffix in (".h", ".cpp", ".ui", ".qss"):
                yield path, re.sub(r'"\s*\n\s*"', "", path.read_text(encoding="utf-8"))


def keys_in(path, source):
    if path.suffix == ".ui":
        return [html.unescape(key) for key in KEY_IN_FORM.findall(source)]
    return [key.replace("\\n", "\n").replace('\\"', '"') for key in KEY_IN_CODE.findall(source)]


def problems():
    keys = Counter(key for key, _ in texts())
    resources = Counter(row[0] for row in rows("icons.tsv"))
    resources.update(f":/{SKIN_PREFIX}/{sheet.relative_to(HERE / 'skin')}" for sheet in HERE.glob("skin/**/*.qss"))
    yield from (f"listed twice: {name}" for name, count in (keys + resources).items() if count > 1)
    for path, source in sources():
        name = path.relative_to(HERE.parent)
        yield from (f"{name}: no English text for {key!r}" for key in keys_in(path, source) if key not in keys)
        yield from (f"{name}: no resource {used}" for used in RESOURCE.findall(source) if used not in resources)


if __name__ == "__main__":
    sys.exit("\n".join(problems()) or None)
