"""Reads the tab-separated tables of this folder."""
from pathlib import Path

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
