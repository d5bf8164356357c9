"""Reads the tab-separated tables of this folder."""
import re
from pathlib import Path
from typing import NamedTuple

HERE = Path(__file__).resolve().parent


def rows(pattern):
    """The rows of every table whose name matches, without comments and blank lines."""
    for table in sorted(HERE.glob(pattern)):
        for line in table.read_text(encoding="utf-8").splitlines():
            if line and not line.startswith("# "):
                yield line.split("\t")


def texts():
    """Pairs of key and English text."""
    return [(key.replace("\\n", "\n"), text.replace("\\n", "\n")) for key, text in rows("english*.tsv")]


class Colour(NamedTuple):
    """One entry of the skin's palette."""
    red: int
    green: int
    blue: int
    alpha: int
    constant: str
    purpose: str

    def css(self, alpha=None):
        """The colour as a style sheet writes it, with another alpha if one is given."""
        alpha = self.alpha if alpha is None else alpha
        if alpha == 255:
            return f"#{self.red:02x}{self.green:02x}{self.blue:02x}"
        return f"rgba({self.red}, {self.green}, {self.blue}, {alpha})"


def palette():
    """The skin's colours by name."""
    colours = {}
    for name, colour, constant, purpose in rows("skin/palette.tsv"):
        if match := re.fullmatch(r"#([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})", colour):
            channels = [int(channel, 16) for channel in match.groups()] + [255]
        elif match := re.fullmatch(r"rgba\((\d+), (\d+), (\d+), (\d+)\)", colour):
            channels = [int(channel) for channel in match.groups()]
        else:
            raise SystemExit(f"palette.tsv: {name}: {colour!r} is not #rrggbb nor rgba(red, green, blue, alpha)")
        if name in colours or max(channels) > 255:
            raise SystemExit(f"palette.tsv: {name}: listed twice or out of range")
        colours[name] = Colour(*channels, "" if constant == "-" else constant, purpose)
    return colours
