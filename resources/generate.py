"""generate.py <bootstrap-icons> <output folder> <shared files>: makes the style sheets, the pictures, english.ts,
watchdeck.qrc and the header of the colours that code paints with."""
import re
import subprocess
import sys
from pathlib import Path
from xml.sax.saxutils import escape

from tables import HERE, palette, rows, texts

SKIN_PREFIX = "OvixZentor/Qss/Qss"
CANVAS = 16
BADGE = 9
BADGE_RING = "ink"
TOKEN = re.compile(r"rgba\(\s*\$([\w-]+)\s*,\s*(\d+)\s*\)|\$([\w-]+)")


def layer(name, colour, library, offset, size):
    """One picture as an SVG group, scaled to `size` with its corner at `offset`."""
    drawing = HERE / "drawings" / f"{name}.svg"
    source = (drawing if drawing.exists() else library / f"{name}.svg").read_text()
    head, body = re.search(r"(<svg[^>]*>)(.*)</svg>", source, re.S).groups()
    width = float(re.search(r'viewBox="0 0 ([\d.]+)', head)[1])
    return (f'<g fill="{colour}" transform="translate({offset} {offset}) scale({size / width})">'
            f'{body.replace("currentColor", colour)}</g>')


def colour_of(name, colours, where, alpha=None):
    """A palette entry as a style sheet or a picture writes it; an unknown name stops the build."""
    if name not in colours:
        sys.exit(f"{where}: {name!r} is no entry of skin/palette.tsv")
    return colours[name].css(alpha)


def picture(library, colours, path, names, shades, size=CANVAS, margin=0):
    (name, *badges) = names.split("+")
    shades = [colour_of(shade, colours, f"icons.tsv: {path}") for shade in shades.split("+")]
    inset = int(margin) * CANVAS / int(size)
    layers = [layer(name, shades[0], library, inset, CANVAS - 2 * inset)]
    ring = colour_of(BADGE_RING, colours, "generate.py")
    for badge, colour in zip(badges, shades[1:]):
        centre = CANVAS - BADGE / 2
        layers.append(f'<circle cx="{centre}" cy="{centre}" r="{BADGE / 2 + 0.5}" fill="{ring}"/>')
        layers.append(layer(badge, colour, library, CANVAS - BADGE, BADGE))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {CANVAS} {CANVAS}">{"".join(layers)}</svg>')


def write_pictures(library, colours, output, shared):
    for path, *look in rows("icons.tsv"):
        alias = path.removeprefix(":/")
        data = picture(library, colours, path, *look).encode()
        if alias.endswith(".png"):
            data = subprocess.run(["rsvg-convert"], input=data, capture_output=True, check=True).stdout
        compiled_in = alias != path
        target = (output if compiled_in else shared) / alias
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(data)
        if compiled_in:
            yield alias, target


def write_sheets(colours, output):
    """The style sheets with the palette's colours in place of their names."""
    skin = HERE / "skin"
    for sheet in sorted(skin.rglob("*.qss")):
        name = sheet.relative_to(skin)

        def spell(token, line):
            entry, alpha, bare = token.groups()
            return colour_of(entry or bare, colours, f"{name}:{line}", alpha and int(alpha))

        lines = enumerate(sheet.read_text(encoding="utf-8").splitlines(keepends=True), 1)
        target = output / "skin" / name
        target.parent.mkdir(parents=True, exist_ok=True)
        text = "".join(TOKEN.sub(lambda token: spell(token, number), line) for number, line in lines)
        target.write_text(text, "utf-8")
        yield f"{SKIN_PREFIX}/{name}", target


def write_if_changed(path, text):
    """Leaves an unchanged file alone, so that what includes it is not compiled again."""
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, "utf-8")


def write_constants(colours, output):
    """OvixGUIToolkit::SkinColor, the colours that code paints with."""
    constants = "".join(
        f"/// {colour.purpose[0].upper()}{colour.purpose[1:]}.\n"
        f"inline constexpr QColor {colour.constant}{{{colour.red}, {colour.green}, {colour.blue}"
        f"{'' if colour.alpha == 255 else f', {colour.alpha}'}}};\n"
        for colour in colours.values() if colour.constant)
    write_if_changed(output / "include" / "resources" / "SkinColor.h",
                     "// The skin's colours that code paints with, made from skin/palette.tsv at build time.\n"
                     "#pragma once\n\n#include <QColor>\n\nnamespace OvixGUIToolkit {\n\nnamespace SkinColor {\n\n"
                     f"{constants}\n}} // namespace SkinColor\n\n}} // namespace OvixGUIToolkit\n")


def write_translation(output):
    messages = "".join(f"<message><source>{escape(key)}</source><translation>{escape(text)}</translation></message>\n"
                       for key, text in dict(texts()).items())
    (output / "english.ts").write_text(
        f'<TS version="2.1" language="en"><context><name>WatchDeck</name>\n{messages}</context></TS>\n', "utf-8")
    return "translations/english.qm", output / "english.qm"


def main(library, output, shared):
    output.mkdir(exist_ok=True)
    colours = palette()
    write_constants(colours, output)
    files = dict(write_sheets(colours, output))
    files.update(write_pictures(library, colours, output, shared))
    files.update([write_translation(output)])
    entries = "".join(f'<file alias="{alias}">{escape(str(path))}</file>\n' for alias, path in files.items())
    (output / "watchdeck.qrc").write_text(f"<RCC><qresource>\n{entries}</qresource></RCC>\n")


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]).resolve(), Path(sys.argv[3]))
