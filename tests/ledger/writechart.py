"""Writes a bookkeeping program's chart with python3-dbf: writechart.py TABLE KIND CODE_PAGE [unmarked]

With "unmarked" the header does not tell the code page, as the DOS programs leave their tables."""
import sys

import dbf

path, kind, code_page = sys.argv[1:4]
table = dbf.Table(path, "egyenleg N(9,0); fokszam C(10); foknev C(150); konyvel C(1)", dbf_type=kind, codepage=code_page)
table.open(dbf.READ_WRITE)
for row in [("381", "Árvíztűrő tükörfúrógép ŐŰ", "1"), ("99", "törölt", "1"), ("1234567890", "x" * 150, "I"),
            ("", "szám nélkül", "2"), ("381", "másodszor", "")]:
    table.append((0, *row))
dbf.delete(table[1])
table.close()

if sys.argv[4:] == ["unmarked"]:
    with open(path, "r+b") as written:
        written.seek(29)  # the language driver
        written.write(b"\0")
