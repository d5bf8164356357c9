"""Fails when the code uses a key without an English text or a resource that no table provides, and when a style sheet
or the icon table writes a colour out or names one that the palette lacks."""
import html
import re
import sys
from collections import Counter

from generate import BADGE_RING, SKIN_PREFIX, TOKEN
from tables import HERE, palette, rows, texts

LITERAL = r'"((?:\\.|[^"\\\n])*)"'
KEY_IN_CODE = re.compile(rf'\b(?:(?:tr|QT_TR_NOOP)\(|(?:translate|QT_TRANSLATE_NOOP)\(\s*"[^"]*",)\s*{LITERAL}')
KEY_IN_FORM = re.compile(r"<string>([^<]+)</string>")
RESOURCE = re.compile(r":/[\w/.@-]+\.(?:svg|png|gif|qss)\b")
COLOUR_LITERAL = re.compile(r"#[0-9a-fA-F]{3,8}\b|\brgba?\(\s*\d[^)]*\)")
DECLARATIONS = re.compile(r"\{([^}]*)\}")  # what a style sheet's rules set, without the selectors
FORM_STYLE = re.compile(r'<property name="styleSheet">\s*<string[^>]*>([^<]*)</string>')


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


def colour_problems():
    """Colours that stand outside the palette, and entries of it that nothing uses. The build itself stops on a name
    that the palette lacks."""
    used = {BADGE_RING}
    for sheet in sorted(HERE.glob("skin/**/*.qss")):
        name, text = sheet.relative_to(HERE), sheet.read_text(encoding="utf-8")
        for rules in DECLARATIONS.finditer(text):
            for literal in COLOUR_LITERAL.finditer(rules[1]):
                line = text.count("\n", 0, rules.start(1) + literal.start()) + 1
                yield f"{name}:{line}: {literal[0]!r} is written out, not named from the palette"
        used.update(token[1] or token[3] for token in TOKEN.finditer(text))
    # A form's own style sheet cannot name the palette, so it must leave colours to the skin.
    for path, source in sources():
        if path.suffix != ".ui":
            continue
        for style in FORM_STYLE.finditer(source):
            for literal in COLOUR_LITERAL.finditer(html.unescape(style[1])):
                line = source.count("\n", 0, style.start(1)) + 1
                yield f"{path.relative_to(HERE.parent)}:{line}: {literal[0]!r} is written out, not left to the skin"
    used.update(shade for _, _, shades, *_ in rows("icons.tsv") for shade in shades.split("+"))
    yield from (f"palette.tsv: {name} is used by nothing" for name, colour in palette().items()
                if not colour.constant and name not in used)


if __name__ == "__main__":
    sys.exit("\n".join([*problems(), *colour_problems()]) or None)
