"""generate.py <bootstrap-icons> <output folder> <shared files>: makes the pictures, english.ts and watchdeck.qrc."""
import re
import subprocess
import sys
from pathlib import Path
from xml.sax.saxutils import escape

from tables import HERE, rows, texts

SKIN_PREFIX = "OvixZentor/Qss/Qss"
CANVAS = 16
BADGE = 9
BADGE_BACKGROUND = "#1e2025"


def layer(name, colour, library, offset, size):
    """One picture as an SVG group, scaled to `size` with its corner at `offset`."""
    drawing = HERE / "drawings" / f"{name}.svg"
    source = (drawing if drawing.exists() else library / f"{name}.svg").read_text()
    head, body = re.search(r"(<svg[^>]*>)(.*)</svg>", source, re.S).groups()
    width = float(re.search(r'viewBox="0 0 ([\d.]+)', head)[1])
    return (f'<g fill="{colour}" transform="translate({offset} {offset}) scale({size / width})">'
            f'{body.replace("currentColor", colour)}</g>')


def picture(library, names, colours, size=CANVAS, margin=0):
    (name, *badges), colours = names.split("+"), colours.split("+")
    inset = int(margin) * CANVAS / int(size)
    layers = [layer(name, colours[0], library, inset, CANVAS - 2 * inset)]
    for badge, colour in zip(badges, colours[1:]):
        centre = CANVAS - BADGE / 2
        layers.append(f'<circle cx="{centre}" cy="{centre}" r="{BADGE / 2 + 0.5}" fill="{BADGE_BACKGROUND}"/>')
        layers.append(layer(badge, colour, library, CANVAS - BADGE, BADGE))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {CANVAS} {CANVAS}">{"".join(layers)}</svg>')


def write_pictures(library, output, shared):
    for path, *look in rows("icons.tsv"):
        alias = path.removeprefix(":/")
        data = picture(library, *look).encode()
        if alias.endswith(".png"):
            data = subprocess.run(["rsvg-convert"], input=data, capture_output=True, check=True).stdout
        compiled_in = alias != path
        target = (output if compiled_in else shared) / alias
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(data)
        if compiled_in:
            yield alias, target


def write_translation(output):
    messages = "".join(f"<message><source>{escape(key)}</source><translation>{escape(text)}</translation></message>\n"
                       for key, text in dict(texts()).items())
    (output / "english.ts").write_text(
        f'<TS version="2.1" language="en"><context><name>WatchDeck</name>\n{messages}</context></TS>\n', "utf-8")
    return "translations/english.qm", output / "english.qm"


def main(library, output, shared):
    output.mkdir(exist_ok=True)
    skin = HERE / "skin"
    files = {f"{SKIN_PREFIX}/{sheet.relative_to(skin)}": sheet for sheet in sorted(skin.rglob("*.qss"))}
    files.update(write_pictures(library, output, shared))
    files.update([write_translation(output)])
    entries = "".join(f'<file alias="{alias}">{escape(str(path))}</file>\n' for alias, path in files.items())
    (output / "watchdeck.qrc").write_text(f"<RCC><qresource>\n{entries}</qresource></RCC>\n")


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]).resolve(), Path(sys.argv[3]))
